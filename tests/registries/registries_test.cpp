/*
 * Drives the registry windows as a clerk would and then checks the tables with SQL, so a test
 * covers both what the window says and what was stored. Answers to messages and dialogs are queued
 * with user.expect before the action that opens them, and the body of a queued dialog runs only
 * when that action comes. Windows used as lookups are opened through Geral.CriaFormSP or
 * EscolheAPartirDe, which give back the chosen record. Several tests slip in a write from another
 * workstation or window between reading and saving, to see that the save is refused and nothing
 * typed is lost.
 */
#include "core/forms/versoes.h"
#include "registries/ufrmCadCemiterio.h"
#include "registries/ufrmCadLogradouro.h"
#include "registries/ufrmCadMedico.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "registries/ufrmCadTipoOS.h"
#include "registries/ufrmCadastraCEP.h"
#include "registries/ufrmUltimoDesejo.h"
#include "support/FormTest.h"

namespace {

// The check digits are right: 529982247 weighted 10 down to 2 adds up to 295, which leaves 9
// modulo 11, and 11 - 9 = 2; the second digit comes to 5 in the same way. No person in the test
// data may hold this number, or the saves would be refused as duplicates.
const char* const freeCPF = "52998224725";
// Valid as well, with check digits 61, and held by no firm or partner in the data. The tests
// change the last digit to get an invalid one.
const char* const freeCNPJ = "11444777000161";

class Registries : public FormTest {
protected:
    // The tests fill this by position and expectRefusals unpacks it by position, so the order of
    // the three strings matters.
    struct Mistake {
        QString field, typed, message;
    };

    /// Each mistake alone is refused; the field then gets back what it held.
    void expectRefusals(QWidget& form, const std::vector<Mistake>& mistakes)
    {
        // The form must be in alteration or inclusion with all else valid, or another message
        // would come first. Since each save is refused, the form stays open for the next mistake.
        for (const auto& [field, typed, message] : mistakes) {
            auto& edit = user.find<LineField>(form, field);
            const QString before = edit.text();
            user.type(form, field, typed);
            user.expect({error(message)});
            user.click(form, "Grava");
            // Puts back the text exactly as the field showed it, without typing it again.
            edit.setText(before);
        }
    }

    // Adds a city or neighbourhood through the small prompt that opens from the button beside its
    // field. The prompt is queued first because the click does not return until it has been
    // answered.
    void addPlace(QWidget& form, const QString& field, const QString& prompt, const QString& name)
    {
        user.expect({dialog<TfrmSimples>([&](auto& question) {
            user.type(question, prompt, name);
            user.click(question, "OK");
        })});
        user.clickBeside(form, field);
    }

    // A person takes two rows under one key: the first procedure hands out idPessoa and the second
    // adds the row of a natural person, here with no CPF.
    static int personWithoutCPF(const QString& name)
    {
        const int key = db.call("SPItbgPessoa", {{"@nmPessoa", name}}).integer("@idPessoa");
        db.call("SPItbgPessoaFisica", {{"@idPessoa", key}});
        return key;
    }
};

} // namespace

TEST_F(Registries, PersonIsCheckedAndThenStoredWholeOrNotAtAll)
{
    // An existing person whose CPF and name are needed for the duplicate message further down.
    const Record other = db.first("select nmPessoa, cdCPF from vwPessoa where idPessoa = 30");
    auto& form = user.open<TfrmCad_SP>("Pessoas Físicas");
    user.click(form, "Inclui");
    // Typed in lower case with spaces around it; the row must hold ZULEICA D'ÁVILA, trimmed and in
    // capitals.
    user.type(form, "Nome", " zuleica d'Ávila ");
    user.type(form, "CPF", freeCPF);
    user.type(form, "Nascimento", "05031940");
    user.type(form, "E-mail", "zuleica@example.com");
    user.choose(form, "Religião", "CATÓLICA");
    const QString tomorrow = today().addDays(1).toString("ddMMyyyy");
    // The dates are day, month, year: 30021940 is the 30th of February, and 04031940 is a death
    // one day before the birth typed above. The time of death is refused because no date of death
    // goes with it.
    expectRefusals(form, {{"Nome", "  ", "Informe o nome"},
                          {"CPF", "52998224726", "CPF inválido"},
                          {"CPF", "529982", "CPF inválido"},
                          {"CPF", other.text("cdCPF"), "já está cadastrado para " + other.text("nmPessoa")},
                          {"Nascimento", "30021940", "Data inválida"},
                          {"Nascimento", tomorrow, "não pode estar no futuro"},
                          {"Falecimento", tomorrow, "não pode estar no futuro"},
                          {"Falecimento", "04031940", "posterior ao falecimento"},
                          {"Hora", "1030", "Informe a data do falecimento"},
                          {"Celular (SMS)", "8599", "celular completo"},
                          {"E-mail", "zuleica@", "E-mail inválido"}});

    // Breaks the save at the second of the person's two rows. The count of 0 then shows that the
    // first row did not stay behind on its own.
    failStatementWith("SPItbgPessoaFisica");
    user.expect({error("Aconteceu um erro ao tentar gravar")});
    user.click(form, "Grava");
    // The wildcard stands for the apostrophe and the accented letter.
    EXPECT_EQ(count("tbgPessoa where nmPessoa like 'ZULEICA D%VILA'"), 0);

    // The same form saves at the second attempt, so the failure cost the clerk nothing that was
    // typed. What was left blank is stored as null, not as false or zero.
    user.click(form, "Grava");
    EXPECT_EQ(count(R"(tbgPessoa join tbgPessoaFisica using (idPessoa)
                       where nmPessoa = 'ZULEICA D''ÁVILA' and flPessoaFisica and cdCPF = ? and idReligiao = 2
                         and dtNascimento = '1940-03-05' and flAposentado is null and idProfissao is null)",
                    freeCPF),
              1);

    user.expect({yes("Deseja realmente excluir")});
    user.click(form, "Exclui");
    EXPECT_EQ(count("tbgPessoa where nmPessoa like 'ZULEICA D%VILA'"), 0);
}

TEST_F(Registries, SocialNameIsShownAndFoundButLeavesTheRegisteredNameAlone)
{
    db.run("update tbgPessoa set nmPessoa = 'JOÃO XIMENDES', dsNomeSocial = 'JOANA XIMBÉ' where idPessoa = 30");
    db.run("update tbgPessoaFisica set cdCPF = ? where idPessoa = 30", freeCPF);
    auto& form = user.open<TfrmCad_SP>("Pessoas Físicas");
    // One person is found by a piece of the registered name, by the social name and by an
    // unfinished CPF with its dots. Each time the list shows the social name in nmPessoa.
    for (const auto& [option, typed] : {std::pair{"Nome", "ão ximend"}, {"Nome", "ximbé"}, {"CPF", "529.982.24"}}) {
        user.search(form, option, typed);
        EXPECT_EQ(form.QRY().text("nmPessoa"), "JOANA XIMBÉ") << typed;
    }
    // The form now holds the social name where the registered one belongs, so a save that wrote
    // nmPessoa back would lose JOÃO XIMENDES. The weight must also survive an alteration that does
    // not touch it.
    user.click(form, "Altera");
    user.type(form, "Apelido", "jô");
    user.click(form, "Grava");
    EXPECT_EQ(count("tbgPessoa join tbgPessoaFisica using (idPessoa) where nmPessoa = 'JOÃO XIMENDES' "
                    "and dsApelido = 'JÔ' and nnPeso is not null"),
              1);
}

TEST_F(Registries, LockedIdentityIsNeitherCheckedNorWritten)
{
    // The stored CPF is invalid on purpose: if the save checked locked fields, it would be
    // refused.
    db.run("update tbgPessoaFisica set cdCPF = '123', dtFalecimento = getdate() where idPessoa = 30");
    // Casting the whole row to text lets a single comparison cover four columns, nulls included.
    const Sql identity("select (nmPessoa, cdCPF, cdRG, dtFalecimento)::text from vwPessoa where idPessoa = 30");
    const Value before = db.value(identity);
    TfrmCadPessoaFisica form;
    form.travaIdentificacao();
    // The body uses the form created above, not its own argument: it is that same form which
    // EscolheAPartirDe opens below.
    user.expect({dialog<TfrmCadPessoaFisica>([&](auto&) {
        user.click(form, "Altera");
        for (const char* locked : {"Nome", "CPF", "RG", "Falecimento", "Hora"})
            EXPECT_FALSE(user.canUse(form, locked)) << locked;
        user.type(form, "Telefones", "3222-1100");
        user.click(form, "Grava");
    })});
    // This call opens the dialog queued above. No OK is clicked after the save, and the person
    // just saved is still what comes back.
    EXPECT_EQ(form.EscolheAPartirDe(30).text("cdTelefones"), "3222-1100");
    EXPECT_EQ(db.value(identity), before);
}

TEST_F(Registries, MandatoryCPFIsAskedOfWhoeverIsChosen)
{
    const int key = personWithoutCPF("SEM DOCUMENTO");
    TfrmCadPessoaFisica form;
    form.flCPFObrigatorio = true;
    user.expect({dialog<TfrmCadPessoaFisica>([&](auto&) {
        // A person without a CPF can neither be chosen nor saved while the flag is set; giving the
        // CPF clears both.
        user.expect({error("não tem um CPF válido")});
        user.click(form, "OK");
        user.click(form, "Altera");
        user.expect({error("Informe o CPF.")});
        user.click(form, "Grava");
        user.type(form, "CPF", freeCPF);
        user.click(form, "Grava");
    })});
    EXPECT_EQ(form.EscolheAPartirDe(key).text("cdCPF_Formatado"), "529.982.247-25");
    // The chosen key is also left in Geral.Coringa as text, where other code can pick it up.
    EXPECT_EQ(Geral.Coringa, QString::number(key));
}

TEST_F(Registries, LastWishesAreRecordedChangedAndWithdrawn)
{
    const int key = personWithoutCPF("PREVIDENTE");
    auto& form = user.open<TfrmCad_SP>("Pessoas Físicas");
    form.Localiza(key);
    // Opens the wishes of the person the form stands on, types the music and saves. The answers
    // are queued inside the dialog, just before the save that asks for them.
    const auto wish = [&](const QString& music, std::vector<Answer> answers = {}) {
        user.expect({dialog<TfrmUltimoDesejo>([&](auto& wishes) {
            user.type(wishes, "Música", music);
            user.expect(answers);
            user.click(wishes, "Gravar");
        })});
        user.click(form, "Últimos Desejos");
    };
    wish("Asa Branca");
    // Written without the dialog's knowledge, so the next save shows whether a wish other than the
    // music is kept.
    db.run("update tbgUltimoDesejo set nmPessoaAvisada = 'Filha' where idPessoa = ?", key);
    wish("Carinhoso");
    EXPECT_EQ(count("tbgUltimoDesejo where dsMusica = 'Carinhoso' and nmPessoaAvisada = 'Filha' "
                    "and dtRegistro is not null"),
              1);
    // Clearing the music and confirming removes the whole row, although nmPessoaAvisada was still
    // filled in.
    wish("", {yes("Deseja apagar")});
    EXPECT_EQ(count("tbgUltimoDesejo where idPessoa = ?", key), 0);
}

// Two workstations have the same person's last wishes open: the second to save does not write back what it read over
// the first one's, and keeps what was typed.
TEST_F(Registries, LastWishesAreNotWrittenOverWhatAnotherWorkstationSaved)
{
    const int key = personWithoutCPF("PREVIDENTE");
    db.run("insert into tbgUltimoDesejo (idPessoa, dsMusica) values (?, 'Asa Branca')", key);
    auto& form = user.open<TfrmCad_SP>("Pessoas Físicas");
    form.Localiza(key);
    user.expect({dialog<TfrmUltimoDesejo>([&](auto& wishes) {
        user.type(wishes, "Flores", "Rosas");
        // This has to run inside the dialog, after it has read the row and before it saves; any
        // earlier and there would be no conflict to detect.
        otherWorkstation()->run("update tbgUltimoDesejo set dsMusica = 'Carinhoso' where idPessoa = ?", key);
        user.expect({error(VersoesLidas::alteradoPorOutro)});
        user.click(wishes, "Gravar");
        EXPECT_TRUE(wishes.isVisible());
        EXPECT_EQ(user.read(wishes, "Flores"), "Rosas");
        // The refused save leaves the dialog open, so it has to be closed by hand.
        wishes.reject();
    })});
    user.click(form, "Últimos Desejos");
    // The other workstation's music stands and the flowers were not stored: nothing of the refused
    // save went through.
    EXPECT_EQ(count("tbgUltimoDesejo where idPessoa = ? and dsMusica = 'Carinhoso' and dsFlores is null", key), 1);
}

TEST_F(Registries, FirmIsCheckedAndHandedBack)
{
    const QString taken = db.value("select min(cdCNPJ) from tbgPessoaJuridica").text();
    // Only queued here; the dialog runs when CriaFormSP opens it further down, and the firm it
    // saved is the record returned.
    user.expect({dialog<TfrmCadPessoaJuridica>([&](auto& form) {
        user.click(form, "Inclui");
        user.type(form, "Nome", "Padaria Sol");
        user.type(form, "Razão Social", "Sol Alimentos Ltda");
        user.type(form, "CNPJ", freeCNPJ);
        expectRefusals(form, {{"Razão Social", "", "Informe a razão social"},
                              {"CNPJ", "11444777000162", "CNPJ inválido"},
                              {"CNPJ", taken, "já está cadastrado"}});
        user.click(form, "Grava");
    })});
    const Record firm = Geral.CriaFormSP<TfrmCadPessoaJuridica>();
    EXPECT_EQ(firm.text("cdCNPJ_Formatado"), "11.444.777/0001-61");
    EXPECT_EQ(count("vwPessoa where idPessoa = ? and not flPessoaFisica and nmRazaoSocial = 'SOL ALIMENTOS LTDA'",
                    firm["idPessoa"]),
              1);
}

TEST_F(Registries, DoctorIsAPersonFoundOrIncludedFromTheLookup)
{
    const Record doctor = db.first("select idPessoa, nmPessoa from funMedico join tbgPessoa using (idPessoa)");
    user.expect({dialog<TfrmCadMedico>([&](auto& form) {
        user.click(form, "Inclui");
        user.expect({dialog<TfrmCadPessoaFisica>([&](auto& people) {
            // Searches by the name from its third letter on, in lower case. Others may match too,
            // so the row is then selected by its key.
            user.search(people, "Nome", doctor.text("nmPessoa").mid(2).toLower());
            user.select(user.grid(people), "idPessoa", doctor["idPessoa"]);
            user.click(people, "OK");
        })});
        user.clickBeside(form, "Pessoa");
        // The lookup lets an existing doctor be chosen; it is the save that refuses. The form
        // stays open, so the second lookup can replace the person with a new one.
        user.expect({error("já está cadastrada como médico")});
        user.click(form, "Grava");

        user.expect({dialog<TfrmCadPessoaFisica>([&](auto& people) {
            user.click(people, "Inclui");
            user.type(people, "Nome", "Hipócrates de Cós");
            user.click(people, "Grava");
        })});
        user.clickBeside(form, "Pessoa");
        user.click(form, "Grava");
    })});
    EXPECT_EQ(Geral.CriaFormSP<TfrmCadMedico>().text("nmPessoa"), "HIPÓCRATES DE CÓS");
    // Geral.Coringa holds the new doctor's key only after the call above, so the two checks cannot
    // change places.
    EXPECT_EQ(count("funMedico where idPessoa = ?", Geral.Coringa.toInt()), 1);
}

TEST_F(Registries, PartnerTakesAStreetIncludedWithItsNeighbourhoodAndCity)
{
    auto& form = user.open<TfrmCad_SP>("Parceiros");
    user.click(form, "Inclui");
    user.type(form, "Nome", "Coroas do Norte");
    user.type(form, "CNPJ", freeCNPJ);
    // The street is included from within the partner's form, and its places from within the
    // street's. The state is chosen before the city, and the city is added before the
    // neighbourhood.
    user.expect({dialog<TfrmCadLogradouro>([&](auto& streets) {
        user.click(streets, "Inclui");
        user.type(streets, "Logradouro", "Rua do Seringal");
        user.choose(streets, "UF", "AC");
        addPlace(streets, "Cidade", "Nome da cidade", "Xapuri");
        user.expect({error("Escolha o bairro.")});
        user.click(streets, "Grava");
        addPlace(streets, "Bairro", "Nome do bairro", " Sibéria ");
        expectRefusals(streets, {{"CEP", "6993", "CEP incompleto"}});
        user.click(streets, "Grava");
    })});
    user.clickBeside(form, "Logradouro");
    // The field shows the street, neighbourhood, city and state as one text, with the spaces typed
    // around Sibéria gone.
    EXPECT_EQ(user.read(form, "Logradouro"), "RUA DO SERINGAL, SIBÉRIA, XAPURI - AC");

    // The number already in use is taken from the partners' own table, since that is where this
    // form looks for duplicates.
    expectRefusals(form, {{"CNPJ", db.value("select min(cdCNPJ) from funEmpresaParceira").text(), "já está cadastrado"},
                          {"E-mail", "coroas", "E-mail inválido"}});
    user.click(form, "Grava");
    // The join to the address proves that the partner points at the street just included.
    EXPECT_EQ(count("funEmpresaParceira join vwEndereco using (idLogradouro) where cdCNPJ = ? and nmCidade = 'XAPURI'",
                    freeCNPJ),
              1);
}

TEST_F(Registries, StreetsAndTheirPlacesAreNotRepeated)
{
    // State 12 is the one the form lists as AC. The city is stored as Feijó, with its accent.
    db.call("SPItbgLogradouro",
            {{"@nmLogradouro", "RUA UM"}, {"@idEstado", 12}, {"@nmCidade", "Feijó"}, {"@nmBairro", "Centro"}});
    auto& form = user.open<TfrmCad_SP>("Logradouros");
    user.click(form, "Inclui");
    user.type(form, "Logradouro", "Rua Um");
    user.choose(form, "UF", "AC");
    // Typed without accent or capital, the name must lead to the existing city instead of adding a
    // second one; the count at the end confirms it.
    addPlace(form, "Cidade", "Nome da cidade", "feijo");
    user.choose(form, "Bairro", "Centro");
    user.expect({error("já está cadastrado neste bairro")});
    user.click(form, "Grava");
    // The same street name in the same neighbourhood is accepted once it has a postal code of its
    // own.
    user.type(form, "CEP", "69960000");
    user.click(form, "Grava");

    user.search(form, "CEP", "69960000");
    user.click(form, "Altera");
    addPlace(form, "Bairro", "Nome do bairro", "Porto");
    user.click(form, "Grava");
    const Record street = form.QRY();
    // The added neighbourhood is stored in capitals, while the city keeps the spelling it had.
    EXPECT_EQ(street.text("Bairro") + street.text("Cidade") + street.text("UF"), "PORTOFeijóAC");
    EXPECT_EQ(count("tbgCidade where idEstado = 12"), 1);
}

TEST_F(Registries, PostalCodeIsStoredOnlyWhenCompleteAndConfirmed)
{
    const int street = db.value("select min(idLogradouro) from tbgLogradouro").integer();
    // Cancelar must come first, because OK leaves the code stored and the count of 0 could no
    // longer hold. The number serves both as the dialog's result and as the count of rows.
    for (const auto& [button, stored] : {std::pair{"Cancelar", 0}, {"OK", 1}}) {
        user.expect({dialog<TfrmCadastraCEP>([&](auto& form) {
            user.type(form, "CEP", "0131");
            user.expect({error("Informe os 8 dígitos")});
            user.click(form, "OK");
            user.type(form, "CEP", "01310100");
            user.click(form, button);
        })});
        EXPECT_EQ(TfrmCadastraCEP(street).ShowModal(), bool(stored));
        // The digits 01310100 are stored with the hyphen, as 01310-100.
        EXPECT_EQ(count("tbgLogradouro where idLogradouro = ? and cdCEP = '01310-100'", street), stored);
    }
}

// A street is being altered in its registry when another window of the same workstation gives it its postal code:
// the registry, which would write the street back without it, is refused in words that blame nobody, and the code
// stays.
TEST_F(Registries, AStreetAlteredInItsRegistryDoesNotPutBackThePostalCodeGivenInAnotherWindow)
{
    const int street = db.value("select min(idLogradouro) from tbgLogradouro").integer();
    auto& registry = Geral.CriaForm<TfrmCadLogradouro>();
    registry.Localiza(street);
    user.click(registry, "Altera");
    // Another window is opened while the registry still has its alteration unsaved; the postal
    // code is given after that.
    Geral.CriaForm<TfrmCadMedico>();
    user.expect({dialog<TfrmCadastraCEP>([&](auto& form) {
        user.type(form, "CEP", "01310100");
        user.click(form, "OK");
    })});
    EXPECT_TRUE(TfrmCadastraCEP(street).ShowModal());

    // This is a different message from the one for another workstation's change, alteradoPorOutro,
    // since here the change came from the same workstation.
    user.expect({error(VersoesLidas::alteradoEmOutraJanela)});
    user.click(registry, "Grava");
    EXPECT_TRUE(registry.editando());
    EXPECT_EQ(count("tbgLogradouro where idLogradouro = ? and cdCEP = '01310-100'", street), 1);
}

TEST_F(Registries, OrderTypeKeepsItsFractionItsBlankRangeAndItsCompanies)
{
    auto& form = user.open<TfrmCad_SP>("Tipos de OS");
    user.click(form, "Inclui");
    user.type(form, "Tipo de OS", "Associado 12,5%");
    // Typed as a percentage and stored as a fraction: 12,5 becomes 0.125.
    user.type(form, "Taxa (%)", "12,5");
    user.type(form, "qtDiasCarenciaDe", "1000");
    user.type(form, "qtDiasCarenciaAte", "99999");
    // The second limit, 999, is below the first, 1000. The range named 180 must have both ends or
    // neither, so a lone 5 is refused, and left blank it is stored as null.
    expectRefusals(form, {{"Taxa (%)", "101", "entre 0 e 100%"},
                          {"qtDiasCarenciaAte", "999", "menor que o primeiro"},
                          {"qtDiasCarencia180De", "5", "ou nenhum dos dois"}});
    user.click(form, "Grava");
    user.click(form, "Altera");
    // A new type starts with every company, so this tick takes one away; hence the count of all
    // companies less one.
    user.tick(form, "Empresas que usam este tipo", db.value("select min(nmRazaoSocial) from tbgEmpresa").text());
    user.click(form, "Grava");
    EXPECT_EQ(count("funTipoOS where prcTaxa = 0.125 and qtDiasCarenciaAte = 99999 and qtDiasCarencia180De is null"),
              1);
    EXPECT_EQ(count("funTipoOSEmpresa where idTipoOS = ?", form.ChaveID), count("tbgEmpresa") - 1);

    deny(TfrmCadTipoOS::direitoDeEditar);
    user.expect({info("Sem permissão para Alterar")});
    user.click(form, "Altera");
}

// Another workstation gives the type a third company, which leaves the type's own row as it was: the clerk who
// unticks one of the two that the type showed takes that one away, and the other's stays.
TEST_F(Registries, OrderTypeSavesOnlyTheCompaniesThatTheClerkChanged)
{
    // The company exists before the form opens, but is linked to the type only after Altera, when
    // the form has already read its ticks.
    const int third =
        db.value("insert into tbgEmpresa (nmRazaoSocial) values ('CAMPO SANTO LTDA') returning idEmpresa").integer();
    auto& form = user.open<TfrmCad_SP>("Tipos de OS");
    user.search(form, "Nome", "Particular");
    user.click(form, "Altera");
    otherWorkstation()->run("insert into funTipoOSEmpresa (idTipoOS, idEmpresa) values (?, ?)", form.ChaveID, third);
    user.tick(form, "Empresas que usam este tipo", "AURORA SERENA ASSISTÊNCIA FUNERAL LTDA");
    user.click(form, "Grava");
    // Company 2 was left alone and the third was added meanwhile. A save that rewrote the whole
    // list from the form's ticks would have dropped the third. The order inside string_agg keeps
    // the text the same at every run.
    EXPECT_EQ(db.value("select string_agg(idEmpresa::text, ' ' order by idEmpresa) from funTipoOSEmpresa "
                       "where idTipoOS = ?",
                       form.ChaveID)
                  .text(),
              QString("2 %1").arg(third));
}

// The flag made what the type's orders hold: the fee credit of their lines, the limits of their slips, and that their
// deceased is a member of their contract. It does not move under them, by the form or by any other way.
TEST_F(Registries, AnOrderTypeInUseKeepsItsMemberFlag)
{
    auto& form = user.open<TfrmCad_SP>("Tipos de OS");
    for (const char* type : {"Particular", "Associado 100%"}) {
        SCOPED_TRACE(type);
        const int key = db.value("select idTipoOS from funTipoOS where nmTipoOS = ?", type).integer();
        // The flag is read, not assumed, so each type is tried with the opposite of what it has.
        const bool member = db.value("select flAssociado from funTipoOS where idTipoOS = ?", key).flag();
        const int orders = count("funOS where idTipoOS = ?", key);
        // Without orders the change would be allowed, and the rest of the round would prove
        // nothing.
        ASSERT_GT(orders, 0);
        user.search(form, "Nome", type);
        user.click(form, "Altera");
        // The new name goes along with the forbidden flag, to show that the refusal stores neither
        // of them.
        user.type(form, "Tipo de OS", QString(type) + " (antigo)");
        user.check(form, "Associado", !member);
        user.expect({error(QString("%1 OS são deste tipo").arg(orders))});
        user.click(form, "Grava");
        EXPECT_TRUE(form.editando());
        EXPECT_EQ(count("funTipoOS where idTipoOS = ? and nmTipoOS = ? and flAssociado = ?", key, type, member), 1);

        // Calls the procedure without the form: the rule is kept in the database too, so another
        // way in meets the same refusal.
        EXPECT_THROW(db.call("SPUfunTipoOS", {{"@idTipoOS", key}, {"@nmTipoOS", type}, {"@flAssociado", !member}}),
                     ProcedureRefused);
        // The rest of it may change, and so may the flag of a type that no order has.
        user.check(form, "Associado", member);
        user.click(form, "Grava");
        EXPECT_EQ(count("funTipoOS where idTipoOS = ? and nmTipoOS = ? and flAssociado = ?", key,
                        QString(type) + " (antigo)", member),
                  1);
    }
    // With its orders moved to type 6, type 5 has none left, and the procedure that threw above
    // now accepts the flag.
    db.run("update funOS set idTipoOS = 6 where idTipoOS = 5");
    db.call("SPUfunTipoOS", {{"@idTipoOS", 5}, {"@nmTipoOS", "Particular"}, {"@flAssociado", true}});
    EXPECT_EQ(count("funTipoOS where idTipoOS = 5 and flAssociado"), 1);
}

TEST_F(Registries, LookUpTablesTakeANameOnce)
{
    // The column name is also the name by which the form's field is found, so one string serves
    // for typing and for the check.
    const struct {
        const char *menu, *column, *table;
    } cases[] = {{"Parentescos", "dsParentesco", "tbgParentesco"},
                 {"Religiões", "nmReligiao", "tbgReligiao"},
                 {"Profissões", "nmProfissao", "tbgProfissao"},
                 {"Estados Civis", "dsEstadoCivil", "tbgEstadoCivil"},
                 {"Cemitérios", "nmCemiterio", "funCemiterio"},
                 {"Causas de Morte", "dsCausaMorte", "funCausaMorte"},
                 {"Tipos de Custo com Terceiros", "dsCusto", "funCustoComTerceiros"}};
    for (const auto& [menu, column, table] : cases) {
        auto& form = user.open<TfrmCad_SP>(menu);
        // Taken in lower case from the row the form opens on, so that the duplicate check must
        // ignore case.
        const QString taken = form.QRY().text(column).toLower();
        // The row included as "novo" is the one altered next, so in both rounds the name already
        // taken belongs to another row.
        for (const auto& [action, name] : {std::pair{"Inclui", "novo"}, {"Altera", " outro nome "}}) {
            user.click(form, action);
            expectRefusals(form, {{column, " ", "Preencha o campo"}, {column, taken, "Já existe"}});
            user.type(form, column, name);
            user.click(form, "Grava");
        }
        // Table and column go in as SQL text, since PostgreSQL binds only values as parameters.
        // Exactly one row, trimmed and in capitals, must remain.
        EXPECT_EQ(count("? where ? = 'OUTRO NOME'", Sql(table), Sql(column)), 1) << menu;
    }
    // A cause included by name alone is marked as natural.
    EXPECT_EQ(count("funCausaMorte where dsCausaMorte = 'OUTRO NOME' and flNatural"), 1);
}

TEST_F(Registries, WhatOrdersRelyOnIsProtected)
{
    deny(113052258);
    auto& causes = user.open<TfrmCad_SP>("Causas de Morte");
    // Cause 10 cannot be altered. A new one can still be started, but its DPVAT field is out of
    // reach.
    causes.Localiza(10);
    user.expect({info("não pode ser alterado")});
    user.click(causes, "Altera");
    user.click(causes, "Inclui");
    EXPECT_FALSE(user.canUse(causes, "DPVAT"));

    user.expect({dialog<TfrmCadCemiterio>([&](auto& form) {
        user.select(user.grid(form), "flDesativado", true);
        user.expect({info("está desativado")});
        user.click(form, "OK");
        // The refused OK leaves the lookup open. Closing it without a choice gives an empty
        // record, which the last line tests as false.
        form.reject();
    })});
    EXPECT_FALSE(Geral.CriaFormSP<TfrmCadCemiterio>());
}

TEST_F(Registries, LargeTablesAreReadThroughIndexes)
{
    // With few rows PostgreSQL would read the whole table whatever indexes exist, so 20,000 people
    // are added. Each gets a row in both tables.
    db.run(R"(with added as (insert into tbgPessoa (nmPessoa) select md5(n::text) from generate_series(1, 20000) n
                             returning idPessoa)
              insert into tbgPessoaFisica (idPessoa) select idPessoa from added)");
    // Refreshes the statistics from which the planner chooses. PostgreSQL refuses vacuum inside a
    // transaction block, so none may be open here.
    db.run("vacuum analyze tbgPessoa, tbgPessoaFisica");
    // Returns the plan of the last statement that the action sends. The earlier observer is put
    // back before the explain, which would otherwise be recorded in place of the list's statement,
    // and before the local variable that the observer writes to goes away.
    const auto planOf = [&](const Handler& action) {
        Sql list;
        const auto watching = std::exchange(db.observer, [&](const Sql& sql) { list = sql; });
        action();
        db.observer = watching;
        return db.query("explain ?", list).texts("QUERY PLAN").join('\n');
    };

    // A pointer, because the form is created inside the watched action and is needed again
    // afterwards.
    TfrmCad_SP* form = nullptr;
    const QString opening = planOf([&] { form = &user.open<TfrmCad_SP>("Pessoas Físicas"); });
    // No sort step means that the rows already come in order from an index, instead of all being
    // read and sorted first.
    EXPECT_FALSE(opening.contains("Sort")) << opening.toStdString();
    for (const auto& [option, typed] : {std::pair{"Nome", "ximendes"}, {"CPF", freeCPF}}) {
        const QString plan = planOf([&] { user.search(*form, option, typed); });
        // The names are in lower case because PostgreSQL folds unquoted ones. The column must
        // stand in the index condition itself, not in a filter applied after the rows are read.
        EXPECT_TRUE(plan.contains(QRegularExpression("Index Cond: .*(nmpessoa|cdcpf)"))) << plan.toStdString();
        EXPECT_FALSE(plan.contains("Seq Scan")) << plan.toStdString();
    }

    user.expect({info("ao menos 3 letras")});
    // Three characters but only two letters: the space does not count towards the minimum.
    user.search(*form, "Nome", "a b");
}

// An order's save at another workstation records the death, or the requester's phones, in the person's rows while the
// person is altered here: the person's save writes neither back, and keeps what was typed.
TEST_F(Registries, PersonsSaveLeavesWhatAnotherWorkstationRecordedMeanwhile)
{
    // Each statement goes with the column it changes, one in each of the person's two tables.
    const std::vector<std::pair<const char*, const char*>> meanwhile = {
        {"update tbgPessoaFisica set dtFalecimento = '2026-12-20 04:30' where idPessoa = 30", "dtFalecimento"},
        {"update tbgPessoa set cdTelefones = '3333-9999' where idPessoa = 30", "cdTelefones"},
    };
    // The cast to text lets a date and a phone be compared alike, and Sql::name puts the column in
    // as a name, not as a quoted value.
    const auto column = [](const char* name) {
        return db.value("select ?::text from tbgPessoa join tbgPessoaFisica using (idPessoa) where idPessoa = 30",
                        Sql::name(name));
    };
    auto& form = user.open<TfrmCad_SP>("Pessoas Físicas");
    for (const auto& [statement, changed] : meanwhile) {
        SCOPED_TRACE(statement);
        // Resets the person at each round, so that the second does not start from what the first
        // recorded, and gives the name that the search relies on.
        db.run("update tbgPessoa set nmPessoa = 'JOÃO XIMENDES', cdTelefones = null where idPessoa = 30");
        db.run("update tbgPessoaFisica set dtFalecimento = null, dsApelido = null where idPessoa = 30");
        user.search(form, "Nome", "JOÃO XIMENDES");
        user.click(form, "Altera");
        user.type(form, "Apelido", "jô");
        // Comes after Altera, so the form holds the old row, and before the save that must notice
        // the difference.
        otherWorkstation()->run(statement);
        const Value recorded = column(changed);
        user.expect({error(VersoesLidas::alteradoPorOutro)});
        user.click(form, "Grava");
        EXPECT_TRUE(form.editando());
        EXPECT_EQ(user.read(form, "Apelido"), "JÔ");
        EXPECT_EQ(column(changed), recorded);
        EXPECT_TRUE(column("dsApelido").isNull());
        // Ends the alteration that the refusal left open, so that the next round can search again.
        user.click(form, "Cancela");
    }
}
