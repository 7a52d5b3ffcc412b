/*
 * Shows the events of a set of invoices in one grid, merging audit copies with payments that came
 * by other ways. The constructor sets up the columns and takes over the header clicks,
 * ShowModalSobre places the window and opens it, and FormShow runs the query of eventosDe. The
 * event's `Tipo` text links query and display, since corDoEvento picks the colour from it. The
 * sort choice lives outside the window and outlasts it.
 */
#include "billing/history/ufrmHistoricoFaturaAdm.h"

namespace {

/// The last sort, which every such window of this run goes on from.
struct {
    int coluna = 0;
    Qt::SortOrder sentido = Qt::AscendingOrder;
} ordenacao;

// The texts compared here are literals of eventosDe, so a change to one there must be made here
// too. "PROC. BOLETO" turns blue and "CORBAN" green; the audit rows, such as "ALTERAÇÃO", keep the
// default style.
RowStyle corDoEvento(const Record& evento)
{
    const QString tipo = evento.text("Tipo");
    if (tipo.startsWith("PROC. "))
        return {.text = Qt::blue};
    return tipo == "CORBAN" ? RowStyle{.text = Qt::darkGreen} : RowStyle{};
}

Sql eventosDe(const QList<int>& idFaturas)
{
    // The halves of the union match by position and take their names from the first select, as do
    // the columns of P, so a new column must go in the same place in every branch. Audit rows
    // carry the due date and value kept in the copy, while payment rows carry those of the invoice
    // as it is now. The lateral join gives no row for an invoice without such payments. The list
    // of keys is passed twice, once for each half.
    return Sql(R"(
        select idFatura, idBak as idEvento, dtSeguranca, cdReferencia, upper(nmUsuarioSeguranca) as nmLogin,
               nmUsuarioDoLogin as nmUsuario,
               case cdOperacao when 'I' then 'INCLUSÃO' when 'U' then 'ALTERAÇÃO' else 'EXCLUSAO' end as Tipo,
               dtVencimento, vlFatura, dtPago, vlPago, UsuarioBaixa, FilialBaixa, UsuarioAudita
        from vwCntFaturaBAK
        where idFatura = any(?)
        union
        select F.idFatura, P.idEvento, P.dtSeguranca, F.cdReferencia, P.nmLogin, P.nmUsuario, P.Tipo,
               F.dtVencimento, F.vlFatura, P.dtPago, P.vlPago, P.UsuarioBaixa, P.FilialBaixa, UA.nmUsuario
        from cntFatura F
        cross join lateral (
            select R.idBoletosRecebidos, R.dtSeguranca, U.nmLogin, U.nmUsuario, 'CORBAN',
                   R.dtRecebimento, F.vlPago, U.nmUsuario, FL.nmFilial
            from cntBoletosRecebidos R
            left join vwUsuario U on U.idPessoa = R.idUsuario
            left join tbgFilial FL on FL.idFilial = R.idFilial
            where R.idFatura = F.idFatura
            union all
            select B.idBoletoArquivoRetorno, B.dtProcessamentoRetorno, U.nmLogin, U.nmUsuario, 'PROC. BOLETO',
                   B.dtPagoRetorno, B.vlLiquidoRetorno, '-', '-'
            from vwBoleto B
            left join vwUsuario U on U.idPessoa = B.idUsuarioProcessa
            where B.idFatura = F.idFatura and B.flBoletoPago
            union all
            select D.idDebitoArquivoRetorno, D.dtProcessamentoRetorno, U.nmLogin, U.nmUsuario, 'PROC. DEBITO',
                   D.dtPagoRetorno, D.vlLiquidoRetorno, '-', '-'
            from vwDebito D
            left join vwUsuario U on U.idPessoa = D.idUsuarioProcessa
            where D.idFatura = F.idFatura and D.flDebitoPago
            union all
            select idRecorrenciaTransacao, dtGerado, nmLogin, nmUsuario, 'PROC. RECORRENCIA',
                   dtTransacao, vlRecorrencia, '-', '-'
            from vwRecorrencia
            where idFatura = F.idFatura and flRecorrenciaPago
            union all
            select idVendaDiretaTransacao, dtGerado, nmLogin, nmUsuario, 'PROC. VEND.DIRETA',
                   dtTransacao, vlVendaDireta, '-', '-'
            from vwVendaDireta
            where idFatura = F.idFatura and flVendaDiretaPago
        ) P (idEvento, dtSeguranca, nmLogin, nmUsuario, Tipo, dtPago, vlPago, UsuarioBaixa, FilialBaixa)
        left join vwUsuario UA on UA.idPessoa = F.idUsuarioAudita
        where F.idFatura = any(?)
        order by idFatura, dtSeguranca, idEvento)",
               idFaturas, idFaturas);
}

} // namespace

TfrmHistoricoFaturaAdm::TfrmHistoricoFaturaAdm(QList<int> idFaturas, const QString& codigo)
    : TfrmSimples("Histórico de Faturas"), idFaturas(std::move(idFaturas))
{
    LSV->setColumns({{"dtSeguranca", "Data", 100, Format::dateTime},
                     {"cdReferencia", "Referência", 60},
                     {"nmLogin", "Usuário", 80},
                     {"nmUsuario", "Nome do Usuário", 150},
                     {"Tipo", "Tipo", 125},
                     {"dtVencimento", "Vencimento", 70, Format::date},
                     {"vlFatura", "Vl. Fatura", 70, Format::money},
                     {"dtPago", "Dt. Pago", 100, Format::dateTime},
                     {"vlPago", "Vl. Pago", 70, Format::money},
                     {"UsuarioBaixa", "Usuário Baixa", 150},
                     {"FilialBaixa", "Filial Baixa", 90},
                     {"UsuarioAudita", "Usuário Audita", 90}});
    // The grid must not sort by itself on a click, because ordenaPor decides the direction. The
    // indicator is therefore switched on separately.
    LSV->styledBy(corDoEvento)->setSortingEnabled(false);
    LSV->horizontalHeader()->setSortIndicatorShown(true);
    connect(LSV->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) { ordenaPor(coluna); });
    setContents(Column{named("lblCodigo", heading(codigo)), LSV});
    preferredSize = {1310, 0};
}

void TfrmHistoricoFaturaAdm::ShowModalSobre(const QWidget& opener)
{
    // The place is worked out on the Show event, when the window has its size, and the handler
    // must be set before ShowModal. The window is pulled back to fit on the right and at the
    // bottom: with a right edge of 1919 and a width of 1310, a corner at 800 becomes 609.
    onEvent(this, QEvent::Show, [this, corner = opener.mapToGlobal(QPoint(15, 15))] {
        const QRect room = screen()->availableGeometry();
        move(std::min(corner.x(), room.right() - width()), std::min(corner.y(), room.bottom() - height()));
    });
    ShowModal();
}

void TfrmHistoricoFaturaAdm::FormShow()
{
    // The rows first appear in the query's order; the remembered sort comes into play at a click.
    LSV->setRows(db.query(Geral.SalvaTextoSQL(eventosDe(idFaturas), "HistoricoFaturas.SQL")));
    LSV->selectFirst();
}

void TfrmHistoricoFaturaAdm::ordenaPor(int coluna)
{
    // Stores the new column and compares the old one with it. Clicking the same column again turns
    // the direction round, and another column keeps it. From the initial state, a click on column
    // 3 sorts ascending, a second one descending, and then column 5 sorts descending as well. A
    // first click on column 0 sorts descending, since 0 is the initial column.
    if (std::exchange(ordenacao.coluna, coluna) == coluna)
        ordenacao.sentido = ordenacao.sentido == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    LSV->sortByColumn(coluna, ordenacao.sentido);
}
