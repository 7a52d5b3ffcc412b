/*
 * Builds a filter form and a report of what orders billed by form of payment. The regional narrows
 * both branch lists as soon as it changes; on preview, MontaRelatorio adds each chosen filter to
 * one grouped query and prints the choices as headings. The query text ends with the grouping, so
 * the filters have to be added before it.
 */
#include "reports/financial/values/ufrmImpOSTesourariaAuditoria.h"

TfrmImpOSTesourariaAuditoria::TfrmImpOSTesourariaAuditoria() : TfrmRelatorio("Relatório de OS - Tesouraria / Auditoria")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    cmbFilialP->follows(CmbRegional, "idRegional");
    cbbFilialR->follows(CmbRegional, "idRegional");
    setFilters(Column{CmbRegional, cmbFilialP, cbbFilialR, Row{periodo, stretch()}, stretch()});
    preferredSize = {460, 0};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// A line per order and form of payment, with the sum of its invoices that are not deleted.
Report TfrmImpOSTesourariaAuditoria::MontaRelatorio() const
{
    // An order with invoices of 100 and 50 in one form and 30 in another gives two lines, 150 and
    // 30. The inner joins leave out orders without invoices. The regional is tested on the
    // registering branch F; for the receiving branch it only narrows the list on the form.
    const Sql qryRelatorio = Sql(R"(
        select F.nmFilial, O.cdOS, FP.nmFormaPagamento, sum(FA.vlFatura) as vlFatura, U.nmUsuario
        from funOS O
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        join funFaturaOS FO on FO.idOS = O.idOS
        join vwFaturaComAcordoOS FA on FA.idFatura = FO.idFatura
        join tbgFormaPagamento FP on FP.idFormaPagamento = FO.idFormaPagamento
        join vwUsuario U on U.idUsuario = O.idUsuarioCadastro
        where not FA.flExcluida)")
                                 .add(periodo->where("O.dtOS"))
                                 .add(CmbRegional->where("F.idRegional"))
                                 .add(cmbFilialP->where("O.idFilialCadastro"))
                                 .add(cbbFilialR->where("O.idFilialDestino"))
                                 .add(R"(group by F.nmFilial, O.cdOS, FP.nmFormaPagamento, U.nmUsuario
                                         order by F.nmFilial, O.cdOS, FP.nmFormaPagamento)");
    return CriaRelatorio("ValoresOSTesouraria.fr3")
        .data("Lista", db.query(qryRelatorio))
        .set("FilialP", "Filial Prestadora: " + cmbFilialP->currentText())
        .set("FilialR", "Filial Recebedora: " + cbbFilialR->currentText())
        .set("Regional", "Regional: " + CmbRegional->currentText())
        .set("Periodo", periodo->caption("Período De:  %1   até   %2"));
}
