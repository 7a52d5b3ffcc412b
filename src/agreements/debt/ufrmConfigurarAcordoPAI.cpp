/*
 * Replaces the unpaid invoices of an order with a plan of an optional down payment and
 * instalments. Choosing an order fills divida, from which the header, the discount limit and the
 * slip limits are taken. Editing the quantity, the down payment, the discount or a payment form
 * empties lancadas, and btnLancarFaturasClick has to validate the plan and fill it again before it
 * can be saved. The save stores lancadas and keeps idAcordo, which printing and mailing then use
 * to find the slips.
 */
#include "agreements/debt/ufrmConfigurarAcordoPAI.h"

#include "billing/instalments/Parcelamento.h"
#include "billing/instalments/dadosDeCobranca.h"
#include "billing/slips/impressao.h"
#include "core/documents/ufrmEnvioEmail.h"
#include "service_orders/finders/ufrmLocalizaOS.h"
#include "service_orders/instalments/faturamento.h"

namespace {

constexpr int direitoDeDarDesconto = 103083001;
/// References have three digits.
constexpr int maximoDeParcelas = 999;

} // namespace

TfrmConfigurarAcordoPAI::TfrmConfigurarAcordoPAI() : TfrmSimples("Configurar Acordo")
{
    // The reference column names no field, as its month is worked out from the due date of each
    // invoice.
    LSV->setColumns({{"", "Referência", 80, Format::plain,
                      [](const Record& fatura) { return Value(formatMonth(fatura.date("dtVencimento"))); }},
                     {"dtVencimento", "Vencimento", 90, Format::date},
                     {"vlFatura", "Valor", 90, Format::money}});
    LSVFaturasDoAcordo->setColumns({{"dtVencimento", "Vencimento", 90, Format::date},
                                    {"vlFatura", "Valor", 90, Format::money},
                                    {"nmFormaPagamento", "Forma de Pagamento", 200}});
    pnlAcordo = panel(Column{
        Row{share(1, CmbFiliais), share(1, CmbExecutante), share(1, CmbGerente)},
        Row{share(1, EdtDsAcordo), EdtDtAcordo},
        Row{EdtValorEntrada, EdtDataEntrada, sized(26, CmbFormaPagamentoEntrada), EdtValorDesconto,
            share(1, EdtDsObservacao)},
        Row{EdtQtParcelas, EdtValorParcelas, EdtPrimeiroVencimento, sized(26, CmbFormaPagamento), stretch(),
            button("&Lançar Faturas", "view-calendar", [this] { btnLancarFaturasClick(); })},
    });
    setContents(Column{
        Row{heading("Fazer Acordo"), stretch(), lblContrato, LblOS},
        pnlCliente,
        pnlAcordo,
        share(1, Row{share(2, Group{"Parcelas vencidas e a vencer antes do acordo", LSV,
                                    Row{stretch(), lblValorTotalAberto}}),
                     share(3, Group{"Parcelas após o Acordo", LSVFaturasDoAcordo,
                                    Row{stretch(), lblValorTotalAcordo, lblDiferencaValores}})}),
        Row{btnOutraOS, stretch(), btnLink, btnImprimirBoleto, BtnGravar},
    });
    preferredSize = {1100, 570};

    CmbFiliais->onChosen([this] { MontaExecutante(); });
    // Qt emits textEdited for typing only, not for text set by code. Code that sets one of these
    // fields must therefore call the recalculation itself, as MontaDados and exigeQuantidade do.
    for (QLineEdit* edit : std::initializer_list<QLineEdit*>{EdtQtParcelas, EdtValorEntrada, EdtValorDesconto})
        on(edit, &QLineEdit::textEdited, [this] { EdtValorEntradaChange(); });
    // The instalments carry their payment form, so a new choice discards those already launched.
    // BtnGravar keeps its state here, and BtnGravarClick refuses the empty list.
    for (KeyedCombo* forma : {CmbFormaPagamentoEntrada, CmbFormaPagamento})
        forma->onChosen([this] { InsereFaturaNaLista({}); });
    onExit(EdtValorDesconto, [this] { exigeDescontoNoLimite(); });
}

void TfrmConfigurarAcordoPAI::FormShow()
{
    // The field is only hidden, so plano() goes on reading it.
    if (!Geral.Permitido(direitoDeDarDesconto))
        EdtValorDesconto->hide();
    btnOutraOSClick();
}

// Saving is switched off in each state, Negociando included: it waits for btnLancarFaturasClick to
// accept a plan. After a save this also stops the same agreement from being recorded twice.
void TfrmConfigurarAcordoPAI::HabilitaComponentes(Estado estado)
{
    // Focus moves before the panel is disabled, because Qt hands the focus of a disabled field on
    // to another widget.
    if (estado != Estado::Negociando)
        btnOutraOS->setFocus();
    pnlAcordo->setEnabled(estado == Estado::Negociando);
    BtnGravar->setEnabled(false);
    btnImprimirBoleto->setEnabled(estado == Estado::Gravado);
    btnLink->setEnabled(estado == Estado::Gravado);
}

void TfrmConfigurarAcordoPAI::btnOutraOSClick()
{
    TfrmLocalizaOS finder(TfrmLocalizaOS::SomenteOS);
    const bool escolheu = finder.ShowModal();
    // This runs even when the search is cancelled: the previous order stays on view, but its plan
    // can no longer be edited or saved.
    HabilitaComponentes(Estado::SemOS);
    if (!escolheu)
        return;

    // MontaDados clears pnlAcordo, which holds the combos, so PreparaJanela must come after it to
    // set their defaults.
    MontaDados(finder.qry().integer("idOS"));
    PreparaJanela();
    if (divida.faturas.isEmpty())
        return showInformation("OS já Possui Acordo Cadastrado OU Não Possui Fatura Lançada!\r"
                               "Localize a mesma na opção de Acordos Feitos Ou visualize se possui fatura lançada pra "
                               "mesma.");
    HabilitaComponentes(Estado::Negociando);
    CmbGerente->setFocus();
}

void TfrmConfigurarAcordoPAI::MontaDados(int idOS)
{
    const QDate hoje = Geral.DataServidor().date();
    divida = DividaDaOS::le(idOS);
    vlTotalDesconto = limiteDeDesconto(divida.vlTotalAberto(), db.query("select * from funDescontoAcordoOS"),
                                       divida.os.date("dtOS"), hoje);
    MontaCabecalho();
    // Only the grid depends on qualificada. The total below it and the empty check in
    // btnOutraOSClick use divida.faturas as read.
    LSV->setRows(divida.qualificada(hoje) ? divida.faturas : Rows());
    lblValorTotalAberto->setText("Valor Total: " + formatReais(divida.vlTotalAberto()));

    // The order matters: clear, put in the defaults, then recalculate, since a blank quantity
    // would leave the instalment value empty.
    clearFields(pnlAcordo);
    EdtQtParcelas->setValor(1);
    EdtDtAcordo->setDate(hoje);
    EdtValorEntradaChange();
}

void TfrmConfigurarAcordoPAI::MontaCabecalho()
{
    LblOS->setText("OS: " + QString::number(divida.idOS()));
    lblContrato->setText(divida.associado() ? "Associado" : "Não associado");
    // concat_ws skips nulls, so an address without a number shows the street alone with no stray
    // comma. The left join keeps the client's name and phone when there is no address.
    const Record cliente = db.first(R"(
        select P.nmPessoa, P.cdTelefones, concat_ws(', ', E.nmLogradouro, OS.nnEnderecoSolicitante) as dsEndereco,
               E.nmBairro || ', ' || E.nmCidade || '/' || E.sgEstado as dsBairroCidade, E.cdCEP
        from funOS OS
        join tbgPessoa P on P.idPessoa = OS.idPessoaSolicitante
        left join vwEndereco E on E.idLogradouro = OS.idLogradouroSolicitante
        where OS.idOS = ?)",
                                    divida.idOS());
    loadFields(pnlCliente, cliente);
    // This replaces the unformatted number that loadFields has just put in the same field.
    LblTelefone->setValue(formatPhone(cliente.text("cdTelefones")));
}

void TfrmConfigurarAcordoPAI::PreparaJanela()
{
    CmbFiliais->fill(db.query("select idFilial, nmFilial from tbgFilial order by nmFilial, idFilial"))
        ->selectKey(Geral.idFilialUsuario);
    MontaExecutante();
    CmbGerente->fill(db.query("select idUsuario, nmFuncionario from dbFolha.vwCarreiraAtivaGerente order by 2, 1"),
                     "--  INFORME O GERENTE  --");
    const Rows formas = db.query(R"(select idFormaPagamento, nmFormaPagamento from tbgFormaPagamento
                                    where flAcordoOS and not flDesativado order by 2, 1)");
    CmbFormaPagamentoEntrada->fill(formas);
    CmbFormaPagamento->fill(formas);
}

void TfrmConfigurarAcordoPAI::MontaExecutante()
{
    CmbExecutante->fill(
        db.query("select idFuncionario, nmFuncionario from dbFolha.vwCarreiraAtiva where idFilial = ? order by 2, 1",
                 CmbFiliais->key()));
    // Only the user's own branch proposes the logged employee. If the list lacks that employee,
    // the choice is cleared instead of proposing someone else.
    if (CmbFiliais->key() == Geral.idFilialUsuario && !CmbExecutante->selectKey(Geral.idFuncionarioLogado))
        CmbExecutante->setCurrentIndex(-1);
}

// Takes the fields as they stand, without checking them: blank dates, for instance, are only
// refused in btnLancarFaturasClick.
PlanoDeAcordo TfrmConfigurarAcordoPAI::plano() const
{
    return {.vlTotalAberto = divida.vlTotalAberto(),
            .vlDesconto = EdtValorDesconto->Valor(),
            .vlEntrada = EdtValorEntrada->Valor(),
            .dtEntrada = EdtDataEntrada->date(),
            .formaDaEntrada = {CmbFormaPagamentoEntrada->key(), CmbFormaPagamentoEntrada->currentText()},
            .qtParcelas = EdtQtParcelas->Valor(),
            .dtPrimeiroVencimento = EdtPrimeiroVencimento->date(),
            .forma = {CmbFormaPagamento->key(), CmbFormaPagamento->currentText()}};
}

void TfrmConfigurarAcordoPAI::EdtValorEntradaChange()
{
    // A negative down payment counts as none here, so its date and payment form are disabled, and
    // btnLancarFaturasClick refuses it later.
    const bool comDesconto = EdtValorDesconto->Valor() != 0, comEntrada = EdtValorEntrada->Valor() > 0;
    EdtDsObservacao->setReadOnly(!comDesconto);
    // A justification must not outlive the discount it explains, as the save stores this text.
    if (!comDesconto)
        EdtDsObservacao->clear();
    setTextColour(EdtValorDesconto, descontoAcimaDoLimite() ? Qt::red : QColor());

    EdtDataEntrada->setEnabled(comEntrada);
    CmbFormaPagamentoEntrada->setEnabled(comEntrada);
    if (!comEntrada)
        EdtDataEntrada->reset();
    CalculaValorParcela();
}

void TfrmConfigurarAcordoPAI::CalculaValorParcela()
{
    // The old plan is dropped before anything below can return or refuse, so instalments worked
    // out from earlier values cannot be saved.
    InsereFaturaNaLista({});
    lblValorTotalAcordo->clear();
    lblDiferencaValores->clear();
    BtnGravar->setEnabled(false);
    // A quantity that has only been erased is still being typed.
    if (EdtQtParcelas->isBlank())
        return EdtValorParcelas->reset();

    exigeQuantidade();
    EdtValorParcelas->setValue(plano().vlParcela());
    setTextColour(EdtValorParcelas, plano().entradaCobreTudo() ? Qt::red : QColor());
}

// A discount equal to the limit passes: with a limit of 50.00, 50.00 is accepted and 50.01 is not.
// Zero is never above it, whatever the limit.
bool TfrmConfigurarAcordoPAI::descontoAcimaDoLimite() const
{
    return EdtValorDesconto->Valor() > 0 && EdtValorDesconto->Valor() > vlTotalDesconto;
}

void TfrmConfigurarAcordoPAI::exigeDescontoNoLimite() const
{
    require(!descontoAcimaDoLimite(),
            "O Desconto informado é maior que o limite liberado. Procure seu Gestor e consulte as regras!",
            EdtValorDesconto, Refusal::information);
}

// Repairs the quantity before refusing it. If 0 is typed, CalculaValorParcela calls this, the
// field becomes 1, and the nested CalculaValorParcela finds a valid quantity and shows its value.
// The recursion ends there, and only then does the message appear.
void TfrmConfigurarAcordoPAI::exigeQuantidade()
{
    if (EdtQtParcelas->Valor() > 0)
        return;
    EdtQtParcelas->setValor(1);
    CalculaValorParcela();
    require(false, "ERRO: A quantidade de parcelas não pode ser ZERO!", EdtQtParcelas);
}

void TfrmConfigurarAcordoPAI::btnLancarFaturasClick()
{
    exigeDescontoNoLimite();
    exigeQuantidade();
    // All checks and the instalments below work on this one snapshot of the fields.
    const PlanoDeAcordo plano = this->plano();
    const LimitesDeBoleto limites = divida.limitesDeBoleto();
    const bool limitada = sujeitaAosLimitesDeBoleto(plano.forma.id);
    const QString cliente = divida.associado() ? "associado" : "particular";

    // Forms outside the slip limits still stop at three digits: 1000 instalments become 999. The
    // corrected quantity is not launched at once, so the user sees it and has to click again.
    if (const int maximo = limitada ? limites.qtMaximaBoletos : maximoDeParcelas; plano.qtParcelas > maximo) {
        showError(QString("Quantidade máxima de parcelas para %1 é %2!").arg(cliente).arg(maximo));
        EdtQtParcelas->setValor(maximo);
        focusOn(EdtQtParcelas);
        return CalculaValorParcela();
    }
    require(plano.vlEntrada >= 0, "O valor da entrada não pode ser negativo!", EdtValorEntrada);
    require(!plano.entradaCobreTudo(),
            "Valor da parcela não pode ser ZERO.\r\rQuando o pagamento for em parcela única não deverá haver entrada!",
            EdtDsObservacao);
    require(plano.vlDesconto == 0 || !EdtDsObservacao->isBlank(), "Informe a justificativa do desconto!",
            EdtDsObservacao);
    require(plano.dtPrimeiroVencimento.isValid(), "Vencimento inválido!", EdtPrimeiroVencimento);
    require(plano.vlEntrada == 0 || plano.dtEntrada.isValid(), "Data da Entrada inválida!", EdtDataEntrada);
    // The minimum is multiplied instead of dividing the total, which keeps rounding out of the
    // test. With a minimum of 30.00 and 4 instalments, 120.00 passes and 119.99 does not. A single
    // instalment is exempt.
    require(!limitada || plano.qtParcelas == 1 || plano.vlAParcelar() >= limites.vlMinimoBoleto * plano.qtParcelas,
            "ERRO: O valor mínimo de boleto para " + cliente + " é R$ " + formatNumber(limites.vlMinimoBoleto, 2));

    InsereFaturaNaLista(plano.parcelas());
    lblValorTotalAcordo->setText("Valor Total do Acordo: " + formatReais(plano.vlTotalAcordo()));
    lblDiferencaValores->setText(plano.vlDesconto == 0 ? "" : "(-" + formatReais(plano.vlDesconto) + ")");
    // No other place enables saving.
    BtnGravar->setEnabled(true);
}

// Keeps lancadas and the grid in step, so what is shown is what will be saved. An empty vector
// clears both.
void TfrmConfigurarAcordoPAI::InsereFaturaNaLista(std::vector<TParcela> parcelas)
{
    lancadas = std::move(parcelas);
    Rows linhas({"dtVencimento", "vlFatura", "nmFormaPagamento"});
    for (const TParcela& parcela : lancadas)
        linhas.append({parcela.dtVencimento, parcela.vlParcela, parcela.nmFormaPagamento});
    LSVFaturasDoAcordo->setRows(linhas);
}

void TfrmConfigurarAcordoPAI::BtnGravarClick()
{
    require(CmbExecutante->key() > 0, "Não é possível gravar, selecione o executante.", CmbExecutante);
    require(CmbGerente->key() > 0, "Não é possível gravar, selecione o gerente.", CmbGerente);
    // Choosing another payment form after the launch gets here with saving enabled and no
    // instalments.
    require(!lancadas.empty(), "Você deve selecionar alguma fatura!", EdtDtAcordo, Refusal::information);
    require(EdtDtAcordo->date().isValid(), "A Data do acordo está errada!", EdtDtAcordo);
    ValidaDadosCobranca();

    const AcordoGravado gravado = GravaAcordo(divida, {.dtAcordo = EdtDtAcordo->date(),
                                                       .dsAcordo = EdtDsAcordo->text(),
                                                       .dsObservacao = EdtDsObservacao->text(),
                                                       .vlDesconto = EdtValorDesconto->Valor(),
                                                       .idFuncionarioExecutante = CmbExecutante->key(),
                                                       .idUsuarioGerente = CmbGerente->key(),
                                                       .parcelas = lancadas});
    // The number and the state are set before the slips are issued, so printing and mailing are
    // available even if that step fails.
    idAcordo = gravado.idAcordo;
    HabilitaComponentes(Estado::Gravado);
    // The agreement is committed: what fails from here on must not read as if it were not.
    guardedAfterCommit(
        [&] {
            EmiteBoletosDaOS(divida.idOS(), gravado.porBoleto);
            MontaFaturasDoAcordo();
            showInformation("Operação Concluída!");
        },
        "O acordo foi gravado.", "concluir a operação");
}

/// The requester is read anew: the user may have just entered the document that the last attempt missed.
void TfrmConfigurarAcordoPAI::ValidaDadosCobranca()
{
    const Record os = LeOS(divida.idOS());
    require(bool(os), "Esta OS não existe mais.");
    divida.os = os;
    // A true result means that a CEP has been written. A failure to refresh the header is then
    // reported as coming after that write, and Cancelled stops the agreement from being saved.
    if (!ExigeCEPDeCobranca(os.integer("idLogradouroSolicitante")))
        MontaCabecalho();
    else if (!guardedAfterCommit([this] { MontaCabecalho(); }, "O CEP foi gravado.",
                                 "continuar o lançamento do acordo"))
        throw Cancelled();
    const QString falta = "Para efeitos de cobrança, é obrigatório o fornecimento do %1 do Solicitante!\r\r"
                          "Cadastre o %2 do Solicitante. Depois continue com o lançamento do acordo e das parcelas.";
    ExigeDocumentoDeCobranca(os.flag("flPessoaFisica"), os.text("cdCPFCNPJSolicitante"), falta.arg("CPF/CNP", "CPF"),
                             falta.arg("CNPJ", "CNPJ"));
}

void TfrmConfigurarAcordoPAI::MontaFaturasDoAcordo()
{
    // The first placeholder takes a whole subquery, the second the agreement number. The recorded
    // invoices replace the planned ones in the grid, while lancadas is left alone.
    LSVFaturasDoAcordo->setRows(db.query("select * from (?) P where idAcordo = ? order by idFatura",
                                         Parcelamento::daOS(divida.idOS()).consulta(), idAcordo));
}

Rows TfrmConfigurarAcordoPAI::faturasComBoleto() const
{
    const Rows faturas = db.query(
        R"(select idFatura, idBancoBoleto, idBoleto from vwFaturaComAcordoOS
           where idAcordo = ? and idBoleto > 0 order by idFatura)",
        idAcordo);
    // Callers can count on at least one slip, because an empty result is refused here.
    require(!faturas.isEmpty(), "Verifique a forma de pagamento. Não existe boleto para impressão.", btnImprimirBoleto,
            Refusal::information);
    return faturas;
}

void TfrmConfigurarAcordoPAI::btnImprimirBoletoClick()
{
    QList<BoletoEscolhido> boletos;
    for (const Record& fatura : faturasComBoleto())
        boletos << BoletoEscolhido::de(fatura);
    ImprimeBoletos(this, boletos, BoletosDeAcordoDeOS());
}

void TfrmConfigurarAcordoPAI::btnLinkClick()
{
    TfrmEnvioEmail envio;
    envio.Faturas = faturasComBoleto().integers("idFatura");
    envio.lblContrato->setText(LblOS->text());
    // ValidaDadosCobranca reread divida.os just before the save, so a recently corrected name or
    // e-mail is used.
    envio.lblCliente->setText("Solicitante: " + divida.os.text("nmSolicitante"));
    envio.edtEmail->setText(divida.os.text("dsEmailSolicitante"));
    envio.ShowModal();
}
