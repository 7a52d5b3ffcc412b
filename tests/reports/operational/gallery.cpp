/*
 * Opens report forms and brings each to the point where its output is photographed, after choosing
 * the filters or preparing the rows that give it something to show. Each photograph is announced
 * before the click that produces the output.
 */
#include "support/Gallery.h"
#include "reports/operational/area.h"

const TestedArea tested(operationalReportsArea);

/// The reports that the menu walk does not reach by their defaults.

TEST_F(Gallery, SubComponentsList)
{
    auto& form = user.open("Lista de Componentes/ SubComponentes");
    user.click(form, "Sub-Componentes");
    user.expect({photographed()});
    user.click(form, "Visualizar");
}

TEST_F(Gallery, OrdersWithItemsNotWrittenOff)
{
    auto& form = user.open("Monitoramento de OS com pendência de baixa de itens");
    // Finds the first day with an order line that has a stock item but no movement, to start the
    // period there. The min over no rows is null, hence the assertion before the date is used.
    const Record first = db.first(R"(
        select min(OS.dtOS)::date as dia from funOS OS
        join funComponenteOs CO on CO.idOS = OS.idOS
        join vwComponente C on C.idComponente = CO.idComponente
        where C.idItem is not null and CO.idMovimento is null)");
    ASSERT_FALSE(first.isNull("dia")) << "the demo has an order whose items wait";
    user.type(form, "Dt. Inicio", first.date("dia").toString("ddMMyyyy"));
    user.type(form, "Dt. Final", today().toString("ddMMyyyy"));
    user.click(form, "Visualizar");
    // The print takes what the grid holds, so rows must be there before the button is clicked.
    ASSERT_GT(user.grid(form).count(), 0);
    user.expect({photographed()});
    user.click(form, "Imprimir");
}

TEST_F(Gallery, RetirementLeadsWithPeople)
{
    auto& idade = user.open("Por Idade");
    user.type(idade, "Nascido do dia:", "01011900");
    user.type(idade, "Até o dia:", "31121960");
    // Unticked so that retired people and pensioners stay in the list.
    user.check(idade, "Remove Aposentados/Pensionistas (Cadastro de Profissão)", false);
    user.expect({photographed("pessoas")});
    user.click(idade, "Visualizar");

    // A few holders with overdue invoices turn 65 two months from now.
    db.run(R"(update tbgPessoaFisica set dtFalecimento = null,
                     dtNascimento = date_trunc('day', getdate() + interval '2 months' - interval '65 years')
              where idPessoa in (select C.idPessoa from cntContrato C join vwFaturasVencidas using (idContrato)
                                 order by 1 limit 5))");
    // Run on 10 May 2024, the update would set births to 10 July 1959, whose 65th birthday is 10
    // July 2024, two months ahead as typed below. Clearing the date of death makes the holders
    // count as living.
    auto& bpc = user.open("BPC Pop-up");
    user.type(bpc, "Pessoas que completam 65 anos de Hoje até", "2");
    user.expect({photographed("pessoas")});
    user.click(bpc, "Visualizar");
}
