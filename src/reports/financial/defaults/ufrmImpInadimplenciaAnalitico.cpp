/*
 * Produces the analytic report by giving the base form a list of columns and a set of joins, once
 * for orders and once for sales. The base puts them into its three selects with the filters and
 * the test for overdue instalments; this class unites and sorts the results, then returns to the
 * base for the report.
 */
#include "reports/financial/defaults/ufrmImpInadimplenciaAnalitico.h"

TfrmImpInadimplenciaAnalitico::TfrmImpInadimplenciaAnalitico()
    : TfrmImpInadimplenciaOSVenda({.titulo = "Inadimplência Analítico",
                                   .coordenadores = "TODOS OS COORDENADORES",
                                   .filiais = "-- SEM FILTRO POR FILIAL RECEBEDORA --",
                                   .dataInicialInvalida = "A data inicial da OS é inválida",
                                   .dataFinalInvalida = "A data final da OS é inválida",
                                   .datas = Preset::none})
{
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// An order is listed with its requester, deceased and contract; a sale with those of the order it was made for.
Report TfrmImpInadimplenciaAnalitico::MontaRelatorio() const
{
    // The first select names the columns of the union, so daVenda must keep the same eleven in the
    // same order and of compatible types.
    const Sql daOS(R"(FL.nmFilial, O.cdOS, O.dtOS, O.vlParcelas, O.vlPagas, O.qtParcelas, O.qtPagas, 'OS' as dsTipo,
                      PF.nmPessoa, C.cdContrato, PC.nmPessoa as nmTitular)");
    const Sql pessoasDaOS(R"(
        join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante
        join tbgPessoa PF on PF.idPessoa = O.idPessoaFalecida
        left join cntContrato C on C.idContrato = O.idContrato
        left join tbgPessoa PC on PC.idPessoa = C.idPessoa)");
    const Sql daVenda(R"(FL.nmFilial, V.cdVenda, V.dtVenda, V.vlParcelas, V.vlPagas, V.qtParcelas, V.qtPagas, 'VENDA',
                         PF.nmPessoa, C.cdContrato, PC.nmPessoa)");
    // The left joins keep a sale that has no order, with deceased, contract and holder null.
    const Sql pessoasDaVenda(R"(
        join tbgPessoa P on P.idPessoa = V.idUsuarioVende
        left join funOS O on O.idOS = V.idOS
        left join tbgPessoa PF on PF.idPessoa = O.idPessoaFalecida
        left join cntContrato C on C.idContrato = O.idContrato
        left join tbgPessoa PC on PC.idPessoa = C.idPessoa)");
    // dsTipo settles equal numbers within a branch: 'OS' comes before 'VENDA'.
    const Sql qry("select * from (? union all ? union all ?) X order by nmFilial, cdOS, dsTipo",
                  comAcordo(daOS, pessoasDaOS), semAcordo(daOS, pessoasDaOS), vendas(daVenda, pessoasDaVenda));
    // The class name is required, as the method declared here hides the base's one of the same
    // name.
    return TfrmImpInadimplenciaOSVenda::MontaRelatorio("InadimplenciaAnalitico.fr3",
                                                       consulta(qry, "InadimplenciaAnaliticoOS.sql"));
}
