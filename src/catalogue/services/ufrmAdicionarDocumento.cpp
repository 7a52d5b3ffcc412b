#include "catalogue/services/ufrmAdicionarDocumento.h"

TfrmAdicionarDocumento::TfrmAdicionarDocumento(int idServico) : TfrmSimples("Adicionar Documento"), idServico(idServico)
{
    setContents(Column{cmbDocumento, rdgReferente, rdgTipoOS, okCancel([this] { btnOKClick(); }, "&OK", "&Sair")});
    preferredSize = {460, 0};
}

void TfrmAdicionarDocumento::FormShow()
{
    cmbDocumento->fill(db.query("select idDocumento, nmDocumento from tbgDocumento order by 2, 1"));
}

void TfrmAdicionarDocumento::btnOKClick()
{
    require(cmbDocumento->key() > 0, "Selecione um documento.", cmbDocumento);
    db.call("SPIcntServicoDocumento", parametersOf(this).set("@idServico", idServico));
    showInformation("Documento Associado.");
    cmbDocumento->setFocus();
}
