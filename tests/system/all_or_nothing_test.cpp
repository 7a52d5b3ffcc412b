// Each action that moves money is broken at each of its statements in turn: once by an error of the server, and once
// by the loss of the connection.

#include "agreements/debt/OrderInDefault.h"
#include "agreements/redemption/resgate.h"
#include "areas.h"
#include "billing/invoices/Billed.h"
#include "billing/invoices/GeraFaturas.h"
#include "billing/slips/SlipTest.h"
#include "billing/writeoffs/ufrmBaixaParcelas.h"
#include "claims/exemptions/ExemptionTest.h"
#include "claims/exemptions/decisao.h"
#include "sales/SaleTest.h"
#include "sales/instalments/faturamentoDaVenda.h"
#include "service_orders/OrderEditor.h"
#include "service_orders/provided/servicosPrestados.h"
#include "service_orders/requests/solicitacoes.h"
#include "service_orders/reversal/estorno.h"

namespace {

const TestedArea orders(serviceOrdersArea);

/// How many rows of each kind there are, or have been added.
using Ledger = QList<int>;

Ledger ledgerOf(Database& connection)
{
    Sql counts("select 0");
    for (const char* rows : {"funOS",
                             "fisDestinatarioNFSe",
                             "funHistoricoOS",
                             "funHistoricoVenda",
                             "cntFatura",
                             "cntFatura where dtPago is not null",
                             "cntFatura where flExcluida",
                             "cntFaturaBAK",
                             "cntServicoFatura",
                             "funFaturaOS",
                             "funFaturaVenda",
                             "cntBoleto",
                             "cntBoletoArquivoRemessa",
                             "tbgPagamento",
                             "funAcordoOS",
                             "funFaturaAcordoOS",
                             "funHistoricoCobrancaOS",
                             "funFaturaResgate",
                             "audVariavelDispensa",
                             "audDispensa where idStatusDispensa = 1",
                             "funSolicitacao where dtAtendida is not null",
                             "cntEstorno",
                             "funServicoPrestadoOS",
                             "funServicoPrestadoOS where flComissaoZerada"})
        counts.add(", (select count(*) from ?)", Sql(rows));
    const Rows row = connection.query(counts);
    Ledger ledger;
    for (int column = 1; column < row.columns().size(); ++column)
        ledger << row.at(0, column).integer();
    return ledger;
}

enum class Fault { serverError, lostConnection };

template <class Base>
class Breaking : public Base, public testing::WithParamInterface<Fault> {
protected:
    /// `prepare` makes a fresh case and gives the action on it. Left alone, the action must commit in as many steps
    /// as the business prescribes. Broken, it must stop at one of those steps, and tell the user unless it is the last.
    void sweep(int transactions, const std::function<Handler()>& prepare)
    {
        this->user.otherwise = [this](QDialog& window) {
            if (auto* box = qobject_cast<QMessageBox*>(&window); box && box->icon() == QMessageBox::Question)
                box->button(QMessageBox::Yes)->click();
            else if (box)
                told = true;
        };

        QList<Ledger> steps;
        const auto noteStep = [&] {
            if (steps.isEmpty() || steps.last() != added())
                steps << added();
        };
        run(prepare(), noteStep);
        noteStep();
        ASSERT_EQ(steps.size(), 1 + transactions) << testing::PrintToString(steps);

        for (int n = 1;; ++n) {
            int sent = 0;
            run(prepare(), [&] {
                if (++sent == n)
                    breakDown();
            });
            ASSERT_THAT(steps, testing::Contains(added())) << "statement " << n;
            ASSERT_TRUE(told || added() == steps.last()) << "statement " << n;
            if (sent < n)
                return;
        }
    }

    bool told = false;

private:
    void run(const Handler& action, const Handler& beforeEachStatement)
    {
        before = ledgerOf(*onlooker);
        told = false;
        db.observer = [&, busy = false](const Sql&) mutable {
            if (busy)
                return;
            const QScopedValueRollback once(busy, true);
            beforeEachStatement();
        };
        guarded(action);
        db.observer = {};
    }

    void breakDown()
    {
        db.run(this->GetParam() == Fault::serverError ? "select 1 / 0"
                                                      : "select pg_terminate_backend(pg_backend_pid())");
    }

    /// What another workstation sees of the action so far.
    Ledger added() const
    {
        Ledger now = ledgerOf(*onlooker);
        std::ranges::transform(now, before, now.begin(), std::minus());
        return now;
    }

    const std::unique_ptr<Database> onlooker = this->otherWorkstation();
    Ledger before;
};

using AllOrNothing = Breaking<FormTest>;
using AllOrNothingInTheEditor = Breaking<OrderEditor>;
using AllOrNothingOfAContract = Breaking<ExemptionTest>;

const auto faults = testing::Values(Fault::serverError, Fault::lostConnection);
const auto byFault = [](const auto& test) {
    return test.param == Fault::serverError ? "ServerError" : "LostConnection";
};
INSTANTIATE_TEST_SUITE_P(, AllOrNothing, faults, byFault);
INSTANTIATE_TEST_SUITE_P(, AllOrNothingInTheEditor, faults, byFault);
INSTANTIATE_TEST_SUITE_P(, AllOrNothingOfAContract, faults, byFault);

constexpr int bySlips = 13;

/// A redemption of today with as many instalments of 100,00, which number their documents.
int redemption(int instalments)
{
    const int id = db.first(R"(insert into funResgatePromissoria (dtResgate, idPessoa, idFilialResgate)
                               select getdate(), min(idPessoa), 1 from tbgPessoaFisica
                               returning idResgate)")
                       .integer("idResgate");
    for (int n = 0; n < instalments; ++n)
        IncluiParcelaDoResgate(id, {"", Geral.DataServidor().date().addMonths(n), 100, bySlips, "BOLETO PARCELADO"},
                               true);
    return id;
}

} // namespace

TEST_P(AllOrNothingInTheEditor, SavingAnOrder)
{
    sweep(1, [this, made = 0]() mutable -> Handler {
        // A save that has failed leaves the order in the form, to be saved again.
        if (!form.editando()) {
            const QString deceased = QString("ZACARIAS %1 FALECIDO").arg(++made);
            includePrivate();
            fillRequester();
            newPerson(deceased);
            beside("Nome do Falecido*", {picks(deceased)});
            fillDeath();
            fillBurial();
        }
        return [this] { user.click(form, "Grava"); };
    });
}

TEST_P(AllOrNothing, AServiceProvidedWithTwoVehiclesInPlaceOfAnotherOnesBonus)
{
    sweep(1, [] {
        const int idOS = OrderToBill().id;
        const int career = db.value("select min(idCarreira) from dbFolha.vwCarreiraAtiva").integer();
        const int replaced = db.value(R"(
            insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idCarreiraExecutante,
                                              vlComissaoExecutante, idUsuarioCadastro)
            values (?, 1, 1, ?, 20, 1) returning idServicoPrestadoOS)",
                                      idOS, career)
                                 .integer();
        ServicoPrestadoEscolhido escolhido{.servico =
                                               db.first("select * from funServicoPrestado where idServicoPrestado = 2"),
                                           .substituidos = {replaced}};
        const QDateTime start = Geral.DataServidor().addSecs(-6 * 3600);
        escolhido.primeira = {.idFilialPrestadora = 1,
                              .idCarreiraExecutante = career,
                              .idVeiculo = 1,
                              .dsDe = "A",
                              .dsPara = "B",
                              .km = 30,
                              .inicio = start,
                              .fim = start.addSecs(3600)};
        escolhido.segunda = escolhido.primeira;
        escolhido.segunda->idVeiculo = 2;
        escolhido.segunda->inicio = start.addSecs(7200);
        escolhido.segunda->fim = start.addSecs(9000);
        return [idOS, escolhido] { IncluiServicoPrestado(idOS, escolhido); };
    });
}

TEST_P(AllOrNothing, BillingAnOrderAndThenEachSlip)
{
    sweep(1 + 2, [] {
        const auto plan = parcelasDoPlano({today(), 1000, 100, 2, {bySlips, "BOLETO"}, {1, "ESPÉCIE"}});
        return [plan, idOS = OrderToBill().id] { EmiteBoletosDaOS(idOS, LancaPlanoDaOS(idOS, plan)); };
    });
}

TEST_P(AllOrNothing, BillingASaleAndThenEachSlip)
{
    sweep(1 + 2, [] {
        const Sale sale;
        sale.sell(Sale::package, 100);
        return [sale, due = today()] { LancaParcelasDaVenda(sale.id, {2, 10, due, {bySlips, "BOLETO"}}); };
    });
}

TEST_P(AllOrNothing, IssuingASlip)
{
    sweep(1, [this] {
        return [this, request = newRequest()] { told = !GeraBoleto(BancoBoleto::Bradesco, request).Erro.isEmpty(); };
    });
}

TEST_P(AllOrNothing, CancellingASlip)
{
    for (const bool printed : {false, true}) {
        sweep(1, [printed] {
            const PedidoDeBoleto request = newRequest();
            EXPECT_TRUE(GeraBoleto(BancoBoleto::Bradesco, request));
            db.run("update cntBoleto set flImpresso = ? where idFatura = ?", printed, request.idFatura);
            return
                [idBoleto = slipOf(request).integer("idBoleto")] { CancelarBoletos(BancoBoleto::Bradesco, idBoleto); };
        });
    }
}

TEST_P(AllOrNothing, WritingOffEachInvoice)
{
    sweep(2, [this] {
        const OrderToBill order;
        EmiteBoletosDaOS(order.id, {order.bill(500, 0, bySlips), order.bill(500, 30, bySlips)});
        auto& form = Geral.CriaForm<TfrmBaixaParcelas>();
        user.type(form, "EdtTextoLocaliza", order.code);
        user.click(form, "Localizar OS");
        user.grid(form, "lsvOs").selectFirst();
        user.page(form, "Parcelas");
        user.grid(form).checkAll(true);
        return [this, &form] { user.click(form, "Baixar"); };
    });
}

TEST_P(AllOrNothing, AnAgreementAndThenEachSlip)
{
    sweep(1 + 2, [] { return [order = OrderInDefault()] { order.agree(); }; });
}

TEST_P(AllOrNothing, DeletingAnAgreement)
{
    sweep(1, [] {
        const OrderInDefault order;
        return [order, idAcordo = order.agree()] { ExcluiAcordo(order.id, idAcordo); };
    });
}

TEST_P(AllOrNothing, GrantingADeletionRequest)
{
    sweep(1, [] {
        const OrderToBill order;
        ExcluiFatura(order.bill(500));
        db.run("insert into funHistoricoCobrancaOS (idOS, dtHistoricoCobranca, idUsuario) values (?, getdate(), 1)",
               order.id);
        SolicitaExclusaoOS(order.id, "Lançada em duplicidade");
        const int idSolicitacao = db.value("select max(idSolicitacao) from funSolicitacao").integer();
        return [=] { AtendeSolicitacao(idSolicitacao, order.id, true, {}); };
    });
}

TEST_P(AllOrNothing, ReversingAnInstalment)
{
    sweep(1, [] {
        const OrderToBill order;
        const int idFatura = order.bill(500);
        order.pay(idFatura);
        return [idFatura] { EstornaParcela(idFatura, "Baixada na OS errada"); };
    });
}

TEST_P(AllOrNothing, AnInstalmentOfARedemption)
{
    sweep(1, [] {
        return [id = redemption(1)] {
            IncluiParcelaDoResgate(id, {"", today(), 100, bySlips, "BOLETO PARCELADO"}, true);
        };
    });
}

/// Each instalment goes with its link on its own, from the last.
TEST_P(AllOrNothing, DeletingTheLastInstalmentsOfARedemption)
{
    sweep(2, [] {
        const int id = redemption(3);
        const Rows instalments = Parcelamento::doResgate(id).parcelas();
        const QList<int> lastTwo{instalments[1].integer("idFatura"), instalments[2].integer("idFatura")};
        return [id, lastTwo] { ExcluiParcelasDoResgate(id, lastTwo); };
    });
}

TEST_P(AllOrNothingOfAContract, MonthlyGeneration)
{
    sweep(1, [this, first = QDate(2032, 1, 1)]() mutable {
        first = first.addMonths(3);
        return [this, first] {
            told = !GeraFaturas(contract, TipoFatura::Mensalidade, first, first.addMonths(2), false, {{1}});
        };
    });
}

TEST_P(AllOrNothingOfAContract, AnExemption)
{
    sweep(1, [this] {
        db.run("delete from audDispensa where idContrato = ?", contract);
        db.run("update cntFatura set dtPago = null, vlPago = null where idContrato = ?", contract);
        const int key = filed(Courtesy);
        AvaliacaoDaDispensa checks;
        checks.MontaVariaveis({key, contract, Courtesy, 1});
        return [key, checks] { ExecutaDispensa(key, {}, checks); };
    });
}
