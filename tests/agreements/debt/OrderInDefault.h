#pragma once

#include "agreements/debt/acordo.h"
#include "agreements/debt/regras.h"
#include "billing/instalments/boletosDasParcelas.h"
#include "service_orders/instalments/OrderToBill.h"
#include "service_orders/instalments/faturamento.h"

constexpr int byAgreementSlips = 14;

/// The slips of an order's instalments, issued as after a save, with an answer for each and no box: for a
/// workstation that is another process.
inline std::vector<Emissao> issueSlipsOf(int idOS, const QList<int>& idFaturas)
{
    const Record os = LeOS(idOS);
    std::vector<PedidoDeBoleto> requests;
    for (const int idFatura : idFaturas)
        requests.push_back({idFatura, os.integer("idLogradouroSolicitante"), os.flag("flPessoaFisica"),
                            os.text("nmSolicitante").trimmed(), os.text("cdCPFCNPJSolicitante").trimmed(),
                            os.text("nnEnderecoSolicitante").trimmed(), os.integer("idFilialDestino")});
    return EmiteBoletosDaFilial(requests, TipoFatura::ParcelaOS);
}

/// An order of 400 days ago that has paid 100,00 and owes two slips of 500,00, of which the first was printed and is
/// 100 days overdue. An instalment of 77,00 was deleted.
struct OrderInDefault : OrderToBill {
    OrderInDefault()
    {
        set("dtOS", Geral.DataServidor().addDays(-400));
        pay(bill(100, -130));
        owed = {bill(500, -100, 13), bill(500, 5, 13)};
        ExcluiFatura(bill(77, 35));
        EmiteBoletosDaOS(id, owed);
        db.run("update cntBoleto set flImpresso = true where idFatura = ?", owed[0]);
    }

    /// What is owed, in two slips.
    static NovoAcordo terms()
    {
        const QDate today = Geral.DataServidor().date();
        const Record staff = db.first("select * from dbFolha.vwCarreiraAtivaGerente order by idFuncionario");
        const PlanoDeAcordo plan{1000, 0, 0, {}, {}, 2, today, {byAgreementSlips, "Boleto de acordo"}};
        return {today,          "Em duas vezes", "", 0, staff.integer("idFuncionario"), staff.integer("idUsuario"),
                plan.parcelas()};
    }

    int agree() const
    {
        const AcordoGravado saved = GravaAcordo(DividaDaOS::le(id), terms());
        EmiteBoletosDaOS(id, saved.porBoleto);
        return saved.idAcordo;
    }

    Rows open() const { return Parcelamento::daOS(id).parcelas(true); }

    QList<int> owed;
};
