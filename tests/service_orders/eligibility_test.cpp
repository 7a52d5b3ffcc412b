/*
 * Checks the rules that decide which credit a plan member's order earns, and those that an order
 * must pass before it is stored. The first and last tests work on plain values, without the
 * fixture. The middle ones change the test database through the fixture's helpers and ask the rule
 * functions again after each change. Their steps build on one another, so a waiver or a flag set
 * early still holds further down.
 */
#include "service_orders/chaves.h"
#include "service_orders/rules/carencia.h"
#include "service_orders/rules/validacao.h"
#include "support/DatabaseTest.h"

namespace {

TEST(WaitingPeriod, CountsBackInMonthsOnlyForMultiplesOf30)
{
    // The clock stands at 23:00 to show that whole days are counted and the odd hours dropped.
    // With 180, six months back from 1 September is 1 March, and 1 August is 153 days later. With
    // 45, the count goes back in days to 18 July, 14 days before.
    const QDateTime end(QDate(2025, 9, 1), QTime(0, 0)), now(QDate(2025, 8, 1), QTime(23, 0));
    EXPECT_EQ(diasDePlano(end, 180, now), 153);
    EXPECT_EQ(diasDePlano(end, 45, now), 14);
    // The plan would begin on 1 September, 30 days and one hour ahead of the clock, and the answer
    // is a positive 30: the distance has no sign.
    EXPECT_EQ(diasDePlano(end, 0, now), 30);
}

class Eligibility : public DatabaseTest {
protected:
    void waive(int idMotivo)
    {
        db.run(R"(insert into audDispensa (dtDispensa, dtConcluida, idContrato, idStatusDispensa, idMotivo, idUsuario)
                  values (getdate(), getdate(), 1, 2, ?, 1))",
               idMotivo);
    }
    // A negative number puts the end of the wait in the future: -5 means that it still has five
    // days to run.
    void waitEnds(int daysAgo)
    {
        db.run("update cntDependente set dtCarencia = ? where idPessoa = ?", today().addDays(-daysAgo), child.idPessoa);
    }

    Beneficiario child{1, db.value("select max(idPessoa) from cntDependente where idContrato = 1").integer()};
};

TEST_F(Eligibility, DefaultAndWaiversHalveTheFullCredit)
{
    // Clears the credits of all services first, so a credit read from the wrong service shows as
    // zero. Multiplying by the type then makes each amount tell which type it came from.
    db.run("update funServicoTipoOS set vlCredito = 0, vlCreditoAntigo = 0");
    db.run(R"(update funServicoTipoOS set vlCredito = idTipoOS * 100.01, vlCreditoAntigo = idTipoOS * 90
              where idServico = (select idServico from cntServicoContrato where idServicoContrato = 1))");
    const auto credit = [&] {
        const Credito credito = CalculaCredito(child, 2);
        return std::pair(credito.idTipoOS, credito.vlCredito);
    };
    // Two times 90, from the old column; the calls without a table read the current one.
    EXPECT_EQ(CalculaCredito(child, 2, TabelaDeCredito::DoAnoAnterior).vlCredito, 180);

    db.run("update cntContrato set flInadimplencia = true where idContrato = 1");
    // With the contract in default, 46 days since the end of the wait restore the type's own
    // credit, 2 x 100.01 = 200.02, while 45 days are one too few.
    waitEnds(46);
    EXPECT_EQ(credit(), std::pair(2, 200.02_dec));
    waitEnds(45);
    // 300.03 is half of 600.06, the credit of type 6. Type 10's own row would have given 1000.10,
    // so the type reported and the row that the amount comes from differ.
    EXPECT_EQ(credit(), std::pair(10, 300.03_dec));

    db.run("update cntContrato set flInadimplencia = false where idContrato = 1");
    waive(27);
    EXPECT_EQ(credit().first, 2);
    // The same waiver changed nothing while the wait was over; it matters once the wait is still
    // running.
    waitEnds(-5);
    EXPECT_EQ(credit(), std::pair(12, 300.03_dec));
}

TEST_F(Eligibility, TheTypeFollowsTheDaysInThePlan)
{
    const int group =
        db.value("insert into cntCarencia values (default, null, 1, 0, 99, 45) returning idCarencia").integer();
    // The windows overlap from day 31 to day 60 on purpose: the last column tells which one is for
    // those who joined after the contract was made.
    db.run(R"(insert into cntCarenciaTipoOS (idCarencia, idTipoOS, qtDiasCarenciaDe, qtDiasCarenciaAte, flAposAdesao)
              select ?::integer, * from (values (1, 0, 30, false), (3, 31, 60, false), (2, 31, 90, true)) windows)",
           group);
    const auto typeAfter = [&](int days) {
        // Since 45 is not a multiple of 30, the wait is counted back in days. For 31 days in the
        // plan it ends 14 days from now, and 45 days before that is 31 days ago.
        return TipoOSPorCarencia(child, group, today().addDays(45 - days).startOfDay());
    };
    EXPECT_EQ(typeAfter(31), 3);
    child.flIncluidoAposAdesao = true;
    // Day 30 has no window for late joiners, so the general one serves. On day 31 both kinds match
    // and the late joiners' type 2 wins over type 3.
    EXPECT_EQ(typeAfter(30), 1);
    EXPECT_EQ(typeAfter(31), 2);
    // Day 61 is within the late joiners' 31 to 90 but past the last general window, and gives no
    // type.
    EXPECT_EQ(typeAfter(61), 0);
    waive(37);
    EXPECT_EQ(typeAfter(30), 1);
    // The waiver lifts the member to the full credit from day 31, but leaves the first 30 days as
    // they were.
    EXPECT_EQ(typeAfter(31), TipoOS::CreditoIntegral);

    EXPECT_EQ(PromocaoComCarenciaReduzida(1), 0);
    const int promotion = PromocaoComCarenciaReduzida(48);
    EXPECT_EQ(TipoOSPorPromocao(promotion, today().startOfDay()), 3);
    // A wait that ends today still counts as running; the full credit starts on the day after.
    EXPECT_EQ(TipoOSPorPromocao(promotion, today().addDays(-1).startOfDay()), TipoOS::CreditoIntegral);
}

Params completeOrder()
{
    // The deceased is 2, the mother 3 and the requester 1, from the loop below. They must differ,
    // or the rules that compare them would fail before the one under test.
    Params os{{"dtOS", QDate(2025, 3, 10)}, {"dtFalecimento", QDate(2025, 3, 10)},
              {"flPessoaFisica", true},     {"cdCPFSolicitante", "52998224725"},
              {"idPessoaFalecida", 2},      {"idMaeSolicitante", 3}};
    const QString filled =
        "hhOS flNaoExibirObtuario flAtendimentoPorTelefone idPessoaSolicitante idPessoaNFSe "
        "idLogradouroNFSe nnEnderecoNFSe hhFalecimento nnPeso nnAltura idReligiao idCausaMorte "
        "idProfissao idEstadoCivil dtNascimentoFalecido dsLocalFalecimento idEstadoCorpo idCidadeCorpo "
        "idTipoAposentadoria cdRGSolicitante cdTelefoneSolicitante cdFoneSMS idLogradouroSolicitante "
        "nnEnderecoSolicitante dsComplementoEndereco nmContato1 cdTelefoneContato1 idLogradouroVelorio "
        "nnEnderecoVelorio dsComplementoVelorio dsLocalVelorio idCemiterio dtSepultamento hhSepultamento";
    // These fields need just some value, so 1 serves for all of them; a rule that asks for a new
    // field needs its name in the list.
    for (const QString& name : filled.split(' '))
        os.set(name, 1);
    return os;
}

TEST(OrderChecks, ReportTheFirstRuleThatIsBroken)
{
    const auto death = [](int day) { return Params::Entry{"dtFalecimento", QDate(2025, 3, day)}; };
    const Params::Entry outOfArea{"flOsForaAtuacao", true};
    // The limits passed below are one day ahead, seven back and three back when out of the area.
    // For an order of 10 March they give 11, 3 and 7 March. Some cases break two rules at once to
    // fix their order: a death on the 5th out of the area is already too old, yet the missing
    // intermediary is told first.
    const std::pair<Params, QString> cases[] = {
        {{death(11)}, ""},
        {{death(12)}, "Data Limite!\rData Limite: 11/03/2025"},
        {{death(3)}, ""},
        {{death(2)}, "Retroativo!\rData Limite: 03/03/2025"},
        {{death(5), outOfArea}, "Informe o Intermediador"},
        {{death(5), outOfArea, {"idIntermediador", 1}}, "Retroativo!\rData Limite: 07/03/2025"},
        {{{"idTipoOS", TipoOS::Doacao}}, "para doação"},
        {{{"cdCPFSolicitante", "52998224726"}, {"nmContato1", Null}}, "CPF informado é inválido"},
        {{{"cdCPFSolicitante", Null}, {"flPessoaFisica", false}}, ""},
        {{{"cdTelefoneSolicitante", "não tem!!"}}, "Telefone do Solicitante"},
        {{{"cdTelefoneSolicitante", "não possui"}}, ""},
        {{{"flAssociado", true}, {"cdContrato", "99"}}, "número do contrato"},
        {{{"flOSDeMembro", true}, death(30), {"idPessoaFalecida", Null}}, "'Nome da Pessoa'"},
        {{{"idPessoaAvalista", 2}}, "O avalista deve ser diferente do falecido."},
        {{{"idMaeSolicitante", 1}}, "diferente da mãe"},
    };
    for (const auto& [changes, expected] : cases) {
        // Each case starts from a fresh complete order, so no change leaks into the next. An order
        // with nothing pending yields an empty message.
        const QString message =
            primeiraPendencia(completeOrder().set(changes), {1, 7, 3}).value_or(PendenciaOS{}).mensagem;
        // An empty expectation is compared apart, because every text contains the empty string and
        // the case would pass whatever the message.
        EXPECT_TRUE(expected.isEmpty() ? message.isEmpty() : message.contains(expected))
            << expected << " / " << message;
    }
}

} // namespace
