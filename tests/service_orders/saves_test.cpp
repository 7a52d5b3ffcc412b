#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "service_orders/contrato/ufrmLocalizaCliente.h"
#include "service_orders/contrato/ufrmSolicitaDataDeNascimento.h"
#include "service_orders/instalments/faturamento.h"
#include "service_orders/ufrmCadOS.h"
#include "support/FormTest.h"

#include "core/forms/versoes.h"
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

const QString alteradoPorOutro = VersoesLidas::alteradoPorOutro;

/// The order is altered here while another workstation works on it, and its header is saved after that.
class OrderSaves : public FormTest {
protected:
    static constexpr int idOS = 1;

    void change(const char* assignments) { db.run("update funOS set ? where idOS = ?", Sql(assignments), idOS); }
    void alter(const QString& comment)
    {
        user.click(*form, "Altera");
        user.type(*form, "dsComentario", comment);
    }
    void save(std::vector<Answer> answers = {})
    {
        user.expect(std::move(answers));
        user.click(*form, "Grava");
    }
    Record stored() const { return LeOS(idOS); }

    TfrmCadOS* form = nullptr;
};

/// The embalming line, which the fee of the contract pays for, as the line action leaves it.
const std::vector<const char*> addsEmbalming = {
    R"(insert into funComponenteOs (idOS, idComponente, qtComponente, vlComponente, vlCreditoTaxaConcedido)
       values (?, 41, 1, 850, 850))",
    "update funOS set vlCreditoTaxaDoExequor = vlCreditoTaxaDoExequor + 850 where idOS = ?"};
const std::vector<const char*> removesEmbalming = {"delete from funComponenteOs where idOS = ?",
                                                   "update funOS set vlCreditoTaxaDoExequor = 0 where idOS = ?"};

struct Meanwhile {
    const char* what;
    /// Statements of the other workstation, each of the order.
    std::vector<const char*> statements;
    /// What it changed, read of the order.
    const char* read;
    Value expected;
    /// A closed order can no longer be altered here.
    bool alterable = true;
};

} // namespace

// Each of these the other workstation does while the order is open here for altering. Saving then writes nothing,
// the window keeps what was typed, and what the other did stands; read again, the order is saved over it.
TEST_F(OrderSaves, WriteNothingOverWhatAnotherWorkstationDidMeanwhile)
{
    const std::vector<Meanwhile> cases = {
        {"removes the embalming line", removesEmbalming, "select vlCreditoTaxaDoExequor from funOS where idOS = ?", 0},
        {"adds it", addsEmbalming, "select vlCreditoTaxaDoExequor from funOS where idOS = ?", 850},
        {"takes a prepaid credit as discount",
         {"update funOS set vlDesconto = 300 where idOS = ?"},
         "select vlDesconto from funOS where idOS = ?",
         300},
        {"concludes the order",
         {"update funOS set idStatusOS = 3, dtConcluida = getdate() where idOS = ?"},
         "select idStatusOS * 10 + (dtConcluida is not null)::int from funOS where idOS = ?",
         StatusOS::Concluida * 10 + 1,
         false},
        {"gives the requester a new phone",
         {"update tbgPessoa set cdTelefones = '3333-9999' "
          "where idPessoa = (select idPessoaSolicitante from funOS where idOS = ?)"},
         "select cdTelefones from tbgPessoa where idPessoa = (select idPessoaSolicitante from funOS where idOS = ?)",
         "3333-9999"},
        {"corrects the recipient of the service invoice",
         {"update fisDestinatarioNFSe set nnEnderecoNFSe = '777' where idOS = ?"},
         "select nnEnderecoNFSe from fisDestinatarioNFSe where idOS = ?",
         "777"},
    };
    for (const Meanwhile& meanwhile : cases) {
        SCOPED_TRACE(meanwhile.what);
        db.run("delete from funComponenteOs where idOS = ?", idOS);
        change("idStatusOS = 1, dtConcluida = null, vlDesconto = 0, vlCreditoTaxaDoExequor = 0, dsComentario = null");
        db.run("update fisDestinatarioNFSe set flEmitida = false, nnEnderecoNFSe = '12' where idOS = ?", idOS);
        if (meanwhile.statements == removesEmbalming)
            for (const char* statement : addsEmbalming)
                db.run(statement, idOS);
        form = &AbreOS(idOS);
        alter("revisto");

        const auto other = otherWorkstation();
        for (const char* statement : meanwhile.statements)
            other->run(statement, idOS);
        save({error(alteradoPorOutro)});
        EXPECT_TRUE(form->editando());
        EXPECT_EQ(user.read(*form, "dsComentario"), "revisto");
        EXPECT_EQ(db.value(meanwhile.read, idOS), meanwhile.expected);
        EXPECT_TRUE(stored().isNull("dsComentario"));

        user.click(*form, "Cancela");
        if (!meanwhile.alterable)
            continue;
        alter("revisto de novo");
        save({info("STATUS DO CONTRATO")});
        EXPECT_EQ(stored().text("dsComentario"), "revisto de novo");
        EXPECT_EQ(db.value(meanwhile.read, idOS), meanwhile.expected);
    }
}

// What this workstation's own actions write while the order is altered, as its lines and its discount do under the
// order's lock, is not another's change; and the header's save leaves it as they wrote it.
TEST_F(OrderSaves, TheWindowsOwnActionsAreNoOtherWorkstationsChange)
{
    const auto ownAction = [&](const std::vector<const char*>& statements) {
        Transaction transaction(db);
        TravaOS(idOS);
        for (const char* statement : statements)
            db.run(statement, idOS);
        transaction.commit();
    };
    change("idStatusOS = 1, vlDesconto = 0, vlCreditoTaxaDoExequor = 0, dtExecutada = getdate()");
    form = &AbreOS(idOS);
    alter("revisto");
    ownAction(addsEmbalming);
    save({info("STATUS DO CONTRATO")});
    EXPECT_FALSE(form->editando());
    EXPECT_EQ(stored().text("dsComentario"), "revisto");
    EXPECT_EQ(stored().decimal("vlCreditoTaxaDoExequor"), 850);
    EXPECT_FALSE(stored().isNull("dtExecutada")) << "the status's dates belong to its change";

    // Another workstation's change between two of them is still seen.
    alter("outra vez");
    ownAction({"update funOS set vlDesconto = 10 where idOS = ?"});
    otherWorkstation()->run("update tbgPessoa set cdTelefones = '3333-9999' where idPessoa = ?",
                            stored()["idPessoaSolicitante"]);
    ownAction({"update funOS set vlDesconto = 20 where idOS = ?"});
    save({error(alteradoPorOutro)});
    EXPECT_TRUE(form->editando());
    EXPECT_EQ(stored().text("dsComentario"), "revisto");
    EXPECT_EQ(stored().decimal("vlDesconto"), 20);
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", stored()["idPessoaSolicitante"]),
              "3333-9999");
}

// Another workstation adds the embalming line, which the fee pays for, and bills the whole order while it is altered
// here. The header's save is refused, and read again it leaves the order at the total that was billed.
TEST_F(OrderSaves, LeaveTheOrderAtTheTotalThatAnotherWorkstationBilled)
{
    const Sql instalments("idFatura in (select idFatura from funFaturaOS where idOS = ?) and not flExcluida", idOS);
    db.run("update cntFatura set flExcluida = true where ?", instalments);
    change("idStatusOS = 1, dtConcluida = null, vlCreditoTaxaDoExequor = 0");
    form = &AbreOS(idOS);
    alter("revisto");

    db.close(); // the other workstation is a process with a connection of its own
    anotherWorkstationIsAtWork();
    const pid_t other = fork();
    if (other == 0) {
        Transaction transaction(db);
        TravaOS(idOS);
        for (const char* statement : addsEmbalming)
            db.run(statement, idOS);
        transaction.commit();
        const Decimal total = totaisDe(LeOS(idOS)).valorTotalOS();
        const QList<int> bill = LancaPlanoDaOS(
            idOS, {{referenciaDaParcela(1), today().addDays(10), total, FormaPagamento::BoletoAVista, "BOLETO"}});
        db.close();
        _exit(bill.size() == 1 ? 0 : 1);
    }
    int status = -1;
    waitpid(other, &status, 0);
    ASSERT_EQ(status, 0);
    const Value billed = db.value("select sum(vlFatura) from cntFatura where ?", instalments);
    ASSERT_FALSE(billed.isNull());

    save({error(alteradoPorOutro)});
    EXPECT_TRUE(form->editando());
    user.click(*form, "Cancela");
    alter("revisto de novo");
    save({info("STATUS DO CONTRATO")});
    EXPECT_FALSE(form->editando());
    EXPECT_EQ(stored().text("dsComentario"), "revisto de novo");
    EXPECT_EQ(Value(totaisDe(stored()).valorTotalOS()), billed);
}

// A person's save locks the particulars and then the person, and the registry may be saving the requester while the
// order is saved here. The order's save takes them in the same turn, so one waits for the other, rather than the server
// ending one of them for a deadlock.
TEST_F(OrderSaves, LockTheRequesterInTheTurnOfAPersonsSave)
{
    change("idStatusOS = 1, dtConcluida = null");
    form = &AbreOS(idOS);
    alter("revisto");
    const Value requester = stored()["idPessoaSolicitante"];
    const Value here = db.value("select pg_backend_pid()");

    const auto person = otherWorkstation();
    person->run("begin read write");
    person->run("select from tbgPessoaFisica where idPessoa = ? for update", requester);
    bool tookThePerson = false;
    std::thread registry([&] {
        waitUntilWaitingForALock(here);
        try {
            person->run("select from tbgPessoa where idPessoa = ? for update nowait", requester);
            tookThePerson = true;
        } catch (const std::exception&) {
        }
        person->run("rollback");
    });
    save({info("STATUS DO CONTRATO")});
    registry.join();
    EXPECT_TRUE(tookThePerson) << "the order's save held the person while it waited for the particulars";
    EXPECT_FALSE(form->editando());
    EXPECT_EQ(stored().text("dsComentario"), "revisto");
}

// The requester's registry, opened from the order while it is altered, gets the new phone, and the requester is
// taken from it: the order is saved with that phone, as this window read it.
TEST_F(OrderSaves, TakeTheRequesterAsItsRegistrySavedItFromTheOrder)
{
    change("idStatusOS = 1, dtConcluida = null");
    form = &AbreOS(idOS);
    alter("revisto");
    user.expect({dialog<TfrmCadPessoaFisica>([&](auto& registry) {
        user.click(registry, "Altera");
        user.type(registry, "Telefones", "3222-1100");
        user.click(registry, "Grava");
    })});
    user.clickBeside(*form, "Nome do Solicitante");
    save({info("STATUS DO CONTRATO")});
    EXPECT_FALSE(form->editando());
    EXPECT_EQ(stored().text("dsComentario"), "revisto");
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", stored()["idPessoaSolicitante"]),
              "3222-1100");
}

// Another requester is taken from the registry while the order is altered, and another workstation gives that person
// a new phone before the order is saved: the order writes that person's rows too, so the save is refused.
TEST_F(OrderSaves, CheckTheRowsOfARequesterTakenWhileAltering)
{
    change("idStatusOS = 1, dtConcluida = null");
    const Record taken = db.first(R"(
        select P.idPessoa, P.nmPessoa from tbgPessoa P join tbgPessoaFisica F using (idPessoa)
        where F.dtFalecimento is null and F.cdCPF is not null
          and not exists (select from funOS where ? in (idPessoaSolicitante, idPessoaFalecida))
          and (select count(*) from tbgPessoa where nmPessoa = P.nmPessoa) = 1
        order by P.idPessoa limit 1)",
                                  Sql("P.idPessoa"));
    ASSERT_TRUE(taken);
    form = &AbreOS(idOS);
    alter("revisto");
    user.expect(
        {dialog<TfrmCadPessoaFisica>([&](auto& registry) { user.pick(registry, "Nome", taken.text("nmPessoa")); })});
    user.clickBeside(*form, "Nome do Solicitante");
    ASSERT_EQ(user.read(*form, "Nome do Solicitante"), taken.text("nmPessoa"));

    otherWorkstation()->run("update tbgPessoa set cdTelefones = '3333-9999' where idPessoa = ?", taken["idPessoa"]);
    save({error(alteradoPorOutro)});
    EXPECT_TRUE(form->editando());
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", taken["idPessoa"]), "3333-9999");
    EXPECT_NE(stored()["idPessoaSolicitante"], taken["idPessoa"]);
}

// What the lines raised the fee credit by came from the fees of the order's contract. An order that leaves it, for
// another or for none, gives that back in its save, and its lines hold nothing more to give back when they go.
TEST_F(OrderSaves, AnOrderThatLeavesItsContractKeepsNoFeeCreditThatItsLinesRaisedUnderIt)
{
    const Record first = stored();
    const auto resets = [&] {
        db.run(R"(update funOS set idStatusOS = 1, vlDesconto = 0, vlCreditoTaxaDoExequor = 100, idContrato = ?,
                                   idServico = ?, idTipoOS = ?, idPessoaFalecida = ?, flTitularFalecido = ?
                  where idOS = ?)",
               first["idContrato"], first["idServico"], first["idTipoOS"], first["idPessoaFalecida"],
               first["flTitularFalecido"], idOS);
        db.run("delete from funComponenteOs where idOS = ?", idOS);
        db.run("update fisDestinatarioNFSe set flEmitida = false where idOS = ?", idOS);
        for (const char* statement : addsEmbalming)
            db.run(statement, idOS);
    };
    const auto raised = [&] {
        return db.value("select vlCreditoTaxaConcedido from funComponenteOs where idOS = ?", idOS);
    };
    struct Leaving {
        const char* what;
        std::function<void()> leaves;
        /// What the save tells of the contract that the order has now.
        std::vector<Answer> told;
    };
    const std::vector<Leaving> leavings = {
        {"made private",
         [&] {
             user.check(*form, "OS de Associado", false);
             user.choose(*form, "idTipoOS", "Particular");
         },
         {}},
        // Contract 9 is in arrears; its holder 45 has long paid the same fee.
        {"moved to contract 9",
         [&] {
             user.expect({info("EM ATRASO"), dialog<TfrmLocalizaCliente>([&](TfrmLocalizaCliente& finder) {
                              user.select(user.grid(finder), "idPessoa", 45);
                              user.click(finder, "OK");
                          }),
                          info("Tipo de OS:  'Associado 100%'"), info("Quando a Causa da Morte for acidental")});
             user.type(*form, "cdContrato", "100009");
             user.clickBeside(*form, "Nome do Falecido*");
         },
         {info("STATUS DO CONTRATO: INADIMPLENTE")}}};
    for (const auto& [what, leaves, told] : leavings) {
        SCOPED_TRACE(what);
        resets();
        form = &AbreOS(idOS);
        // Refused for another workstation's change, the save gives nothing back.
        user.click(*form, "Altera");
        leaves();
        otherWorkstation()->run("update funOS set vlDesconto = 10 where idOS = ?", idOS);
        save({error(alteradoPorOutro)});
        EXPECT_EQ(stored().decimal("vlCreditoTaxaDoExequor"), 950);
        EXPECT_EQ(raised(), 850);
        user.click(*form, "Cancela");

        user.click(*form, "Altera");
        leaves();
        save(told);
        EXPECT_FALSE(form->editando());
        EXPECT_NE(stored()["idContrato"], first["idContrato"]);
        EXPECT_EQ(stored().decimal("vlCreditoTaxaDoExequor"), 100);
        EXPECT_EQ(raised(), 0);

        QWidget& page = user.page(*form, "Componentes");
        user.select(user.grid(page, "lsvComponentes"), "idComponente", 41);
        user.expect({yes("Deseja realmente excluir este serviço?")});
        user.click(page, "Excluir Comp.");
        EXPECT_FALSE(db.exists("select from funComponenteOs where idOS = ?", idOS));
        EXPECT_EQ(stored().decimal("vlCreditoTaxaDoExequor"), 100);
    }
}

// The same clerk corrects the requester's phone in the people's registry while the order is altered in its own window.
// The order's save writes none of the person's particulars that its window did not change: it goes through, and the
// phone stays as corrected.
TEST_F(OrderSaves, KeepWhatAnotherWindowOfThisWorkstationCorrectedInTheRequester)
{
    change("idStatusOS = 1, dtConcluida = null");
    form = &AbreOS(idOS);
    alter("revisto");
    const Value requester = stored()["idPessoaSolicitante"];
    auto& registry = Geral.CriaForm<TfrmCadPessoaFisica>();
    registry.Localiza(requester.integer());
    user.click(registry, "Altera");
    user.type(registry, "Telefones", "3222-1100");
    user.click(registry, "Grava");
    ASSERT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", requester), "3222-1100");

    save({info("STATUS DO CONTRATO")});
    EXPECT_FALSE(form->editando());
    EXPECT_EQ(stored().text("dsComentario"), "revisto");
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", requester), "3222-1100");
}

// The requester is altered in the people's registry while the order's window gives them a new phone and saves: the
// registry, which would write the whole person back, is refused, in words that blame nobody.
TEST_F(OrderSaves, RefuseTheRegistryAlteringThePersonThatTheOrderChanged)
{
    change("idStatusOS = 1, dtConcluida = null");
    form = &AbreOS(idOS);
    const Value requester = stored()["idPessoaSolicitante"];
    auto& registry = Geral.CriaForm<TfrmCadPessoaFisica>();
    registry.Localiza(requester.integer());
    user.click(registry, "Altera");
    user.type(registry, "Apelido", "do cadastro");
    alter("revisto");
    user.type(*form, "cdTelefoneSolicitante", "3222-7700");
    save({info("STATUS DO CONTRATO")});

    user.expect({error(VersoesLidas::alteradoEmOutraJanela)});
    user.click(registry, "Grava");
    EXPECT_TRUE(registry.editando());
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", requester), "3222-7700");
}

// Another workstation corrects the requester's phone, and this one then corrects it again in its registry window,
// opened after that: the order's save, which read the person before both, is still refused.
TEST_F(OrderSaves, RefuseAfterAnotherWorkstationAndThenThisOneChangedTheRequester)
{
    change("idStatusOS = 1, dtConcluida = null");
    form = &AbreOS(idOS);
    alter("revisto");
    const Value requester = stored()["idPessoaSolicitante"];
    otherWorkstation()->run("update tbgPessoa set cdTelefones = '3333-9999' where idPessoa = ?", requester);
    auto& registry = Geral.CriaForm<TfrmCadPessoaFisica>();
    registry.Localiza(requester.integer());
    user.click(registry, "Altera");
    user.type(registry, "cdFoneSMS", "31999990000");
    user.click(registry, "Grava");

    save({error(alteradoPorOutro)});
    EXPECT_TRUE(form->editando());
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", requester), "3333-9999");
}

// However the window came to alter the order, the rows that it checks are those of the order as it is then: another
// workstation's new phone for the requester refuses the save and is kept.
TEST_F(OrderSaves, CheckThePeopleOfTheOrderAlteredHoweverItWasReached)
{
    const int other = db.value("select min(idOS) from funOS where idOS <> ? and idPessoaSolicitante <> "
                               "(select idPessoaSolicitante from funOS where idOS = ?)",
                               idOS, idOS)
                          .integer();
    ASSERT_GT(other, 0);
    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        {"from the finder's list",
         [&] {
             form = static_cast<TfrmCadOS*>(&user.open("Ordens de Serviço"));
             user.search(*form, "Nº da OS", stored().text("cdOS"));
         }},
        {"from a window opened onto its list", [&] { form = &AbreOS(idOS); }},
        {"after another order was shown",
         [&] {
             form = &AbreOS(other);
             user.page(*form, "Dados");
             form->Localiza(idOS);
         }},
        {"after another workstation gave it another requester",
         [&] {
             form = &AbreOS(idOS);
             user.page(*form, "Dados");
             otherWorkstation()->run("update funOS set idPessoaSolicitante = "
                                     "(select idPessoaSolicitante from funOS where idOS = ?) where idOS = ?",
                                     other, idOS);
             form->Localiza(idOS);
         }},
    };
    for (const auto& [road, reach] : roads) {
        SCOPED_TRACE(road);
        change("idStatusOS = 1, dtConcluida = null");
        db.run("update tbgPessoa set cdTelefones = '3333-0000' "
               "where idPessoa in (select idPessoaSolicitante from funOS where idOS in (?, ?))",
               idOS, other);
        reach();
        alter("revisto");
        const Value requester = stored()["idPessoaSolicitante"];
        otherWorkstation()->run("update tbgPessoa set cdTelefones = '3333-9999' where idPessoa = ?", requester);
        save({error(alteradoPorOutro)});
        EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", requester), "3333-9999");
        user.click(*form, "Cancela");
        user.expect({yes("Deseja fechar a tela")});
        form->close();
    }
}

// The requester is a firm, corrected in its registry opened from the order: the order's save, which writes nothing of
// a firm's own row, goes through, and the firm keeps its new phone.
TEST_F(OrderSaves, TakeTheFirmAsItsRegistrySavedItFromTheOrder)
{
    const Value firm = db.value("select idPessoa from vwPessoa where not flPessoaFisica order by 1 limit 1");
    change("idStatusOS = 1, dtConcluida = null");
    db.run("update funOS set idPessoaSolicitante = ? where idOS = ?", firm, idOS);
    form = &AbreOS(idOS);
    user.page(*form, "Dados");
    alter("revisto");
    user.expect({dialog<TfrmCadPessoaJuridica>([&](auto& registry) {
        registry.Localiza(firm.integer());
        user.click(registry, "Altera");
        user.type(registry, "Telefones", "3222-4400");
        user.click(registry, "Grava");
    })});
    user.clickBeside(*form, "Nome da Empresa");
    save({info("O.S de SEGURADORA."), info("STATUS DO CONTRATO")});
    EXPECT_FALSE(form->editando());
    EXPECT_EQ(stored().text("dsComentario"), "revisto");
    EXPECT_EQ(db.value("select cdTelefones from tbgPessoa where idPessoa = ?", firm), "3222-4400");
}

// Another workstation's new phone for the requester lands between the versions that "Altera" reads and the order that
// it loads: the window shows the new phone, and the save is refused all the same.
TEST_F(OrderSaves, RefuseWhatLandedBetweenTheVersionsAndTheOrderRead)
{
    change("idStatusOS = 1, dtConcluida = null");
    form = &AbreOS(idOS);
    const Value requester = stored()["idPessoaSolicitante"];
    const auto other = otherWorkstation();
    beforeStatementWith("fnidServicosContrato", [&] {
        other->run("update tbgPessoa set cdTelefones = '3333-9999' where idPessoa = ?", requester);
    });
    alter("revisto");
    EXPECT_EQ(user.read(*form, "cdTelefoneSolicitante"), "3333-9999");
    save({error(alteradoPorOutro)});
    EXPECT_TRUE(form->editando());
}

// The value released out of area lapses as the order is loaded, which "Altera" straight from the finder's list does
// after it has read the versions: the lapse is this workstation's own write, and the save goes through.
TEST_F(OrderSaves, SaveAnOrderWhoseReleasedValueLapsedAsAlteraLoadedIt)
{
    db.run("update cntParametro set vlTexto = '365', vlInteger = 365 where idParametro = 9242"); // an order out of area
                                                                                                 // may come late
    db.run("update tbgPessoaFisica set dtFalecimento = getdate() - interval '200 days' "
           "where idPessoa = (select idPessoaFalecida from funOS where idOS = ?)",
           idOS);
    change("idStatusOS = 1, dtConcluida = null, flOsForaAtuacao = true, idIntermediador = 2, vlLiberadoOS = 900, "
           "dtOS = getdate() - interval '19 days'");
    form = static_cast<TfrmCadOS*>(&user.open("Ordens de Serviço"));
    user.search(*form, "Nº da OS", stored().text("cdOS"));
    alter("revisto");
    ASSERT_EQ(stored().decimal("vlLiberadoOS"), 0);
    save({info("STATUS DO CONTRATO")});
    EXPECT_FALSE(form->editando());
    EXPECT_EQ(stored().text("dsComentario"), "revisto");
}

// The deceased, a member with no birth date on record, is picked again from the contract while the order is altered:
// the date given is stored as the pick is made, and the order's save, which took that person's row at "Altera", goes
// through with it.
TEST_F(OrderSaves, SaveAnOrderWhoseDeceasedGotABirthDateAsItWasPickedAgain)
{
    change("idStatusOS = 1, dtConcluida = null");
    const Value deceased = stored()["idPessoaFalecida"];
    db.run("update tbgPessoaFisica set dtNascimento = null where idPessoa = ?", deceased);
    form = &AbreOS(idOS);
    alter("revisto");
    user.expect({dialog<TfrmLocalizaCliente>([&](TfrmLocalizaCliente& finder) {
                     user.select(user.grid(finder), "idPessoa", deceased);
                     user.click(finder, "OK");
                 }),
                 dialog<TfrmSolicitaDataDeNascimento>([&](auto& ask) {
                     user.type(ask, "Digite a Data de Nascimento", "02031940");
                     user.click(ask, "OK");
                 }),
                 info("definidas automaticamente"), info("Crédito será de 100%")});
    user.clickBeside(*form, "Nome do Falecido*");
    save({info("STATUS DO CONTRATO")});
    EXPECT_FALSE(form->editando());
    EXPECT_EQ(stored().text("dsComentario"), "revisto");
    EXPECT_EQ(db.value("select dtNascimento from tbgPessoaFisica where idPessoa = ?", deceased).date(),
              QDate(1940, 3, 2));
}
