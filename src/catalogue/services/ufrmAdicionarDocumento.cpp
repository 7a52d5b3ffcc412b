#include "catalogue/services/ufrmAdicionarDocumento.h"

#include "core/forms/versoes.h"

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
    // Under the service's lock, as its pages add what it requires, so that its window takes the new row for this
    // workstation's.
    Transaction transaction(db);
    travaLinha(linhaGravada("cntServico", "idServico", idServico), "for no key update");
    db.call("SPIcntServicoDocumento", parametersOf(this).set("@idServico", idServico));
    transaction.commit();
    showInformation("Documento Associado.");
    cmbDocumento->setFocus();
}
