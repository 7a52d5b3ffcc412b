/*
 * Builds the ceremonial award report from one database function, called for supervisors and
 * coordinators and, when the management page is on, once more for regional managers. The
 * constructor ties the filters together and hands MontaRelatorio to the preview. MontaRelatorio
 * fills both datasets through premiacao, which reads the period and the combos at that moment.
 */
#include "ceremonial/reports/ufrmImpComissaoCerimonial.h"

#include "ceremonial/reports/listas.h"

namespace {

constexpr int direitoDaGestao = 113052107;

enum Funcao { Supervisor = 1, GerenteRegional = 2, Coordenador = 3 };

} // namespace

TfrmImpComissaoCerimonial::TfrmImpComissaoCerimonial()
    : TfrmRelatorio("Relatório de Premiação Cerimonial"),
      cmbRegional(comboFilter("Regional:", "-- TODAS AS REGIONAIS--", listaRegionaisDeServico())),
      cbbFilialAdm(comboFilter("Filial Administrativa:", "-- TODAS AS FILIAIS ADM--", listaFiliaisAdmServidas())),
      cmbFilial(comboFilter("Filial:", "-- TODAS AS FILIAIS --", listaFiliaisServidas())),
      chkComissao(tagged(direitoDaGestao, flag("Premiação da Gestão")))
{
    periodo->messages("A data inicial é inválida", "A data final é inválida");
    cbbFilialAdm->follows(cmbRegional, "G.idRegional");
    // The branch list follows both combos, so a regional narrows it even while no administrative
    // branch is chosen.
    cmbFilial->follows(cmbRegional, "G.idRegional");
    cmbFilial->follows(cbbFilialAdm, "F.idFilialAdministrativa");
    setFilters(Column{periodo, cmbRegional, cbbFilialAdm, cmbFilial, Row{chkFilialAdm, chkComissao, stretch()}});
    preferredSize = {560, 0};
    addPreview({Export::pdf, Export::xls, Export::rtf}, [this] { return MontaRelatorio(); });
}

/// The management's page needs its right, and is not even computed without it.
Report TfrmImpComissaoCerimonial::MontaRelatorio() const
{
    // A box that is checked but disabled counts as off, so the tick alone does not bring the page.
    const bool gestao = chkComissao->isEnabled() && chkComissao->isChecked();
    Report report = CriaRelatorio("ComissaoCerimonial.fr3");
    report.data("Relatorio", premiacao({Supervisor, Coordenador}, "ComissaoCerimonial_MontaRelatorio.sql"))
        .data("Gestao", gestao ? premiacao({GerenteRegional}, "ComissaoCerimonial_MontaResumoGestao.sql") : Rows())
        .set("Regional", cmbRegional->currentText())
        .set("Filial", cmbFilial->currentText())
        .set("Periodo", periodo->caption());
    report.object("Page3").setVisible(gestao);
    return report;
}

Rows TfrmImpComissaoCerimonial::premiacao(const QList<int>& funcoes, const QString& rastro) const
{
    // The arguments go by position: the function takes the branch before the administrative
    // branch, the reverse of their order on the form.
    return consulta(
        Sql("select * from fnPremiacaoCerimonial(?::date, ?::date, ?::integer, ?::integer, ?::integer, ?, ?)",
            periodo->first(), periodo->last(), chaveOuNulo(cmbRegional), chaveOuNulo(cmbFilial),
            chaveOuNulo(cbbFilialAdm), chkFilialAdm->isChecked(), funcoes),
        rastro);
}
