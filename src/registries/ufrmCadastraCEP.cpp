#include "registries/ufrmCadastraCEP.h"

#include "core/forms/versoes.h"

TfrmCadastraCEP::TfrmCadastraCEP(int idLogradouro) : TfrmSimples("Cadastrar CEP"), idLogradouro(idLogradouro)
{
    setContents(Column{lblLogradouro, lblLocalidade, Row{edtCEP, stretch()}, okCancel([this] { btnOKClick(); })});
    preferredSize = {380, 0};
}

void TfrmCadastraCEP::FormShow()
{
    const Record street = db.first("select * from vwEndereco where idLogradouro = ?", idLogradouro);
    require(bool(street), "Informe o endereço antes de cadastrar o CEP.");
    lblLogradouro->setText(street.text("nmLogradouro"));
    lblLocalidade->setText(street.text("nmBairro") + ", " + street.text("nmCidadeUF"));
    edtCEP->load(street);
    edtCEP->setFocus();
}

void TfrmCadastraCEP::btnOKClick()
{
    require(edtCEP->isComplete(), "Informe os 8 dígitos do CEP.", edtCEP);
    // Under the street's lock, so that a registry window altering the street meanwhile is refused rather than write
    // the street back without the code.
    Transaction transaction(db);
    travaLinha(linhaGravada("tbgLogradouro", "idLogradouro", idLogradouro), "for no key update");
    db.call("SPUtbgLogradouro_cdCEP", {{"@idLogradouro", idLogradouro}, {"@cdCEP", edtCEP->value()}},
            "Tentativa de Alterar falhou!");
    transaction.commit();
    accept();
}
