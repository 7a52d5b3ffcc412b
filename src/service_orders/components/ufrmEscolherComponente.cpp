/*
 * Loads the offers into qry, shows them in the combo, and builds the offer and the request afresh
 * from the widgets whenever a rule needs them. Functions such as descontoAoEscolher, excedeLimite
 * and recusaDe decide on discounts and refusals, and the handlers here apply their answers to the
 * fields. A new partner company reloads the offers, and a new component resets the fields that
 * depend on it. escolheComponente wraps the dialog and returns its choice once it is accepted.
 */
#include "service_orders/components/ufrmEscolherComponente.h"

#include "service_orders/components/ufrmMontaListBox.h"

TfrmEscolherComponente::TfrmEscolherComponente(EscolhaDeComponente inputs)
    : TfrmSimples("Escolha de Componente"), escolha(std::move(inputs))
{
    cmbComponente->addButton("clique aqui para buscar um componente", [this] { btnBuscarClick(); });
    QWidget* pnlEmpresa = group("Selecione a Empresa Parceira", cbbEmpresaParceira);
    setContents(Column{pnlEmpresa,
                       Group{"Selecione o serviço ou o produto abaixo:", cmbComponente,
                             Row{edtQuantidade, EdtValorLivre, EdtVlDesconto, share(1, cmbUsuario)}},
                       okCancel([this] { btnOKClick(); })});
    pnlEmpresa->setHidden(!escolha.flTerceirizada);
    preferredSize = {660, 0};

    // The first values are set before the handlers are connected, so none of them runs while there
    // are no offers yet.
    edtQuantidade->setValor(1);
    EdtValorLivre->setValor(escolha.vlValorLivre);
    // An alteration keeps the component, quantity, free value and seller. The discount is not in
    // this list, since cmbComponenteChange decides whether it is open.
    for (QWidget* locked : std::initializer_list<QWidget*>{cmbComponente, edtQuantidade, EdtValorLivre, cmbUsuario})
        locked->setDisabled(escolha.flAlteracao);

    cbbEmpresaParceira->onChosen([this] { MontaComponente(); });
    cmbComponente->onChosen([this] { cmbComponenteChange(); });
    on(edtQuantidade, &QLineEdit::textChanged, [this] { edtQuantidadeChange(); });
    for (TFloatEdt* edit : {EdtVlDesconto, EdtValorLivre})
        on(edit, &QLineEdit::textChanged, [this] { EdtVlDescontoChange(); });
    for (KeyedCombo* combo : {cbbEmpresaParceira, cmbComponente, cmbUsuario})
        onKey(combo, Qt::Key_F4, [] {});
}

void TfrmEscolherComponente::FormShow()
{
    // The order matters: LeOfertas needs the chosen partner company, and MontaComponente may reset
    // the seller, which a later MontaUsuario would select again.
    if (escolha.flTerceirizada)
        MontaEmpresaParceira();
    MontaUsuario();
    MontaComponente();
    // Set after the offers are loaded, because the change handler works on the current offer. A
    // quantity of 0 or less becomes 1.
    edtQuantidade->setValor(std::max(escolha.Quantidade, 1));
}

/// The second component is owed to the family, unless none of those on offer can be taken.
bool TfrmEscolherComponente::FormCloseQuery()
{
    // Looks at the whole list, not at the selected row: a single component that can be chosen
    // keeps the window open, while an empty list lets it close.
    if (escolha.flSegundoComponente && !escolha.flAlteracao)
        for (const Record& row : qry)
            require(!podeSerEscolhido(ofertaDe(row, escolha)),
                    "Foi Escolhido Incluir o Segundo Componente, é obrigatório a Escolha do Mesmo!");
    return true;
}

void TfrmEscolherComponente::MontaComponente()
{
    // Kept in a member because the search list and FormCloseQuery work on the same rows as the
    // combo.
    qry = LeOfertas(escolha, idEmpresaParceira());
    cmbComponente->fill(qry, qry.isEmpty() ? "Não Existem Componentes Cadastrados." : "");
    cmbComponenteChange();
}

void TfrmEscolherComponente::MontaUsuario()
{
    cmbUsuario->fill(db.query(R"(
        select U.idPessoa, U.nmLogin || ' - ' || P.nmPessoa as nmUsuario
        from segUsuario U
        join tbgPessoa P on P.idPessoa = U.idPessoa
        where U.dtInativo is null
        order by U.nmLogin)"),
                     "-- ESCOLHA UM USUÁRIO");
    cmbUsuario->selectKey(escolha.idUsuarioCadastro);
}

void TfrmEscolherComponente::MontaEmpresaParceira()
{
    cbbEmpresaParceira->fill(db.query(R"(
        select idParceira, nmEmpresaParceira || coalesce(' - ' || formatarCNPJ(nullif(cdCNPJ, '')), '') as nmEmpresa
        from funEmpresaParceira
        order by nmEmpresaParceira, idParceira)"));
}

PedidoDeComponente TfrmEscolherComponente::pedido() const
{
    // A negative user key becomes 0 in the request.
    return {edtQuantidade->Valor(), EdtVlDesconto->Valor(), EdtValorLivre->Valor(), std::max(cmbUsuario->key(), 0)};
}

ComponenteEscolhido TfrmEscolherComponente::escolhido() const
{
    return {pedido(), cmbComponente->record(), baseDaComissao(oferta(), pedido(), escolha.vlCredito),
            idEmpresaParceira()};
}

void TfrmEscolherComponente::cmbComponenteChange()
{
    const OfertaDeComponente atual = oferta();
    // In an alteration the seller was locked by the constructor, and setDisabled(false) here would
    // open it again.
    if (!escolha.flAlteracao) {
        if (atual.flNaoComissionar)
            cmbUsuario->setCurrentIndex(0);
        cmbUsuario->setDisabled(atual.flNaoComissionar);
    }

    EdtValorLivre->setHidden(!atual.flValorLivre);
    // pedido reads this edit even while it is hidden, so an amount left from an earlier component
    // must be cleared.
    if (!atual.flValorLivre)
        EdtValorLivre->setValor(0);

    // For ServicoAvulso the same edit takes a value instead of a discount, and pedido still passes
    // it in the same position.
    EdtVlDesconto->setCaption(atual.idComponente == Componentes::ServicoAvulso ? "Valor" : "Desconto");
    EdtVlDesconto->setDisabled(limiteDeDesconto(atual).origem == LimiteDeDesconto::Vedado);
    // Without a proposed discount, the amount already in the edit stays.
    if (const auto desconto = descontoAoEscolher(atual, edtQuantidade->Valor()))
        EdtVlDesconto->setValor(*desconto);
    // Called directly because the limit depends on the offer as well: the colour may have to
    // change while the text stays the same.
    EdtVlDescontoChange();
}

void TfrmEscolherComponente::edtQuantidadeChange()
{
    if (const auto desconto = descontoAoMudarQuantidade(oferta(), edtQuantidade->Valor()))
        EdtVlDesconto->setValor(*desconto);
    EdtVlDescontoChange();
}

void TfrmEscolherComponente::EdtVlDescontoChange()
{
    // Red is only a warning while typing. The refusal itself comes from recusaDe when OK is
    // pressed.
    QPalette colours = EdtVlDesconto->palette();
    colours.setColor(QPalette::Text, excedeLimite(oferta(), pedido()) ? Qt::red : Qt::black);
    EdtVlDesconto->setPalette(colours);
}

void TfrmEscolherComponente::btnBuscarClick()
{
    TfrmMontaListBox lista("SELECIONE UM COMPONENTE", qry, "idComponente", "nmComponente");
    if (!lista.ShowModal())
        return;
    // The handler is run explicitly, so that a component found by searching resets the seller and
    // the discount like one chosen in the combo.
    cmbComponente->selectKey(lista.chave());
    cmbComponenteChange();
}

void TfrmEscolherComponente::btnOKClick()
{
    require(bool(cmbComponente->record()), cmbComponente->currentText(), cmbComponente);
    if (const auto recusa = recusaDe(oferta(), pedido())) {
        // recusa->campo is an index into this array, so the order must match its numbering: 2
        // points to EdtVlDesconto.
        QWidget* const campos[] = {cmbComponente, edtQuantidade, EdtVlDesconto, cmbUsuario};
        require(false, recusa->mensagem, campos[recusa->campo]);
    }
    for (const TFloatEdt* edit : {EdtValorLivre, EdtVlDesconto})
        edit->requireFits();
    accept();
}

ComponenteEscolhido escolheComponente(const EscolhaDeComponente& escolha)
{
    TfrmEscolherComponente chooser(escolha);
    if (!chooser.ShowModal())
        throw Cancelled();
    return chooser.escolhido();
}
