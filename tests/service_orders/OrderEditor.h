/*
 * Opens the order editor and fills in a new order page by page, as a base for tests that then save
 * or alter it. The static helpers write or read rows directly, while the others act on `form`
 * through `user`. `fillPrivateOrder` shows the order of the steps: start the record, requester,
 * deceased, death, burial; `save` is left to the test. Addresses come from the one row in
 * `street`, so requester, body and wake share a place.
 */
#pragma once

#include "registries/ufrmCadPessoaFisica.h"
#include "service_orders/contrato/ufrmLocalizaCliente.h"
#include "service_orders/ufrmCadOS.h"
#include "support/FormTest.h"

/// The order editor, and the steps by which an attendant fills in a new order.
class OrderEditor : public FormTest {
protected:
    /// Long past its waiting period and paid up, with the whole family alive.
    static constexpr int idContrato = 1;

    // Opened while the fixture is being built, so whatever a test's body stores is written after
    // the window is already open.
    TfrmCadOS& form = user.open<TfrmCadOS>("Ordens de Serviço");

    static int newPerson(const QString& name, const Value& cpf = Null)
    {
        // The person row comes first because its generated key is also the key of the
        // tbgPessoaFisica row.
        const int key = db.value("insert into tbgPessoa (nmPessoa) values (?) returning idPessoa", name).integer();
        db.run("insert into tbgPessoaFisica (idPessoa, cdCPF) values (?, ?)", key, cpf);
        return key;
    }
    static int holderOf(int contract)
    {
        return db.value("select idPessoa from cntContrato where idContrato = ?", contract).integer();
    }
    static Record newest() { return LeOS(db.value("select max(idOS) from funOS").integer()); }
    /// Keeps the notice about this month's fee away.
    static QString billedNumberOf(int contract)
    {
        // Stores an invoice for the current month, due today; in March 2030 its reference would be
        // 03/2030.
        db.run(R"(insert into cntFatura (idContrato, cdReferencia, dtVencimento, vlFatura, idTipoFatura)
                  values (?, to_char(getdate(), 'MM/YYYY'), getdate(), 50, 1))",
               contract);
        return db.value("select cdContrato from cntContrato where idContrato = ?", contract).text();
    }

    template <class Registry = TfrmCadPessoaFisica>
    Answer picks(const QString& name)
    {
        // The name is captured by value, since the handler runs when the dialog opens, after this
        // method has returned.
        return dialog<Registry>([this, name](Registry& registry) {
            // The registry may open on a new person; that edit has to be cancelled and the list
            // shown before anyone can be picked.
            if (registry.editando()) {
                user.click(registry, "Cancela");
                user.page(registry, "Lista");
            }
            user.pick(registry, "Nome", name);
        });
    }
    Answer picksMember(int idPessoa)
    {
        return dialog<TfrmLocalizaCliente>([this, idPessoa](TfrmLocalizaCliente& finder) {
            user.select(user.grid(finder), "idPessoa", idPessoa);
            user.click(finder, "OK");
        });
    }
    void beside(const QString& field, std::vector<Answer> answers)
    {
        // Queued first: the click opens the dialogs and returns only once they are answered.
        user.expect(std::move(answers));
        user.clickBeside(form, field);
    }
    void save(std::vector<Answer> answers = {})
    {
        user.expect(std::move(answers));
        user.click(form, "Grava");
    }
    void type(std::initializer_list<std::pair<const char*, QString>> fieldsAndTexts)
    {
        for (const auto& [field, text] : fieldsAndTexts)
            user.type(form, field, text);
    }
    void chooseAddress(const QString& place)
    {
        // Goes from the widest level to the narrowest, each choice made under the one above it.
        // With place "Velorio" the first round sets cmbEstadoVelorio to idEstado of `street`.
        for (const char* level : {"Estado", "Cidade", "Bairro", "Logradouro"})
            user.choose(form, QString("cmb") + level + place, street.integer(QString("id") + level));
    }

    void include()
    {
        user.click(form, "Inclui");
        user.choose(form, "Tipo de Atendimento", "Presencial");
        user.choose(form, "flNaoExibirObtuario", "Sim");
    }
    void includePrivate()
    {
        include();
        user.check(form, "OS de Associado", false);
        user.choose(form, "idTipoOS", "Particular");
    }
    void fillContacts()
    {
        chooseAddress("Solicitante");
        type({{"nnEnderecoSolicitante", "12"},
              {"dsComplementoEndereco", "CASA"},
              {"nmContato1", "ANA"},
              {"cdTelefoneContato1", "3333-0000"}});
    }
    void fillRequester()
    {
        // Both people must be stored before the registry opens, because `picks` looks them up by
        // name.
        newPerson("ZULMIRA SOLICITANTE");
        newPerson("ZENAIDE MAE");
        beside("Nome do Solicitante", {picks("ZULMIRA SOLICITANTE")});
        beside("Nome da Mãe do Solicitante", {picks("ZENAIDE MAE")});
        type({{"cdCPFSolicitante", "52998224725"},
              {"cdRGSolicitante", "123"},
              {"cdTelefoneSolicitante", "3333-1111"},
              {"cdFoneSMS", "11999990000"}});
        fillContacts();
    }
    void fillDeath()
    {
        // Dates and times are typed as bare digits, day first, so 0130 is half past one at night;
        // decimals take a comma.
        type({{"dtNascimentoFalecido", "01021950"},
              {"dtFalecimento", today().toString("ddMMyyyy")},
              {"hhFalecimento", "0130"},
              {"nnPeso", "70"},
              {"nnAltura", "1,7"},
              {"dsLocalFalecimento", "HOSPITAL"}});
        // Key 2 has to exist in all four lists.
        for (const char* list : {"idReligiao", "idProfissao", "idEstadoCivil", "idCausaMorte"})
            user.choose(form, list, 2);
        // Takes the lowest type still active, so the choice does not depend on a fixed key that
        // may be deactivated.
        user.choose(
            form, "idTipoAposentadoria",
            db.value("select min(idTipoAposentadoria) from tbgTipoAposentadoria where not flDesativado").integer());
        user.choose(form, "idEstadoCorpo", street.integer("idEstado"));
        user.choose(form, "idCidadeCorpo", street.integer("idCidade"));
    }
    void fillBurial()
    {
        chooseAddress("Velorio");
        // Burial is tomorrow and death today, so the dates stay in order whatever day the test
        // runs.
        type({{"nnEnderecoVelorio", "5"},
              {"dsComplementoVelorio", "SALA 1"},
              {"dsLocalVelorio", "CAPELA"},
              {"dtSepultamento", today().addDays(1).toString("ddMMyyyy")},
              {"hhSepultamento", "1600"}});
    }
    // Leaves the order filled in but unsaved, with each person inserted before being picked.
    void fillPrivateOrder()
    {
        includePrivate();
        fillRequester();
        newPerson("ZACARIAS FALECIDO");
        beside("Nome do Falecido*", {picks("ZACARIAS FALECIDO")});
        fillDeath();
        fillBurial();
    }

    // Sorted by key so that each run gets the same address; rows without a city are left out
    // because the city is chosen from it.
    const Record street = db.first("select * from vwEndereco where idCidade is not null order by idLogradouro");
};
