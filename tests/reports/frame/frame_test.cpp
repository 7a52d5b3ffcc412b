/*
 * Exercises the shared report frame through a small form with one period, two combos and a check
 * list. Sample wires the filters in its constructor and exposes them as pointers; each test
 * creates it through Geral.CriaForm, acts by caption and reads the pointers back.
 */
#include "reports/frame/ufrmRelatorio.h"
#include "support/FormTest.h"

namespace {

class Sample : public TfrmRelatorio {
public:
    Sample() : TfrmRelatorio("Exemplo")
    {
        // A followed combo refills the list when it changes; a narrowing one only adds its
        // condition to the next refill.
        filiais->follows(regional, "idRegional");
        filiais->narrowedBy(empresa, "idEmpresa");
        setFilters(Column{periodo->optionalEnd(), filiais, Row{regional, empresa}});
        // No such template exists, so an error naming it shows that the filters passed their
        // checks.
        addPreview({}, [] { return CriaRelatorio("Inexistente.fr3"); });
    }

    PeriodFilter* periodo = periodFilter("De", "Até", Preset::wholeMonth);
    ComboFilter* regional = comboFilter("Regional", "TODAS", listaRegionais());
    ComboFilter* empresa = comboFilter("Empresa", "TODAS", listaEmpresas());
    CheckFilter* filiais = checkFilter("Filiais", listaFiliais(), "Todas");
};

using Frame = FormTest;

} // namespace

TEST_F(Frame, OnlyAFollowedFilterRefillsTheListBelow)
{
    auto& form = Geral.CriaForm<Sample>();
    const Record branch = db.first("select * from tbgFilial order by idFilial");
    user.choose(form, "Empresa", branch.integer("idEmpresa"));
    user.check(form, "Todas");
    EXPECT_EQ(form.filiais->keys().size(), count("tbgFilial"));
    EXPECT_EQ(form.filiais->textOr("TODAS AS FILIAIS"), "TODAS AS FILIAIS");

    user.choose(form, "Regional", branch.integer("idRegional"));
    EXPECT_EQ(form.filiais->count(),
              count("tbgFilial where idRegional = ? and idEmpresa = ?", branch["idRegional"], branch["idEmpresa"]));
    // Every branch was ticked before the refill, yet the new list puts no condition on the query.
    EXPECT_TRUE(form.filiais->where("idFilial").isEmpty());
}

TEST_F(Frame, OnlyAnOptionalDateMayBeEmpty)
{
    // The clock goes first because the preset takes its month from it: 10 February 2024 gives the
    // 1st to the 29th.
    setClock(QDate(2024, 2, 10));
    Geral.DataServidor();
    auto& form = Geral.CriaForm<Sample>();
    EXPECT_EQ(form.periodo->caption(), "Período: de 01/02/2024 a 29/02/2024");

    // One message per click: empty start, 31 February as end, then an empty end, which passes and
    // reaches the missing template.
    user.expect({error("Data inicial inválida."), error("Data final inválida."), error("Inexistente.fr3")});
    user.type(form, "De", "");
    user.click(form, "Visualizar");
    user.type(form, "De", "01012024");
    user.type(form, "Até", "3102");
    user.click(form, "Visualizar");
    EXPECT_EQ(form.focusWidget(), form.periodo->end);
    user.type(form, "Até", "");
    user.click(form, "Visualizar");
    EXPECT_EQ(count("funOS where true ?", form.periodo->where("dtOS")), count("funOS where dtOS >= '2024-01-01'"));
}
