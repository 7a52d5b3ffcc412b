/*
 * Collects one component with its invoice data and, when flExigeBanco is set, the bank account for
 * its payment. The constructor wires the two lists: choosing a firm proposes the account in that
 * firm's record, and choosing a bank opens or closes the account fields. OK checks the fields and
 * accepts the dialog, after which the caller reads the values through componente().
 */
#include "service_orders/outside/ufrmIncluirComponentesForaAtuacao.h"

#include "registries/ufrmCadParceiro.h"

TfrmIncluirComponentesForaAtuacao::TfrmIncluirComponentesForaAtuacao(bool flExigeBanco)
    : TfrmSimples(""), flExigeBanco(flExigeBanco)
{
    cbbEmpresa->comCadastro<TfrmCadParceiro>()->monta();
    cbbBanco->monta();
    cbbEmpresa->onChosen([this] { cbbEmpresaClick(); });
    cbbBanco->onChosen([this] { cbbBancoClick(); });
    cbbBanco->setEnabled(flExigeBanco);
    // Without the bank requirement the four account fields start disabled and empty, and neither
    // click handler opens them later.
    habilitaConta(flExigeBanco);
    preferredSize = {560, 0};
    setContents(
        Column{heading("Informações de Acordo com a Nota Fiscal."), cbbEmpresa, edtnmComponente,
               Row{sized(8, edtQuantidade), sized(14, edtVlNota), edtNnNota},
               Group{"Conta para pagamento", cbbBanco, Row{edtAgencia, sized(6, edtOP), edtConta, sized(6, edtDigito)}},
               okCancel([this] { btnOKClick(); })});
}

void TfrmIncluirComponentesForaAtuacao::habilitaConta(bool habilita)
{
    for (TextEdit* edit : conta()) {
        edit->setEnabled(habilita);
        // A disabled field is also emptied, so an account typed for an earlier bank can't stay
        // behind unseen.
        if (!habilita)
            edit->clear();
    }
}

/// The partner's own account is proposed while the order still needs one.
void TfrmIncluirComponentesForaAtuacao::cbbEmpresaClick()
{
    // A key below 1 means that no firm is chosen; the bank and account proposed for the previous
    // firm go with it.
    if (cbbEmpresa->key() < 1) {
        cbbBanco->setCurrentIndex(0);
        for (TextEdit* edit : conta())
            edit->clear();
        return;
    }
    if (!flExigeBanco)
        return;
    const Record parceira = cbbEmpresa->record();
    // A firm whose bank can't be selected falls back to the first entry, so the previous firm's
    // bank doesn't remain.
    if (!cbbBanco->selectKey(parceira.integer("idBanco")))
        cbbBanco->setCurrentIndex(0);
    edtAgencia->setText(parceira.text("cdAgencia"));
    edtOP->setText(parceira.text("cdOP"));
    edtConta->setText(parceira.text("cdConta"));
    edtDigito->setText(parceira.text("cdDigito"));
}

void TfrmIncluirComponentesForaAtuacao::cbbBancoClick()
{
    // Going back to no bank empties the account fields as well as closing them.
    if (flExigeBanco)
        habilitaConta(cbbBanco->key() > 0);
}

void TfrmIncluirComponentesForaAtuacao::btnOKClick()
{
    // The checks follow the order of the fields on screen, and each names the field it concerns.
    require(cbbEmpresa->key() > 0, "O nome da Empresa é Obrigatório!", cbbEmpresa, Refusal::information);
    require(!edtnmComponente->text().isEmpty(), "O nome do Componente é Obrigatório!", edtnmComponente,
            Refusal::information);
    require(!edtNnNota->text().isEmpty(), "O Número da Nota Fiscal é Obrigatório!", edtNnNota, Refusal::information);
    require(edtQuantidade->Valor() > 0, "A Qtd. é Obrigatória!", edtQuantidade, Refusal::information);
    require(edtVlNota->Valor() > 0, "O Valor da Nota é Obrigatório!", edtVlNota, Refusal::information);
    if (flExigeBanco) {
        require(cbbBanco->key() > 0, "O banco é Obrigatório!", cbbBanco, Refusal::information);
        require(!edtAgencia->text().isEmpty(), "A Agência é Obrigatória!", edtAgencia, Refusal::information);
        require(!edtOP->text().isEmpty(), "A OP é Obrigatório!", edtOP, Refusal::information);
        require(!edtConta->text().isEmpty(), "A Conta é Obrigatório!", edtConta, Refusal::information);
        require(!edtDigito->text().isEmpty(), "O Dígito é Obrigatório!", edtDigito, Refusal::information);
    }
    accept();
}

Params TfrmIncluirComponentesForaAtuacao::componente() const
{
    Params valores = parametersOf(this);
    // The five values are overwritten after parametersOf has gathered them, so a missing bank is
    // passed as null and not as key 0 with empty texts.
    if (cbbBanco->key() < 1)
        for (const char* coluna : {"@idBanco", "@cdAgencia", "@cdOP", "@cdConta", "@cdDigito"})
            valores.set(coluna, Null);
    return valores;
}
