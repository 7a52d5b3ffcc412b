/*
 * Shows the instalments of the current sale in a list and offers four actions on them: add,
 * delete, change the payment form, and open the e-mail window for payment links. The first three
 * follow one path: check the right or the ticked rows, ask the user, then pass a billing function
 * of faturamentoDaVenda.h to contexto.grava with the text for an error. The sale's key is asked
 * from contexto at each action and not stored here. The checks made on this page precede the
 * dialogs; the billing functions lock the sale and check the stored data again.
 */
#include "sales/instalments/PaginaParcelasVenda.h"

#include "billing/instalments/exclusao.h"
#include "billing/instalments/ufrmEditaParcelas.h"
#include "billing/instalments/ufrmEscolherFormaPagamento.h"
#include "core/documents/ufrmEnvioEmailOS.h"
#include "sales/instalments/faturamentoDaVenda.h"

namespace {

namespace Direito {
enum : int { Inclui = 103110017, Exclui = 103110018, AlteraForma = 113052082 };
}

} // namespace

PaginaParcelasVenda::PaginaParcelasVenda(ContextoVenda& contexto) : contexto(contexto)
{
    setContents(
        Group{"Parcelas da Venda",
              lista.comBotoes({
                  tagged(Direito::Inclui, button("Incluir Parcela", "list-add", [this] { btnIncluiParcClick(); })),
                  tagged(Direito::Exclui, button("Excluir Parcela", "list-remove", [this] { btnExcluiParcClick(); })),
                  tagged(Direito::AlteraForma,
                         button("Alterar Forma de Pag.", "document-edit", [this] { btnAlteraFormaPagamentoClick(); })),
                  button("Gerar Link Pagamentos", "internet-services", [this] { btnLinkPagamentosClick(); }),
              })});
    // Empties the list on this signal, so rows and ticks of one sale do not stay on screen while
    // contexto.idVenda() already gives another.
    contexto.trocada.listen([this] { lista.limpa(); });
}

void PaginaParcelasVenda::refresh()
{
    lista.mostra(
        db.query(Geral.SalvaTextoSQL(Parcelamento::daVenda(contexto.idVenda()).consulta(), "ParcelasDaVenda.sql")));
}

void PaginaParcelasVenda::btnIncluiParcClick()
{
    require(Geral.Permitido(Direito::Inclui), "Usuário sem permissão para incluir parcelas.");
    const int idVenda = contexto.idVenda();
    // The balance is checked before the editor opens, so nobody fills in an instalment for a sale
    // with nothing left to bill. No lock is held while the window is open.
    const Record venda = ExigeVenda(idVenda);
    const Parcelamento parcelamento = Parcelamento::daVenda(idVenda);
    const Rows parcelas = parcelamento.parcelas();
    const Decimal saldo = ExigeSaldoDaVenda(venda, parcelas);

    // A last due date of 31 January 2023 proposes 28 February, and from there the next proposal is
    // 28 March: the day is taken from the last instalment, not from the first. Without instalments
    // the server's date is proposed, not the workstation's.
    const QDate proposto = parcelas.isEmpty() ? Geral.DataServidor().date()
                                              : parcelas[parcelas.size() - 1].date("dtVencimento").addMonths(1);
    TfrmEditaParcelas editor(saldo, venda.date("dtVenda").startOfDay(), proposto);
    if (!editor.ShowModal())
        return refresh();
    // This reference serves the editor's result and the error text. IncluiParcelaDaVenda replaces
    // it with the one that is next once the sale is locked.
    const TParcela parcela = editor.parcela(parcelamento.proximaReferencia());
    contexto.grava(
        [&] { IncluiParcelaDaVenda(idVenda, parcela, editor.formaPagamento().flag("flGeraNumeroDocumento")); },
        "Erro ao lançar a parcela " + parcela.cdReferencia + ".\r\r");
}

void PaginaParcelasVenda::btnExcluiParcClick()
{
    require(Geral.Permitido(Direito::Exclui), "Usuário sem permissão para excluir parcelas.");
    const QList<int> marcadas = lista.paraExcluir();
    // Checked against the listed rows before the question is asked; ExcluiParcelasDaVenda receives
    // just the keys and works on the stored instalments.
    ExigeExcluiveis(lista.LsvParcelas->rows(), marcadas);
    confirm("Deseja realmente excluir as parcelas marcadas?");
    contexto.grava([&] { ExcluiParcelasDaVenda(contexto.idVenda(), marcadas); }, "Erro ao excluir a parcela. \r\r");
}

void PaginaParcelasVenda::btnAlteraFormaPagamentoClick()
{
    lista.paraAlterar();
    // Taken before the window opens, so the change applies to the rows ticked at the click.
    const QList<int> marcadas = lista.LsvParcelas->checkedKeys();
    TfrmEscolherFormaPagamento formas;
    if (!formas.ShowModal())
        return refresh();
    contexto.grava([&] { AlteraFormaPagamentoDaVenda(contexto.idVenda(), marcadas, formas.idFormaPagamento()); },
                   "Aconteceu um erro ao tentar Modificar a forma de Pagamento: \r\r");
}

void PaginaParcelasVenda::btnLinkPagamentosClick()
{
    const Record venda = ExigeVenda(contexto.idVenda());
    TfrmEnvioEmailOS envio;
    envio.setWindowTitle("Enviar E-mail - Venda de Componentes");
    // The window is modal, so each field must be filled before ShowModal.
    envio.flVenda = true;
    envio.cdVendaExequor = venda.text("cdVenda");
    envio.cdCPF = venda.text("documento");
    envio.lblOS->setText("Venda: " + envio.cdVendaExequor);
    envio.lblCliente->setText("Cliente: " + venda.text("nmTratamento").trimmed());
    envio.edtEmail->setText(venda.text("dsEmail"));
    envio.ShowModal();
}
