/*
 * Lists the services performed on the orders of a period, with the requester, the deceased, the
 * cemetery, the vehicle and who carried out each service. The filters chosen on the form restrict
 * the single query in MontaRelatorio and also give the header its texts. The branch filters act on
 * the branch that registered the order.
 */
#include "reports/operational/orders/ufrmImpClienteSolicitante.h"

TfrmImpClienteSolicitante::TfrmImpClienteSolicitante() : TfrmRelatorio("Relatório de Cliente Solicitante")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    cbbFilialAdm->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    setFilters(Column{periodo, cbbRegional, cbbFilialAdm, cbbFilial});
    preferredSize = {420, 260};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// An order without services is not listed. The providing branch is the one that registered the order.
Report TfrmImpClienteSolicitante::MontaRelatorio() const
{
    // An order with three services gives three rows, kept together by the sort on idOS. The
    // requester and the deceased are inner joins, so an order lacking either is left out, while a
    // missing cemetery, vehicle or employee only leaves its column empty. The executor is the
    // employee found through the career id, or else the name written on the service line. Veiculo
    // is null as a whole when either the model or the plate is null.
    const Sql query = Sql(R"(
        select O.idOS, O.cdOS, O.dtOS, PS.nmPessoa as nmSolicitante, PF.nmPessoa as nmFalecido,
               SP.nmServicoPrestado, E.nmCemiterio, M.nmModelo || ' - ' || V.dsPlaca as Veiculo,
               coalesce(CA.nmFuncionario, SPO.nmExecutante) as nmExecutante
        from funOS O
        join funServicoPrestadoOS SPO on SPO.idOS = O.idOS
        join funServicoPrestado SP on SP.idServicoPrestado = SPO.idServicoPrestado
        join tbgPessoa PS on PS.idPessoa = O.idPessoaSolicitante
        join tbgPessoa PF on PF.idPessoa = O.idPessoaFalecida
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        left join funCemiterio E on E.idCemiterio = O.idCemiterio
        left join frtVeiculo V on V.idVeiculo = SPO.idVeiculo
        left join frtModelo M on M.idModelo = V.idModelo
        left join dbFolha.vwCarreiraFuncionarioTodos CA on CA.idCarreira = SPO.idCarreiraExecutante
        where true)")
                          .add(periodo->where("O.dtOS"))
                          .add(cbbRegional->where("F.idRegional"))
                          .add(cbbFilialAdm->where("F.idFilialAdministrativa"))
                          .add(cbbFilial->where("F.idFilial"))
                          .add("order by O.idOS, SPO.idServicoPrestadoOS");
    return CriaRelatorio("ClienteSolicitante.fr3")
        .data("Relatorio", db.query(query))
        .set("Filial", "Filial: " + cbbFilial->currentText())
        .set("FilialADM", "Filial ADM: " + cbbFilialAdm->currentText())
        .set("Regional", "Regional: " + cbbRegional->currentText())
        .set("Periodo", periodo->caption());
}
