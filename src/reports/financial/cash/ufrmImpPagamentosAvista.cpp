/*
 * Reports the payments of orders whose form of payment is marked `flAvista`, with the days since
 * the order and a commission. It uses the filters of the common cash form and adds a minimum
 * number of days. Sales are not included, unlike in the analytic cash report.
 */
#include "reports/financial/cash/ufrmImpPagamentosAvista.h"

// The text for the users ignores the branch it is given, so the first item reads the same for
// every branch.
TfrmImpPagamentosAvista::TfrmImpPagamentosAvista()
    : TfrmImpCaixa({.titulo = "Pagamentos à Vista",
                    .filiaisAdm = "-- SEM FILTRO POR FILIAL ADM--",
                    .todosOsUsuariosDe = [](const QString&) { return QString("-- ESCOLHA UM USUÁRIO --"); }})
{
    // At 0, payments made on the day of the order are included.
    edtQtDias->setValor(0);
    setFilters(Column{CmbCoordenador, CmbEmpresa, CmbRegional, cbbFilialAdm, cmbFilial, cmbUsuario,
                      Row{periodo, stretch()}, Row{edtQtDias, label("dias"), stretch()}, stretch()});
    preferredSize = {480, 0};
    addPreview({Export::pdf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// Days are counted between the calendar days of the order and of the payment. The commission is a tenth of the
/// payment, rounded to the cent half away from zero.
Report TfrmImpPagamentosAvista::MontaRelatorio() const
{
    // A payment of 12.35 gives 1.235, and so a commission of 1.24. The inherited conditions start
    // with "and", so they have to come after the where clause and before the ordering.
    const Sql qry = Sql(R"(
        select U.idUsuario, U.nmUsuario, OS.cdOS, OS.dtOS, F.idFatura, F.cdReferencia, F.dtPago, F.vlPago,
               PG.idFormaPagamento, PG.nmFormaPagamento, PG.flAvista, round(F.vlPago * 0.1, 2) as vlComissao,
               days_between(OS.dtOS, F.dtPago) as qtDias
        from cntFatura F
        join vwUsuario U on U.idUsuario = F.idPessoaBaixa
        join tbgFilial FL on FL.idFilial = U.idFilial
        join funFaturaOS FOS on FOS.idFatura = F.idFatura
        join funOS OS on OS.idOS = FOS.idOS
        join tbgFormaPagamento PG on PG.idFormaPagamento = FOS.idFormaPagamento
        where not F.flExcluida and PG.flAvista and days_between(OS.dtOS, F.dtPago) >= ?)",
                        edtQtDias->Valor())
                        .add(filtros())
                        .add("order by U.nmUsuario, U.idUsuario, F.dtPago, OS.cdOS, F.cdReferencia, F.idFatura");
    // The captions carry their labels here, while the analytic cash report passes the bare choices
    // to its own template.
    return CriaRelatorio("PagamentosAVista.fr3")
        .data("Relatorio", db.query(qry))
        .set("Coordenador", "Coordenador: " + CmbCoordenador->currentText())
        .set("Empresa", "Empresa: " + CmbEmpresa->currentText())
        .set("Regional", "Regional: " + CmbRegional->currentText())
        .set("Filial", "Filial: " + cmbFilial->currentText())
        .set("Usuario", "Usuario: " + cmbUsuario->currentText())
        .set("Periodo", periodo->caption("Período: De %1 até %2"));
}
