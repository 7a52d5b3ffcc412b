// The firm that tools/draw-older-firm draws. This file is no test of this release: the tool copies it into the
// release before, which held no fee credit on its lines, builds it there against that release's own test support and
// forms, and runs it on a firm of that release. It makes orders and budgets drawn at random over the shapes that firms
// make, and records, for every line, what its adding raised the fee credit by, and what removing it gives back and
// leaves to bill, each removal tried from the same state and undone. tests/system/drawn_firm_test.cpp loads the firm,
// updates it and removes the same lines through this release's forms.
//
// EXEQUOR_DRAW_SEED names the draw, EXEQUOR_DRAW_ORDERS and EXEQUOR_DRAW_BUDGETS say how many, and the firm and its
// figures are written to EXEQUOR_DRAW_OUTPUT.
#include "service_orders/area.h"
#include "service_orders/budget/ufrmCadOrcamento.h"
#include "service_orders/components/ufrmEscolherComponente.h"
#include "service_orders/contrato/ufrmLocalizaCliente.h"
#include "service_orders/finders/ufrmLocalizaContrato.h"
#include "service_orders/ufrmCadOS.h"
#include "support/FormTest.h"

#include <random>

namespace {

using Chooser = TfrmEscolherComponente;

const TestedArea orders(serviceOrdersArea);

enum : int {
    plano = 9001,
    taxaDeTanatopraxia = 9002,
    taxaDeCremacao = 9006,
    tanatopraxia = 9003,
    reconstituicao = 9004,
    urna = 9005,
    cremacao = 9007,
    /// Comes with a joined second line, the facial work.
    urnaImperial = 9008,
    naturalDeath = 1,
    accident = 6,
};

/// Every moment of the draw: orders and budgets from this day on, their lines over the following days, and the
/// removals tried on the day on which the firm is taken to the next release.
const QDateTime firstDay(QDate(2027, 1, 4), QTime(8, 0));
const QDateTime updateDay(QDate(2027, 3, 15), QTime(9, 0));

/// The seed of one draw, and what it does with it.
class Draw {
public:
    Draw(int seed, int index) : name(QString("%1-%2").arg(seed).arg(index)), random(seeded(seed, index)) {}

    int between(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class T>
    T oneOf(std::initializer_list<T> items)
    {
        return *(items.begin() + between(0, int(items.size()) - 1));
    }

    const QString name;

private:
    static std::mt19937 seeded(int seed, int index)
    {
        std::seed_seq sequence{seed, index};
        return std::mt19937(sequence);
    }

    std::mt19937 random;
};

/// A member of a drawn contract.
struct Member {
    int idPessoa = 0;
    bool titular = false;
};

/// A contract of its own for each draw, as the group's contract system writes them, with fees of its own, so that a
/// fee's grant changed for one draw changes no other.
struct DrawnContract {
    int idContrato = 0, cdContrato = 0, feeEmbalming = 0, feeCremation = 0;
    std::vector<Member> members;
};

QDateTime at(const QDateTime& day, int hour, int minute = 0)
{
    return QDateTime(day.date(), QTime(hour, minute));
}

Decimal money(const Value& value)
{
    return value.isNull() ? Decimal(0) : value.decimal();
}

/// As the database writes money.
QString text(Decimal amount)
{
    return db.value("select round(?::numeric, 2)::text", amount).text();
}

class DrawnFirm : public FormTest {
protected:
    DrawnFirm()
    {
        // What an order or a budget says as it goes, which has no bearing on the figures.
        user.otherwise = [](QDialog& window) {
            auto* box = qobject_cast<QMessageBox*>(&window);
            if (box && box->icon() == QMessageBox::Information) {
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
                return;
            }
            ADD_FAILURE() << "Not expected: " << window.windowTitle().toStdString() << " "
                          << (box ? box->text().toStdString() : std::string());
            window.reject();
        };
    }

    // Contracts ------------------------------------------------------------------------------------------------------

    int person(const QString& name, QDate birth)
    {
        const int key = db.value("insert into tbgPessoa (nmPessoa) values (?) returning idPessoa", name).integer();
        db.run("insert into tbgPessoaFisica (idPessoa, dtNascimento) values (?, ?)", key, birth);
        return key;
    }

    /// A fee of its own, as the catalogue's embalming or cremation fee: the same grants, and the same services.
    int feeLike(int model)
    {
        const int fee = db.value(R"(
            insert into cntServico (dsServico, vlServico, flAtivo, flTaxaDoExequor, vlCreditoTaxaDoExequor)
            select dsServico, vlServico, true, true, vlCreditoTaxaDoExequor from cntServico where idServico = ?
            returning idServico)",
                                 model)
                            .integer();
        db.run("insert into funServicoTipoOS (idServico, idTipoOS, vlCredito) "
               "select ?, idTipoOS, vlCredito from funServicoTipoOS where idServico = ? order by idServicoTipoOS",
               fee, model);
        db.run("insert into cntServicoTaxaDoExequor (idServicoTaxa, idServico) "
               "select ?, idServico from cntServicoTaxaDoExequor where idServicoTaxa = ? order by 1",
               fee, model);
        return fee;
    }

    /// The contract's service, joined so many days before the day, its waiting period ending three months later.
    int joins(const DrawnContract& contract, int service, QDate day, int daysBefore)
    {
        const QDate joined = day.addDays(-daysBefore);
        return db
            .value("insert into cntServicoContrato (idContrato, idServico, dtAdesao, dtCarencia) values (?, ?, ?, ?) "
                   "returning idServicoContrato",
                   contract.idContrato, service, joined, joined.addMonths(3))
            .integer();
    }

    /// A member's adhesion to a service of the contract: its own waiting period, or excluded, or none.
    void adheres(Draw& draw, int idServicoContrato, const Member& member)
    {
        if (!member.titular && draw.chance(10))
            return;
        db.run(R"(
            insert into cntAdesoesServicoCliente (idContrato, idServicoContrato, idPessoa, dtCarencia, flExcluido)
            select idContrato, idServicoContrato, ?, dtCarencia + make_interval(days => ?), ?
            from cntServicoContrato where idServicoContrato = ?)",
               member.idPessoa, member.titular ? 0 : draw.between(0, 40), !member.titular && draw.chance(15),
               idServicoContrato);
    }

    /// A holder and up to two dependants, the plan, and the fees joined early or late before the day.
    DrawnContract contract(Draw& draw, QDate day, int embalmingDays, int cremationDays, int dependants)
    {
        DrawnContract drawn;
        drawn.cdContrato = 80000 + count("cntContrato");
        const int holder = person("TITULAR " + draw.name, QDate(1940 + draw.between(0, 40), 3, 10));
        const QDate joined = day.addDays(-draw.between(200, 900));
        drawn.idContrato = db.value(R"(
                insert into cntContrato (cdContrato, idPessoa, idFilial, dtAdesao, dtCarencia, idLogradouroReside,
                                         nnEnderecoReside, idStatusAdimplencia, idStatusAdimplenciaComercial)
                values (?, ?, 1, ?, ?, (select min(idLogradouro) from tbgLogradouro), '100',
                        (select min(idStatusAdimplencia) from cntStatusAdimplencia),
                        (select min(idStatusAdimplencia) from comStatusAdimplencia))
                returning idContrato)",
                                    drawn.cdContrato, holder, joined, joined.addMonths(3))
                               .integer();
        drawn.members.push_back({holder, true});
        for (int n = 1; n <= dependants; ++n) {
            const int dependant =
                person(QString("DEPENDENTE %1 %2").arg(n).arg(draw.name), QDate(1945 + draw.between(0, 60), 7, 20));
            db.run("insert into cntDependente (idContrato, idPessoa, sqDependente, dtInclusao, dtCarencia) "
                   "values (?, ?, ?, ?, ?)",
                   drawn.idContrato, dependant, n, joined, joined.addMonths(3));
            drawn.members.push_back({dependant, false});
        }
        const int plan = joins(drawn, plano, day, day.daysTo(joined) * -1);
        for (const Member& member : drawn.members)
            db.run("insert into cntAdesoesServicoCliente (idContrato, idServicoContrato, idPessoa, dtCarencia) "
                   "values (?, ?, ?, ?)",
                   drawn.idContrato, plan, member.idPessoa, joined.addMonths(3));
        const auto fee = [&](int model, int days, int& key) {
            if (days < 0)
                return;
            key = feeLike(model);
            const int joinedFee = joins(drawn, key, day, days);
            for (const Member& member : drawn.members)
                adheres(draw, joinedFee, member);
        };
        fee(taxaDeTanatopraxia, embalmingDays, drawn.feeEmbalming);
        fee(taxaDeCremacao, cremationDays, drawn.feeCremation);
        return drawn;
    }

    // Figures --------------------------------------------------------------------------------------------------------

    Decimal orderFee(int idOS)
    {
        return money(db.value("select vlCreditoTaxaDoExequor from funOS where idOS = ?", idOS));
    }
    Decimal budgetFee(int id)
    {
        return money(db.value("select vlCreditoTaxaDoExequor from funOrcamento where idOrcamento = ?", id));
    }
    QString orderBills(int idOS)
    {
        return db
            .value(R"(
            select ((select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0) from funComponenteOs
                    where idOS = O.idOS) - vlCredito - vlCreditoTaxaDoExequor - vlDesconto)::numeric(14, 2)::text
            from funOS O where idOS = ?)",
                   idOS)
            .text();
    }
    QString budgetBills(int id)
    {
        return db
            .value(R"(
            select ((select coalesce(sum(qtComponente * vlComponente - vlDesconto), 0) from funComponenteOrcamento
                    where idOrcamento = B.idOrcamento) - vlCredito - vlCreditoTaxaDoExequor)::numeric(14, 2)::text
            from funOrcamento B where idOrcamento = ?)",
                   id)
            .text();
    }

    /// What each line raised as it came in, and the shapes that it went through, by its key.
    struct Line {
        QString kind;
        int owner = 0;
        Decimal raised;
        QStringList shapes;
    };
    std::map<int, Line> orderLines, budgetLines;
    /// Each drawn order and budget, with its draw and its shapes.
    struct Owner {
        QString draw;
        QStringList shapes;
    };
    std::map<int, Owner> orders, budgets;

    // Lines ----------------------------------------------------------------------------------------------------------

    Answer chooses(int component, std::function<void()> before = {})
    {
        return dialog<Chooser>([this, component, before](Chooser& chooser) {
            if (before)
                before();
            user.choose(chooser, "cmbComponente", component);
            if (user.canUse(chooser, "cmbUsuario"))
                user.choose(chooser, "cmbUsuario", 1);
            user.click(chooser, "OK");
        });
    }

    /// Adds the component through the page, and for the one that has a second, that joined second line too; gives
    /// the new lines' keys with what each raised.
    std::vector<std::pair<int, Decimal>> include(QWidget& page, int component, const std::function<Decimal()>& fee,
                                                 const char* table, const char* key, const char* owner, int id)
    {
        const auto newest = [&] {
            return db
                .value("select coalesce(max(?), 0) from ? where ? = ?", Sql::name(key), Sql::name(table),
                       Sql::name(owner), id)
                .integer();
        };
        const Decimal before = fee();
        Decimal between = before;
        int first = 0;
        std::vector<Answer> answers{chooses(component)};
        if (component == urnaImperial)
            answers.push_back(chooses(reconstituicao, [&] {
                between = fee();
                first = newest();
            }));
        user.expect(std::move(answers));
        user.click(page, "Incluir Comp.");
        const Decimal after = fee();
        if (component != urnaImperial)
            return {{newest(), after - before}};
        return {{first, between - before}, {newest(), after - between}};
    }

    void remove(QWidget& page, const char* key, int line)
    {
        user.select(user.grid(page, "lsvComponentes"), key, line);
        user.expect({yes("Deseja realmente excluir este serviço?")});
        user.click(page, "Excluir Comp.");
    }

    // Orders ---------------------------------------------------------------------------------------------------------

    /// An open order's own row, written as this release's tests of the order's pages write a stored order; its
    /// lines come through the pages. Making it private and back changes its type and contract in the same way, and
    /// keeps its fee credit, as this release's save of the order did.
    int newOrder(const DrawnContract& contract, const Member& deceased, int idTipoOS, bool natural, Decimal credit)
    {
        return db
            .value(R"(
            insert into funOS (idTipoOS, idFilialCadastro, idFilialDestino, idUsuarioCadastro, idContrato, idServico,
                               flTitularFalecido, idPessoaSolicitante, idPessoaFalecida, idCausaMorte, vlCredito)
            values (?, 1, 1, 1, ?, ?, ?, ?, ?, ?, ?)
            returning idOS)",
                   idTipoOS, contract.idContrato, plano, deceased.titular, contract.members.front().idPessoa,
                   deceased.idPessoa, natural ? naturalDeath : accident, credit)
            .integer();
    }

    /// The order's lines over several days, each through the components page of the order editor, with the order
    /// made private and back, and joined pairs whose first is swapped or removed.
    void drawOrder(Draw& draw)
    {
        const QDateTime day = at(firstDay.addDays(draw.between(0, 50)), draw.between(8, 17), draw.between(0, 59));
        setClock(day);
        DrawnContract drawn = contract(draw, day.date(), draw.between(10, 120),
                                       draw.chance(70) ? draw.between(10, 130) : -1, draw.between(0, 2));
        const Member deceased = drawn.members[draw.between(0, int(drawn.members.size()) - 1)];
        const bool natural = draw.chance(80);
        const int type = draw.oneOf({1, 2, 3, 4, 6, 6});
        const int idOS = newOrder(drawn, deceased, type, natural, Decimal(draw.between(0, 15) * 100));
        Owner& owner = orders[idOS];
        owner.draw = draw.name;
        owner.shapes << (deceased.titular ? "holder" : "dependant") << (natural ? "natural" : "accident");

        bool isPrivate = false;
        int offset = 0;
        const int lines = draw.between(1, 5);
        for (int n = 0; n < lines; ++n) {
            QStringList shapes;
            if (n > 0 && draw.chance(40)) {
                offset += draw.between(1, 3);
                shapes << "later-day";
            }
            setClock(at(day.addDays(offset), draw.between(8, 18), draw.between(0, 59)));
            if (!isPrivate && n > 0 && draw.chance(12)) {
                db.run("update funOS set idTipoOS = 5, idContrato = null, idServico = null where idOS = ?", idOS);
                isPrivate = true;
                owner.shapes << "made-private";
            } else if (isPrivate && draw.chance(60)) {
                db.run("update funOS set idTipoOS = ?, idContrato = ?, idServico = ? where idOS = ?", type,
                       drawn.idContrato, plano, idOS);
                isPrivate = false;
                owner.shapes << "member-again";
            }
            if (isPrivate)
                shapes << "added-private";
            TfrmCadOS& form = AbreOS(idOS);
            user.page(form, "Dados");
            QWidget& page = user.page(form, "Componentes");
            const int component = draw.oneOf(
                {tanatopraxia, tanatopraxia, reconstituicao, cremacao, cremacao, urna, urnaImperial, urnaImperial});
            const auto added = include(
                page, component, [&] { return orderFee(idOS); }, "funComponenteOs", "idComponenteOS", "idOS", idOS);
            for (std::size_t k = 0; k < added.size(); ++k)
                orderLines[added[k].first] = {"OS", idOS, added[k].second, shapes + QStringList(k ? "joined" : "")};
            if (component == urnaImperial && added.size() == 2 && draw.chance(40)) {
                // The joined pair's first goes, or gives way to another urn.
                remove(page, "idComponenteOS", added[0].first);
                orderLines.erase(added[0].first);
                orderLines[added[1].first].shapes << "first-removed";
                if (draw.chance(50)) {
                    for (const auto& [key, raised] : include(
                             page, urna, [&] { return orderFee(idOS); }, "funComponenteOs", "idComponenteOS", "idOS",
                             idOS))
                        orderLines[key] = {"OS", idOS, raised, shapes + QStringList("first-swapped")};
                }
            }
            form.done(QDialog::Rejected);
        }
        if (isPrivate && draw.chance(50))
            owner.shapes << "private-at-update";
        else if (isPrivate)
            db.run("update funOS set idTipoOS = ?, idContrato = ?, idServico = ? where idOS = ?", type,
                   drawn.idContrato, plano, idOS);
        changeFees(draw, drawn, owner);
    }

    /// Between the order or budget and the update, a fee's grants are raised, lowered or withdrawn from sale.
    void changeFees(Draw& draw, const DrawnContract& drawn, Owner& owner)
    {
        for (const int fee : {drawn.feeEmbalming, drawn.feeCremation}) {
            if (fee == 0)
                continue;
            switch (draw.between(1, 20)) {
            case 1:
                db.run("update funServicoTipoOS set vlCredito = vlCredito * 1.2 where idServico = ?", fee);
                owner.shapes << "grant-raised";
                break;
            case 2:
                db.run("update funServicoTipoOS set vlCredito = vlCredito * 0.5 where idServico = ?", fee);
                owner.shapes << "grant-lowered";
                break;
            case 3:
                db.run("update cntServico set flAtivo = false, vlCreditoTaxaDoExequor = vlCreditoTaxaDoExequor * 0.5 "
                       "where idServico = ?",
                       fee);
                owner.shapes << "fee-withdrawn";
                break;
            case 4:
                db.run("delete from funServicoTipoOS where idServico = ?", fee);
                owner.shapes << "grants-withdrawn";
                break;
            }
        }
    }

    // Budgets --------------------------------------------------------------------------------------------------------

    Answer picksContract(int cdContrato)
    {
        return dialog<TfrmLocalizaContrato>([this, cdContrato](TfrmLocalizaContrato& finder) {
            user.choose(finder, "cmbLocalizaPor", "Contrato");
            user.type(finder, "edtLocaliza", QString::number(cdContrato));
            user.press(user.find<QLineEdit>(finder, "edtLocaliza"), Qt::Key_Return);
            user.doubleClick(user.grid(finder));
        });
    }
    Answer picksMember(int idPessoa)
    {
        return dialog<TfrmLocalizaCliente>([this, idPessoa](TfrmLocalizaCliente& finder) {
            user.select(user.grid(finder), "idPessoa", idPessoa);
            user.click(finder, "OK");
        });
    }

    /// A new budget of the contract's member, saved as the window works it out, and its key.
    int newBudget(TfrmCadOrcamento& form, int cdContrato, int deceased)
    {
        user.click(form, "Inclui");
        user.expect({picksContract(cdContrato)});
        user.clickBeside(form, "Contrato");
        user.expect({picksMember(deceased)});
        user.clickBeside(form, "Nome do Falecido");
        user.click(form, "Grava");
        return db.value("select max(idOrcamento) from funOrcamento where idFalecido = ?", deceased).integer();
    }

    /// A budget of the holder or a dependant, its lines over several days, some after it was shown again.
    void drawBudget(Draw& draw)
    {
        const QDateTime day = at(firstDay.addDays(draw.between(0, 50)), draw.between(8, 17), draw.between(0, 59));
        setClock(day);
        DrawnContract drawn = contract(draw, day.date(), draw.between(10, 120),
                                       draw.chance(70) ? draw.between(10, 130) : -1, draw.between(0, 2));
        const Member deceased = drawn.members[draw.between(0, int(drawn.members.size()) - 1)];
        auto& form = user.openHidden<TfrmCadOrcamento>("Orçamento para Serviço - O.S");
        const int id = newBudget(form, drawn.cdContrato, deceased.idPessoa);
        Owner& owner = budgets[id];
        owner.draw = draw.name;
        owner.shapes << (deceased.titular ? "holder" : "dependant");

        int offset = 0;
        bool shownAgain = false;
        const int lines = draw.between(1, 4);
        for (int n = 0; n < lines; ++n) {
            QStringList shapes;
            if (n > 0 && draw.chance(40)) {
                offset += draw.between(1, 3);
                shapes << "later-day";
            }
            setClock(at(day.addDays(offset), draw.between(8, 18), draw.between(0, 59)));
            if (n > 0 && draw.chance(20)) {
                form.Localiza(id);
                shownAgain = true;
            }
            if (shownAgain)
                shapes << "shown-again";
            QWidget& page = user.page(form, "Componentes");
            const int component = draw.oneOf({tanatopraxia, reconstituicao, cremacao, urna, urnaImperial});
            for (const auto& [key, raised] : include(
                     page, component, [&] { return budgetFee(id); }, "funComponenteOrcamento", "idComponenteOrcamento",
                     "idOrcamento", id))
                budgetLines[key] = {"orçamento", id, raised, shapes};
        }
        form.done(QDialog::Rejected);
        changeFees(draw, drawn, owner);
    }

    /// A dependant who joined with the contract, and each of its services, with the contract's waiting period.
    int dependantOf(const DrawnContract& drawn, const Draw& draw)
    {
        const int dependant = person("DEPENDENTE 1 " + draw.name, QDate(1950, 7, 20));
        db.run("insert into cntDependente (idContrato, idPessoa, sqDependente, dtInclusao, dtCarencia) "
               "select idContrato, ?, 1, dtAdesao, dtCarencia from cntContrato where idContrato = ?",
               dependant, drawn.idContrato);
        db.run(R"(
            insert into cntAdesoesServicoCliente (idContrato, idServicoContrato, idPessoa, dtCarencia)
            select idContrato, idServicoContrato, ?, dtCarencia from cntServicoContrato where idContrato = ?)",
               dependant, drawn.idContrato);
        return dependant;
    }

    // The two shapes that lists by hand missed ---------------------------------------------------------------------

    /// A dependant's order opened on the 24th with an embalming, and on the 26th a facial work and a cremation, the
    /// embalming fee's band having moved between the two days.
    void laterDayAcrossABand()
    {
        Draw draw(0, 1);
        const QDateTime day(QDate(2027, 1, 24), QTime(10, 0));
        setClock(day);
        DrawnContract drawn = contract(draw, day.date(), 70, 120, 0);
        const int dependant = dependantOf(drawn, draw);
        const int idOS = newOrder(drawn, {dependant, false}, 3, true, Decimal(0));
        orders[idOS] = {draw.name, {"dependant", "natural", "later-day-across-a-band"}};
        const auto add = [&](int component, QDateTime moment, const QStringList& shapes) {
            setClock(moment);
            TfrmCadOS& form = AbreOS(idOS);
            user.page(form, "Dados");
            QWidget& page = user.page(form, "Componentes");
            for (const auto& [key, raised] : include(
                     page, component, [&] { return orderFee(idOS); }, "funComponenteOs", "idComponenteOS", "idOS",
                     idOS))
                orderLines[key] = {"OS", idOS, raised, shapes};
            form.done(QDialog::Rejected);
        };
        add(tanatopraxia, day, {});
        add(reconstituicao, day.addDays(2), {"later-day"});
        add(cremacao, day.addDays(2).addSecs(600), {"later-day"});
    }

    /// A holder's budget whose cremation fee was withdrawn from sale after it, and a dependant's budget under the
    /// same fees, whose embalming raised nothing.
    void feeWithdrawnAfterTheBudget()
    {
        Draw draw(0, 2);
        const QDateTime day(QDate(2027, 2, 1), QTime(10, 0));
        setClock(day);
        DrawnContract drawn = contract(draw, day.date(), 200, 200, 0);
        const int dependant = dependantOf(drawn, draw);
        auto& form = user.openHidden<TfrmCadOrcamento>("Orçamento para Serviço - O.S");
        for (const int deceased : {drawn.members.front().idPessoa, dependant}) {
            const int id = newBudget(form, drawn.cdContrato, deceased);
            budgets[id] = {draw.name, {deceased == dependant ? "dependant" : "holder", "fee-withdrawn-after"}};
            QWidget& page = user.page(form, "Componentes");
            for (const int component : {tanatopraxia, urna})
                for (const auto& [key, raised] : include(
                         page, component, [&] { return budgetFee(id); }, "funComponenteOrcamento",
                         "idComponenteOrcamento", "idOrcamento", id))
                    budgetLines[key] = {"orçamento", id, raised, {}};
        }
        form.done(QDialog::Rejected);
        db.run("update cntServico set flAtivo = false where idServico = ?", drawn.feeCremation);
    }

    // Recording ------------------------------------------------------------------------------------------------------

    /// Removes the line through the page, reads what that leaves, and undoes it: the removal runs inside a
    /// transaction begun as the user says yes, which the reading rolls back.
    std::pair<Decimal, QString> tried(QWidget& page, const char* key, int line, const std::function<Decimal()>& fee,
                                      const std::function<QString()>& bills)
    {
        std::optional<Transaction> copy;
        std::pair<Decimal, QString> figures;
        user.select(user.grid(page, "lsvComponentes"), key, line);
        user.expect({dialog<QMessageBox>([&](QMessageBox& box) {
            EXPECT_EQ(box.text(), QString("Deseja realmente excluir este serviço?"));
            copy.emplace(db);
            box.button(QMessageBox::Yes)->click();
        })});
        user.click(page, "Excluir Comp.");
        EXPECT_TRUE(copy.has_value());
        figures = {fee(), bills()};
        copy.reset();
        return figures;
    }

    QStringList recorded;

    void recordOrders()
    {
        for (const auto& [idOS, owner] : orders) {
            const Decimal before = orderFee(idOS);
            recorded << QString("OS %1 %2 %3 %4 %5")
                            .arg(idOS)
                            .arg(text(before), orderBills(idOS), owner.draw, owner.shapes.join(','));
            TfrmCadOS& form = AbreOS(idOS);
            user.page(form, "Dados");
            QWidget& page = user.page(form, "Componentes");
            for (const auto& [line, drawn] : orderLines) {
                if (drawn.owner != idOS)
                    continue;
                const auto [fee, bills] = tried(
                    page, "idComponenteOS", line, [&] { return orderFee(idOS); }, [&] { return orderBills(idOS); });
                recorded << QString("  %1 %2 %3 %4 %5 %6")
                                .arg(line)
                                .arg(text(drawn.raised), text(before - fee), text(fee), bills,
                                     drawn.shapes.filter(QRegularExpression(".")).join(',').isEmpty()
                                         ? "-"
                                         : drawn.shapes.filter(QRegularExpression(".")).join(','));
                form.contexto.recarrega();
            }
            form.done(QDialog::Rejected);
        }
    }

    void recordBudgets()
    {
        auto& form = user.openHidden<TfrmCadOrcamento>("Orçamento para Serviço - O.S");
        for (const auto& [id, owner] : budgets) {
            const Decimal before = budgetFee(id);
            recorded << QString("orçamento %1 %2 %3 %4 %5")
                            .arg(id)
                            .arg(text(before), budgetBills(id), owner.draw, owner.shapes.join(','));
            for (const auto& [line, drawn] : budgetLines) {
                if (drawn.owner != id)
                    continue;
                form.Localiza(id);
                QWidget& page = user.page(form, "Componentes");
                const auto [fee, bills] = tried(
                    page, "idComponenteOrcamento", line, [&] { return budgetFee(id); },
                    [&] { return budgetBills(id); });
                const QString shapes = drawn.shapes.filter(QRegularExpression(".")).join(',');
                recorded << QString("  %1 %2 %3 %4 %5 %6")
                                .arg(line)
                                .arg(text(drawn.raised), text(before - fee), text(fee), bills,
                                     shapes.isEmpty() ? "-" : shapes);
            }
        }
        form.done(QDialog::Rejected);
    }

    /// The firm's tables as this release stored them, but the rows that its tables bring, and the figures.
    void write(const QString& folder)
    {
        QProcess dump;
        dump.start("pg_dump",
                   {"--data-only", "--no-owner", "--exclude-table-data=public.cntboletotabela", "-d", databaseName});
        ASSERT_TRUE(dump.waitForFinished(300000));
        ASSERT_EQ(dump.exitCode(), 0) << dump.readAllStandardError().toStdString();
        QStringList lines = QString::fromUtf8(dump.readAllStandardOutput()).split('\n');
        // A dump is fenced by a key of its own, which would change the file at each run.
        lines.removeIf([](const QString& line) {
            return line.startsWith("\\restrict") || line.startsWith("\\unrestrict") || line.startsWith("-- Dumped");
        });
        QFile firm(folder + "/firm.sql");
        ASSERT_TRUE(firm.open(QIODevice::WriteOnly));
        firm.write(lines.join('\n').toUtf8());
        QFile figures(folder + "/figures.txt");
        ASSERT_TRUE(figures.open(QIODevice::WriteOnly));
        figures.write((recorded.join('\n') + '\n').toUtf8());
    }
};

TEST_F(DrawnFirm, Draws)
{
    const int seed = qEnvironmentVariableIntValue("EXEQUOR_DRAW_SEED");
    const int ordersToDraw = qEnvironmentVariableIntValue("EXEQUOR_DRAW_ORDERS");
    const int budgetsToDraw = qEnvironmentVariableIntValue("EXEQUOR_DRAW_BUDGETS");
    const QString folder = qEnvironmentVariable("EXEQUOR_DRAW_OUTPUT");
    ASSERT_FALSE(folder.isEmpty());

    laterDayAcrossABand();
    feeWithdrawnAfterTheBudget();
    for (int n = 1; n <= ordersToDraw && !HasFailure(); ++n) {
        Draw draw(seed, n);
        drawOrder(draw);
    }
    for (int n = 1; n <= budgetsToDraw && !HasFailure(); ++n) {
        Draw draw(seed, ordersToDraw + n);
        drawBudget(draw);
    }
    ASSERT_FALSE(HasFailure());

    setClock(updateDay);
    recordOrders();
    recordBudgets();
    ASSERT_FALSE(HasFailure());
    write(folder);
}

} // namespace
