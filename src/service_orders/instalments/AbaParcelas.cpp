/*
 * Shows an order's instalments and carries out the billing actions on them. The writing handlers
 * check what they can before opening a dialog, so that the user does not fill it in for nothing,
 * and then hand the write to the functions of faturamento, which check again under a lock. Writes
 * go through grava, which reloads the context afterwards, and slips are issued only once the
 * instalments are committed. The two link handlers write no instalments and work from the data
 * already loaded.
 */
#include "service_orders/instalments/AbaParcelas.h"

#include "billing/instalments/Parcelamento.h"
#include "billing/instalments/dadosDeCobranca.h"
#include "billing/instalments/ufrmEditaParcelas.h"
#include "billing/instalments/ufrmEscolherFormaPagamento.h"
#include "billing/instalments/ufrmPlanoDePagamento.h"
#include "core/documents/ufrmEnvioEmail.h"
#include "core/documents/ufrmEnvioEmailOS.h"
#include "service_orders/instalments/faturamento.h"
#include "service_orders/motivo.h"

namespace {

namespace Direito {
// These ids tag the buttons; Gera, Inclui and Exclui are also what the handlers pass to
// Geral.Permitido.
enum : int { Gera = 103110016, Inclui = 103110017, Exclui = 103110018, AlteraForma = 113052082 };
}

/// The instalments are committed before their slips are issued: a slip that cannot be issued must not read as if
/// they were not, or the user would launch them again.
void EmiteDepoisDeLancar(int idOS, const QList<int>& idFaturas, const QString& lancadas)
{
    // The ids are those to be paid by slip; an empty list makes EmiteBoletosDaOS return at once.
    guardedAfterCommit([&] { EmiteBoletosDaOS(idOS, idFaturas); }, lancadas, "gerar os boletos");
}

void ValidaDadosCobranca(const Record& os)
{
    // Called only when the chosen plan or payment form has flExigeCPF set. The postal code is
    // checked first, then the document that suits the kind of person.
    ExigeCEPDeCobranca(os.integer("idLogradouroSolicitante"));
    const QString falta = "Para efeitos de cobrança, é obrigatório o fornecimento do %1 do solicitante.\r\r"
                          "Vá até a aba 'Ordem de Servico' e cadastre o %1. "
                          "Depois continue com o lançamento das parcelas.";
    // arg replaces both occurrences of %1, so the whole message speaks of one document, CPF or
    // CNPJ.
    ExigeDocumentoDeCobranca(os.flag("flPessoaFisica"), os.text("cdCPFCNPJSolicitante"), falta.arg("CPF"),
                             falta.arg("CNPJ"));
}

void enderecaAoSolicitante(PaymentLinkDialog& dialog, const Record& os)
{
    dialog.lblCliente->setText("Solicitante: " + os.text("nmSolicitante"));
    dialog.edtEmail->setText(os.text("dsEmailSolicitante"));
}

} // namespace

AbaParcelas::AbaParcelas(ContextoOS& contexto) : contexto(contexto)
{
    setContents(lista.comBotoes({
        tagged(Direito::Gera, button("Gerar Parcelas", "view-calendar", [this] { btnGerarParcelasClick(); })),
        tagged(Direito::Inclui, button("Incluir Parcela", "list-add", [this] { btnIncluirParcelaClick(); })),
        tagged(Direito::Exclui, button("Excluir Parcela", "list-remove", [this] { btnExcluirParcelaClick(); })),
        tagged(Direito::AlteraForma,
               button("Alterar Forma de Pag.", "document-edit", [this] { btnAlteraFormaPagamentoClick(); })),
        button("Gerar Link Boletos", "mail-send", [this] { btnLinkClick(); }),
        button("Gerar Link Pagamentos", "internet-services", [this] { btnLinkPagamentosClick(); }),
    }));
    // When the context changes to another order the list is emptied, so the previous order's
    // instalments cannot be ticked or sent by mistake.
    contexto.trocada.listen([this] { lista.limpa(); });
}

void AbaParcelas::refresh()
{
    lista.mostra(db.query(Geral.SalvaTextoSQL(Parcelamento::daOS(contexto.idOS()).consulta(), "Parcelas da OS.sql")));
}

/// Read anew, as reloading the editor's own row would clear the marks.
Record AbaParcelas::osAtual() const
{
    const Record os = LeOS(contexto.idOS());
    require(bool(os), "Esta OS não existe mais.");
    return os;
}

/// The page is shown anew after a refusal too: another workstation's write may be its cause.
void AbaParcelas::grava(const Handler& escrita, const QString& prefixoDoErro)
{
    // Opens no transaction itself: escrita must bring its own, as the faturamento functions do.
    actAndRefresh(
        escrita, [this] { contexto.recarrega(); }, prefixoDoErro);
}

void AbaParcelas::btnGerarParcelasClick()
{
    require(Geral.Permitido(Direito::Gera), "Usuário sem permissão para gerar parcelas.");
    const Record os = osAtual();
    ExigePodeGerarParcelas(os);

    // The plan is divided from the total as it stands now. LancaPlanoDaOS compares the sum with
    // the total again, so an order changed while the dialog was open is refused.
    TfrmPlanoDePagamento plano(os.date("dtOS"), totaisDe(os).valorTotalOS(), os.flag("flAssociado"));
    if (!plano.ShowModal())
        return;
    if (plano.flExigeCPF)
        ValidaDadosCobranca(os);
    const int idOS = os.integer("idOS");
    // LancaPlanoDaOS runs as an argument, so it has committed and returned the ids before
    // EmiteDepoisDeLancar starts on the slips.
    grava([&] { EmiteDepoisDeLancar(idOS, LancaPlanoDaOS(idOS, plano.Parcelas), "As parcelas foram lançadas."); },
          "Erro ao lançar parcelas.\r\r");
}

void AbaParcelas::btnIncluirParcelaClick()
{
    require(Geral.Permitido(Direito::Inclui), "Usuário sem permissão para incluir parcelas.");
    const Record os = osAtual();
    const int idOS = os.integer("idOS");
    const Parcelamento parcelamento = Parcelamento::daOS(idOS);
    const Rows parcelas = parcelamento.parcelas();
    lista.LsvParcelas->setFocus();
    const Decimal saldo = ExigeSaldoAParcelar(os, parcelas);

    // Proposes a month after the last row's due date, so it depends on the order in which parcelas
    // returns them. addMonths stays within the month: 31 January leads to the last day of
    // February. Without instalments, the server's date is proposed.
    const QDate proposto = parcelas.isEmpty() ? Geral.DataServidor().date()
                                              : parcelas[parcelas.size() - 1].date("dtVencimento").addMonths(1);
    TfrmEditaParcelas editor(saldo, os.date("dtOS").startOfDay(), proposto);
    if (!editor.ShowModal())
        return;
    // This reference names the instalment in the messages; IncluiParcelaDaOS works out the stored
    // one again under the lock.
    const TParcela parcela = editor.parcela(parcelamento.proximaReferencia());
    const Record forma = editor.formaPagamento();
    ExigeLimitesDeBoleto(os, parcelas, parcela);
    if (forma.flag("flExigeCPF"))
        ValidaDadosCobranca(os);
    grava(
        [&] {
            EmiteDepoisDeLancar(idOS, IncluiParcelaDaOS(idOS, parcela, forma.flag("flGeraNumeroDocumento")),
                                "A parcela " + parcela.cdReferencia + " foi lançada.");
        },
        "Erro ao lançar a parcela " + parcela.cdReferencia + ".\r\r");
}

void AbaParcelas::btnExcluirParcelaClick()
{
    require(Geral.Permitido(Direito::Exclui), "Usuário sem permissão para excluir parcelas.");
    const QList<int> marcadas = lista.paraExcluir();
    // Checked before the confirmation and the reason are asked for, and again inside
    // ExcluiParcelasDaOS.
    ExigePodeExcluirParcelas(osAtual(), marcadas);

    confirm("Deseja realmente excluir as parcelas marcadas?");
    const QString motivo = PedeMotivo("Exclusão de Parcela", "Digite o Motivo da Exclusão: (20 caracteres)",
                                      "O motivo da Exclusão é Obrigatória e deve Conter no Mínimo 20 Caracteres");
    grava([&] { ExcluiParcelasDaOS(contexto.idOS(), marcadas, motivo); }, "ACONTECEU UM ERRO: \r");
}

void AbaParcelas::btnAlteraFormaPagamentoClick()
{
    ExigePodeAlterarFormaPagamento(lista.paraAlterar());
    // Copied before the dialog opens, so a change in the list meanwhile cannot alter which
    // instalments are changed.
    const QList<int> marcadas = lista.LsvParcelas->checkedKeys();

    TfrmEscolherFormaPagamento formas;
    if (!formas.ShowModal())
        return refresh();
    grava([&] { AlterarFormaPagamento(contexto.idOS(), marcadas, formas.idFormaPagamento()); },
          "Aconteceu um erro ao tentar Modificar a forma de Pagamento: \r\r");
}

/// The link holds every instalment that has a slip, ticked or not, paid or not.
void AbaParcelas::btnLinkClick()
{
    TfrmEnvioEmail envio;
    // Works from the rows on screen; a filled BancoBoleto is what tells that an instalment has a
    // slip.
    for (const Record& parcela : lista.LsvParcelas->rows())
        if (!parcela.text("BancoBoleto").isEmpty())
            envio.Faturas << parcela.integer("idFatura");
    require(!envio.Faturas.isEmpty(), "Verifique a forma de pagamento. Não existe boleto para impressão.",
            Refusal::information);

    envio.lblContrato->setText("OS: " + contexto.os().text("cdOS"));
    enderecaAoSolicitante(envio, contexto.os());
    envio.ShowModal();
}

void AbaParcelas::btnLinkPagamentosClick()
{
    const Record& os = contexto.os();
    TfrmEnvioEmailOS envio;
    envio.cdOS = os.text("cdOS");
    // One field holds either a CPF or a CNPJ, so it is passed through both formatters rather than
    // choosing by the kind of person.
    envio.cdCPF = db.value("select formatarCNPJ(formatarCPF(?))", os["cdCPFCNPJSolicitante"]).text();
    envio.lblOS->setText("OS: " + envio.cdOS);
    enderecaAoSolicitante(envio, os);
    envio.ShowModal();
}
