/*
 * Photographs the goal follow-up, reached by its form and a date range from the first of this
 * month to today, and the band editor, built directly on a stored regional goal.
 */
#include "support/Gallery.h"
#include "agreements/goals/ufrmEditaIntervalos.h"

/// The competence of last month, which the demo has, followed up this month.
TEST_F(Gallery, GoalFollowUp)
{
    auto& form = user.open("Acompanhamento de Meta");
    user.type(form, "Dt. Inicio", digitsOf(formatDate(QDate(today().year(), today().month(), 1))));
    user.type(form, "Dt. Final", digitsOf(formatDate(today())));
    user.expect({photographed()});
    user.click(form, "Visualizar");
}

TEST_F(Gallery, TfrmEditaIntervalos)
{
    const Record regional = db.first(R"(select C.*, R.nmRegional from funComissaoInadimplenciaRegional C
                                        join tbgRegional R on R.idRegional = C.idRegional
                                        order by C.idCompetenciaRegional limit 1)");
    // The lowest idCompetenciaRegional gives the same row for the same data; the join supplies the
    // caption.
    TfrmEditaIntervalos dialog(true, regional.integer("idCompetenciaRegional"),
                               "Regional: " + regional.text("nmRegional"));
    show(dialog);
}
