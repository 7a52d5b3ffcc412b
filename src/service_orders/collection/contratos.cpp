/*
 * Reads the rows that fill two contracts of one order: the restated debt, a row for each
 * instalment, and the provision of the services. Both queries are built around the same two
 * pieces, a list of select columns and a chain of joins, with their own columns and tables set
 * between them. The pieces refer to the order by the alias O, so a query must bring funOS in as O
 * before the joins are added.
 */
#include "service_orders/collection/contratos.h"

#include "core/uGeral.h"

namespace {

/// The requester as the contracts name them. Each piece ends in ", " and is empty when the registry lacks it; the
/// registry keeps no place of birth, so the issuing state of the RG is left to be written in by hand.
constexpr char solicitante[] = R"(
    O.idOS, O.cdOS, to_char(O.dtOS, 'DD/MM/YYYY') as dtOS, trim(P.nmPessoa) as nmPessoa,
    coalesce(trim(EC.dsEstadoCivil) || ', ', '') as dsEstadoCivil, coalesce(trim(PP.nmProfissao) || ', ', '') as nmProfissao,
    coalesce('RG ' || nullif(trim(PF.cdRG), '') || ', ', '') as cdRG, ''::text as SSP,
    coalesce('CPF - ' || formatarCPF(nullif(PF.cdCPF, '')), 'CNPJ - ' || formatarCNPJ(nullif(PJ.cdCNPJ, '')), '')
        || ', ' as cdCPF,
    E.nmLogradouro, O.nnEnderecoSolicitante, E.nmBairro, E.nmCidade, E.sgEstado,
    fnRetornaDataComNomeDoMes(getdate()) as dtAtual,
    coalesce(E.nmCidade, '____________________') || '/' || coalesce(E.sgEstado, '___') as CidadeEstado,
    EM.nmRazaoSocial as nmRazaoSocialEmpresa, coalesce(EM.nmFantasia, EM.nmRazaoSocial) as nmFantasiaEmpresa,
    formatarCNPJ(FL.cdCNPJ) as cdCNPJEmpresa, I.Imagem as ImagemEmpresa,
    EF.nmLogradouro as nmLogradouroEmpresa, FL.nnEndereco as nnEnderecoEmpresa, EF.nmBairro as nmBairroEmpresa,
    EF.nmCidade as nmCidadeEmpresa, EF.sgEstado as sgEstadoEmpresa)";

// The inner joins decide whether there is a row at all: without the requester, the requester's
// street, the destination branch or its company the query gives nothing. What is left-joined, such
// as the occupation, the logo or the branch's street, may be missing without losing the row.
constexpr char juntaSolicitante[] = R"(
    join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante
    left join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
    left join tbgProfissao PP on PP.idProfissao = PF.idProfissao
    left join tbgEstadoCivil EC on EC.idEstadoCivil = PF.idEstadoCivil
    left join tbgPessoaJuridica PJ on PJ.idPessoa = P.idPessoa
    join vwEndereco E on E.idLogradouro = O.idLogradouroSolicitante
    join tbgFilial FL on FL.idFilial = O.idFilialDestino
    join tbgEmpresa EM on EM.idEmpresa = FL.idEmpresa
    left join tbgImagem I on I.idImagem = EM.idImagemLogomarca
    left join vwEndereco EF on EF.idLogradouro = FL.idLogradouro)";

} // namespace

/// The debt is what the agreement's instalments add up to, with its discount, if it has one, added back.
Rows MontaNovacaoDivida(int idOS)
{
    // The inner sum covers the whole agreement, so the same debt is repeated beside each
    // instalment. Three instalments of 100.00 with a discount of 30.00 give three rows with
    // vlFaturaAcordo 100.00, QtdParcela 3 and vlDivida 330.00. With no agreement in status 1,
    // max(idAcordo) is null, which equals nothing, and the result is empty.
    const Sql query = Sql("select ?", Sql(solicitante))
                          .add(R"(, FA.vlFaturaAcordo, to_char(FA.dtVencimento, 'DD/MM/YYYY') as dtVencimento,
                                    count(*) over () as QtdParcela, D.vlDivida, NExtenso(D.vlDivida) as VlExtenso
                                  from funAcordoOS A
                                  join funFaturaAcordoOS FA on FA.idAcordo = A.idAcordo
                                  cross join lateral (
                                      select sum(S.vlFaturaAcordo) + coalesce(A.vlDesconto, 0) as vlDivida
                                      from funFaturaAcordoOS S where S.idAcordo = A.idAcordo) D
                                  join funOS O on O.idOS = A.idOS)")
                          .add("?", Sql(juntaSolicitante))
                          .add(R"(where A.idAcordo = (select max(idAcordo) from funAcordoOS
                                                  where idOS = ? and idStatusAcordo = 1)
                                  order by FA.dtVencimento, FA.idFaturaAcordo)",
                               idOS);
    return db.query(Geral.SalvaTextoSQL(query, "MontaNovacaoDivida - qryReciboTerceirizado.sql"));
}

/// The service's worth is that of the lines less the plan's credits; the order's discount stays in it.
Rows MontaPrestacaoServico(int idOS)
{
    // Having no group by, the inner sum gives one row even for an order without lines, so the
    // cross join keeps the order, and coalesce makes the sum 0 before the credits come off. Two
    // units at 150.00 with a line discount of 20.00 make 280.00, and a credit of 200.00 leaves
    // 80.00. An order without idPessoaAvalista gets 0 there and empty texts.
    const Sql query = Sql("select ?", Sql(solicitante))
                          .add(R"(, coalesce(O.idPessoaAvalista, 0) as idPessoaAvalista,
                                    coalesce(trim(PA.nmPessoa), '') as nmPessoaAvalista,
                                    coalesce(nullif(trim(PFA.cdRG), '') || ', ', '') as cdRGAvalista,
                                    coalesce('CPF - ' || formatarCPF(nullif(PFA.cdCPF, '')), '') as cdCPFAvalista,
                                    V.VlServico, NExtenso(V.VlServico) as vlExtenso, fnPagamentosOS(O.idOS) as VlPagamento
                                  from funOS O
                                  left join tbgPessoa PA on PA.idPessoa = O.idPessoaAvalista
                                  left join tbgPessoaFisica PFA on PFA.idPessoa = O.idPessoaAvalista
                                  cross join lateral (
                                      select coalesce(sum(C.qtComponente * C.vlComponente - C.vlDesconto), 0)
                                             - O.vlCredito - O.vlCreditoTaxaDoExequor as VlServico
                                      from funComponenteOs C where C.idOS = O.idOS) V)")
                          .add("?", Sql(juntaSolicitante))
                          .add("where O.idOS = ?", idOS);
    return db.query(Geral.SalvaTextoSQL(query, "MontaPrestacaoServico - qryReciboTerceirizado.sql"));
}
