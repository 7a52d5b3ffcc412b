/*
 * Reports the payments that each user wrote off, from orders and from sales alike. Two queries
 * with the same columns and the same inherited filters are joined into one ordered set, which goes
 * to the template with the captions of the chosen filters.
 */
#include "reports/financial/cash/ufrmImpCaixaAnaliticoOS.h"

TfrmImpCaixaAnaliticoOS::TfrmImpCaixaAnaliticoOS()
    : TfrmImpCaixa(
          {.titulo = "Caixa Analítico OS/Venda",
           .filiaisAdm = "TODAS AS FILIAIS ADMNISTRATIVAS",
           .todosOsUsuariosDe = [](const QString& filial) { return "-- Todos os usuários de " + filial + " --"; }})
{
    setFilters(Column{CmbCoordenador, CmbEmpresa, CmbRegional, cbbFilialAdm, cmbFilial, cmbUsuario,
                      Row{periodo, stretch()}, stretch()});
    preferredSize = {480, 0};
    addPreview({Export::pdf, Export::rtf, Export::jpeg}, [this] { return MontaRelatorio(); });
}

/// A line for each instalment paid, deleted ones left out. The subtotals by user and by form of payment are the
/// template's.
Report TfrmImpCaixaAnaliticoOS::MontaRelatorio() const
{
    // Both halves of the union take their columns from here, so they cannot differ in number or
    // order.
    const Sql colunas(R"(U.idUsuario, U.nmUsuario, F.idFatura, F.cdReferencia, F.dtPago, F.vlPago,
                         PG.idFormaPagamento, PG.nmFormaPagamento, PG.flAvista)");
    // The inner join on `idPessoaBaixa` leaves out an invoice that nobody wrote off. Only this
    // half names the column `cd`, because a union takes its names from the first select.
    const Sql ordens = Sql(R"(
        select ?, 'OS: ' || OS.cdOS as cd
        from cntFatura F
        join vwUsuario U on U.idUsuario = F.idPessoaBaixa
        join tbgFilial FL on FL.idFilial = U.idFilial
        join funFaturaOS FOS on FOS.idFatura = F.idFatura
        join funOS OS on OS.idOS = FOS.idOS
        join tbgFormaPagamento PG on PG.idFormaPagamento = FOS.idFormaPagamento
        where not F.flExcluida)",
                           colunas)
                           .add(filtros());
    // The filters are added again because each half has its own where clause.
    const Sql vendas = Sql(R"(
        select ?, 'Venda: ' || V.cdVenda
        from cntFatura F
        join vwUsuario U on U.idUsuario = F.idPessoaBaixa
        join tbgFilial FL on FL.idFilial = U.idFilial
        join funFaturaVenda FV on FV.idFatura = F.idFatura
        join funVenda V on V.idVenda = FV.idVenda
        join tbgFormaPagamento PG on PG.idFormaPagamento = FV.idFormaPagamento
        where not F.flExcluida)",
                           colunas)
                           .add(filtros());
    // `union all` keeps every line, where a plain union would merge equal ones. The user's id
    // follows the name in the ordering so that the lines of two users with the same name do not
    // mix, which would split their subtotals.
    return CriaRelatorio("CaixaAnalitico.fr3")
        .data("frxDBDataset1",
              db.query(Sql("select * from (? union all ?) X order by nmUsuario, idUsuario, dtPago, cd, cdReferencia, "
                           "idFatura",
                           ordens, vendas)))
        .set("Coordenador", CmbCoordenador->currentText())
        .set("Filial", cmbFilial->currentText())
        .set("Empresa", CmbEmpresa->currentText())
        .set("Regional", CmbRegional->currentText())
        .set("Periodo", periodo->caption("De:  %1   até   %2"));
}
