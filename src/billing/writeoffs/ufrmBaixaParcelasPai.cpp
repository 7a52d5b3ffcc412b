/*
 * Runs a window of two pages: a document is searched for and picked on the first, and its
 * instalments are written off or have receipts printed on the second. Derived classes supply the
 * query, the instalments, the slip's cancellation and the receipts. Turning to the second page
 * loads the instalments, while a new search returns to the first and empties them. Paid
 * instalments are checked on loading, and both the write-off and the receipts start from the
 * checked rows.
 */
#include "billing/writeoffs/ufrmBaixaParcelasPai.h"

#include "billing/instalments/marcacao.h"

namespace {
// These are tab indexes, so they must keep the order in which the constructor adds the pages.
enum Pagina { paginaDaLista, paginaDasParcelas };
}

TfrmBaixaParcelasPai::TfrmBaixaParcelasPai(const Textos& textos, std::vector<Pesquisa> opcoes,
                                           std::vector<GridColumn> colunas)
    : TfrmSimples(textos.titulo), pesquisas(std::move(opcoes))
{
    // A search's place in the box is its place in `pesquisas`, which `Localiza` relies on.
    for (const Pesquisa& pesquisa : pesquisas)
        cmbLocalizaPor->addItem(pesquisa.caption, cmbLocalizaPor->count());
    lsvOs->setColumns(std::move(colunas))->onActivated([this] { pgcBaixaParcela->setCurrentIndex(paginaDasParcelas); });
    lsv->setColumns({{"cdReferencia", "Referência", 70},
                     {"dtVencimento", "Vencimento", 85, Format::date},
                     {"vlFatura", "Valor", 85, Format::money},
                     {"dtPago", "Pagamento", 85, Format::date},
                     {"vlPago", "Valor Pago", 85, Format::money},
                     {"nmFormaPagamento", textos.colunaDaForma, 180}});
    lsv->styledBy([this](const Record& parcela) {
        return faturaVencida(parcela, hoje) ? RowStyle{.text = Qt::red} : RowStyle{};
    });
    chbFaturasAbertas->onClicked([this] { MontaParcelas(); });
    chbMarcaDesmarca->onClicked([this] { lsv->checkAll(chbMarcaDesmarca->isChecked()); });
    onKey(EdtTextoLocaliza, Qt::Key_Return, [this] { Localiza(); });

    pgcBaixaParcela = pages({
        {textos.pagina, Column{lsvOs}},
        {"Parcelas", Column{lsv, Row{chbMarcaDesmarca, chbFaturasAbertas, stretch(), BtnBaixar,
                                     button("Imprimir recibo", "document-print", [this] { BtnImprimirClick(); })}}},
    });
    // `documento` is copied, because `textos` belongs to the caller and may be gone when the tab
    // changes.
    on(pgcBaixaParcela, &QTabWidget::currentChanged, [this, documento = textos.documento] {
        if (pgcBaixaParcela->currentIndex() != paginaDasParcelas)
            return;
        // Goes back to the list before the refusal below is raised, so that the user is not left
        // on a page without a document. The change runs this handler again, which returns at once.
        if (!lsvOs->current())
            pgcBaixaParcela->setCurrentIndex(paginaDaLista);
        lsvOs->requireCurrent("Selecione uma " + documento + " abaixo.", Refusal::information);
        MontaParcelas();
    });
    setContents(Column{Row{cmbLocalizaPor, EdtTextoLocaliza,
                           button("Localizar " + textos.documento, "edit-find", [this] { Localiza(); })},
                       pgcBaixaParcela});
    EdtTextoLocaliza->setFocus();
}

void TfrmBaixaParcelasPai::Localiza()
{
    // A blank text lists everything, whichever search is selected.
    const Sql condicao = EdtTextoLocaliza->isBlank()
                             ? Sql("true")
                             : pesquisas.at(cmbLocalizaPor->currentIndex()).condition(EdtTextoLocaliza->text());
    pgcBaixaParcela->setCurrentIndex(paginaDaLista);
    const auto loading = Geral.MSG_Carregando("Localizando...");
    lsvOs->setRows(db.query(MontaQry(condicao)));
    // The instalments shown belong to the document picked before this search.
    lsv->setRows({});
}

void TfrmBaixaParcelasPai::MontaParcelas()
{
    // Set before the rows, because their style compares due dates with it; the date is the
    // server's.
    hoje = Geral.DataServidor().date();
    lsv->setRows(parcelamentoDe(lsvOs->current()).parcelas(chbFaturasAbertas->isChecked()));
    // Paid instalments start checked so that the marks run unbroken from the first row, as the
    // write-off demands. Marks set by hand are lost on each reload.
    for (const Record& parcela : lsv->rows())
        lsv->setChecked(parcela, !parcela.isNull("dtPago"));
    chbMarcaDesmarca->setChecked(false);
}

void TfrmBaixaParcelasPai::BtnBaixarClick()
{
    // With the first of three instalments paid, marking only the third is refused; marking the
    // second, or both, is accepted.
    require(marcadasDesdeAPrimeira(*lsv),
            "Não é possível registrar o pagamento porque existem faturas anteriores em aberto!", lsv,
            Refusal::information);
    // One that fails stops the rest: paying the next would leave an older one open before it.
    int baixadas = 0;
    for (const Record& parcela : lsv->checked()) {
        if (!parcela.isNull("dtPago"))
            continue;
        if (!guarded([&] { baixaParcela(parcela); }, "Erro: \r\r"))
            break;
        // Counts only what was committed: if the second of three fails, the message says 1 and the
        // third is not tried.
        ++baixadas;
    }
    const QString baixa = QString("%1 fatura(s) baixada(s).").arg(baixadas);
    showInformation(baixa);
    // The payments are stored by now, so a failure to reload is reported along with their result.
    guardedAfterCommit([this] { MontaParcelas(); }, baixa, "atualizar a lista de faturas");
}

void TfrmBaixaParcelasPai::baixaParcela(const Record& parcela)
{
    // One transaction for each instalment: the payment and the slip's cancellation hold together,
    // and a later failure leaves earlier instalments paid.
    Transaction transaction(db);
    BaixaFatura(parcela.integer("idFatura"), parcela.text("cdReferencia"),
                {Geral.DataServidor(), Geral.idUsuario, Geral.idFilialUsuario});
    cancelaBoleto(parcela);
    transaction.commit();
}

void TfrmBaixaParcelasPai::BtnImprimirClick()
{
    QList<int> pagas;
    // Checked instalments still unpaid are passed over; if none is paid, nothing is printed.
    for (const Record& parcela : lsv->checked())
        if (!parcela.isNull("dtPago"))
            pagas << parcela.integer("idFatura");
    if (!pagas.isEmpty())
        imprimeRecibos(pagas);
}

// Uses the aliases FL, E and VW, so a query that takes these columns must also take the joins of
// `emitente`. The one `?` is the user's name.
Sql TfrmBaixaParcelasPai::colunasDoEmitente()
{
    return Sql(R"(
        rtrim(VW.nmLogradouro) || ', ' || coalesce(FL.nnEndereco, '') || ' - ' || coalesce(VW.nmBairro, '') as Endereco,
        VW.nmCidade || ' - ' || VW.sgEstado as Cidade, FL.cdTelefones as Telefone,
        formatarCNPJ(FL.cdCNPJ) as cdCNPJ,
        E.nmRazaoSocial, E.nmPlano, getdate() as dtAtual, ?::text as nmAtendente)",
               Geral.Nome);
}

Sql TfrmBaixaParcelasPai::emitente(const char* idFilial)
{
    // `idFilial` goes in as SQL text and not as a bound value: pass a column written in the code,
    // such as "OS.idFilialDestino", never something typed. A branch without an address keeps its
    // row through the left join.
    return Sql(R"(join tbgFilial FL on FL.idFilial = ?
                  join tbgEmpresa E on E.idEmpresa = FL.idEmpresa
                  left join vwEndereco VW on VW.idLogradouro = FL.idLogradouro)",
               Sql(idFilial));
}
