/*
 * Prints the orders of a period whose flAnexoCertidao is false through the OsSemCertidoes.fr3
 * layout. The constructor arranges the filters and registers MontaRelatorio, which runs the query
 * of MontaQry and fills the headings from the same controls.
 */
#include "reports/operational/orders/ufrmImpOsSemCertidoes.h"

TfrmImpOsSemCertidoes::TfrmImpOsSemCertidoes() : TfrmRelatorio("Os's Sem Certdidões")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    // The list of receiving branches is left whole on purpose of the query: the regional is
    // matched through idFilialCadastro, so the receiving branch may lie in another regional.
    cbbFilial->follows(cbbRegional, "idRegional");
    setFilters(Column{periodo, Row{cbbRegional, cbbFilial, cbbFilialRecebora}});
    preferredSize = {760, 200};
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

Report TfrmImpOsSemCertidoes::MontaRelatorio() const
{
    return CriaRelatorio("OsSemCertidoes.fr3")
        .data("Relatorio", db.query(MontaQry()))
        .set("Filial", "Filial: " + cbbFilial->currentText())
        .set("Regional", "Regional: " + cbbRegional->currentText())
        .set("Periodo", periodo->caption());
}

/// An order with no word on its certificate counts as having it. The regional is that of the providing branch.
Sql TfrmImpOsSemCertidoes::MontaQry() const
{
    return Sql(R"(
        select O.cdOS, U.nmUsuario, R.nmRegional, F.nmFilial, O.dtOS, FR.nmFilial as FilialRecebedora
        from funOS O
        join vwUsuario U on U.idUsuario = O.idUsuarioCadastro
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        join tbgRegional R on R.idRegional = F.idRegional
        join tbgFilial FR on FR.idFilial = O.idFilialDestino
        where O.flAnexoCertidao = false)")
        .add(periodo->where("O.dtOS"))
        .add(cbbRegional->where("R.idRegional"))
        .add(cbbFilial->where("F.idFilial"))
        .add(cbbFilialRecebora->where("FR.idFilial"))
        .add("order by R.nmRegional, F.nmFilial, O.dtOS, O.cdOS");
}
