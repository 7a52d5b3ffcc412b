/*
 * Prints a sale's sheet, its receipt and its bank slips. The sheet and the receipt share
 * vendaComLinhas, which each places as a derived table inside a larger query, so a column renamed
 * there reaches both queries and their report templates. The sheet is headed by the branch that
 * sold, the receipt by the branch of the logged-in user. The slips run no query here: they hand a
 * piece of SQL to ImprimeBoletos, which works on the ticked instalments.
 */
#include "sales/printing/impressos.h"

#include "billing/instalments/Parcelamento.h"
#include "billing/slips/impressao.h"

namespace {

/// The sale and its client, once for each line, or once with no line. Despite their names, EnderecoFilial and
/// CidadeFilial are the client's.
Sql vendaComLinhas(int idVenda)
{
    // The left join to the lines keeps a sale that has none, with idComponenteVenda null. The
    // discount is taken once from the line and not per unit: 3 x 100.00 with a discount of 50.00
    // gives a Multi of 250.00. The lateral select has no FROM, so it adds one row and never
    // multiplies or drops a sale; it names the address once for the two columns that use it.
    // Street "Rua A", number 10 and district "Centro" give "Rua A 10 - Centro". A missing number
    // becomes empty text, but a missing street or district makes the whole address null.
    return Sql(R"(
        select V.idVenda, V.cdVenda, V.dtVenda, V.dsObservacao, V.idOS, OS.cdOs,
               P.nmPessoa as nmCliente, P.cdTelefones as dsTelefoneCliente, P.flPessoaFisica,
               case when P.flPessoaFisica then 'CPF:' else 'CNPJ:' end as LblCPFCliente,
               case when P.flPessoaFisica then formatarCPF(PF.cdCPF) else formatarCNPJ(PJ.cdCNPJ) end as cdCPFCliente,
               PF.cdRG as cdRGCliente, PF.dtNascimento as dtNascimentoSolicitante, R.nmReligiao,
               endereco as dsEnderecoCliente, V.dsComplementoReside as dsComplementoEndCliente,
               V.dsPontoRefReside as dsPontoRefEndCliente,
               endereco as EnderecoFilial, E.nmCidadeUF || coalesce(' - CEP: ' || E.cdCEP, '') as CidadeFilial,
               L.idComponenteVenda, C.nmComponente, L.qtComponente, L.vlComponente, L.vlDesconto,
               L.qtComponente * L.vlComponente - L.vlDesconto as Multi
        from funVenda V
        join tbgPessoa P on P.idPessoa = V.idPessoa
        left join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
        left join tbgPessoaJuridica PJ on PJ.idPessoa = P.idPessoa
        left join tbgReligiao R on R.idReligiao = PF.idReligiao
        left join funOS OS on OS.idOS = V.idOS
        left join vwEndereco E on E.idLogradouro = V.idLogradouroReside
        cross join lateral (
            select btrim(E.nmLogradouro) || ' ' || coalesce(V.nnEnderecoReside, '') || ' - ' || btrim(E.nmBairro)
        ) A(endereco)
        left join funComponenteVenda L on L.idVenda = V.idVenda
        left join vwComponente C on C.idComponente = L.idComponente
        where V.idVenda = ?)",
               idVenda);
}

/// An order for a severed limb tells of no death. The sheet is headed by the selling branch and its firm.
Rows MontaQryPrincipal(int idVenda)
{
    // The first question mark takes the whole of vendaComLinhas as V, with its own parameter. That
    // query does not carry idFilialVende, hence the second join to funVenda. Order, cause, doctor
    // and deceased are left joins, so a sale without an order still prints. In that case
    // flOSDeMembro is null and each CASE on it falls to its ELSE, giving labels such as "Óbito:"
    // beside null values. idComponenteVenda in the ordering keeps lines with the same component
    // name in a fixed order.
    return db.query(R"(
        select V.*, E.nmRazaoSocial, I.Imagem as ImagemEmpresa, FL.nmFilial as nmFilialEmitente,
               formatarCNPJ(FL.cdCNPJ) as cdCNPJEmitente, FL.cdTelefones as cdTelefonesEmitente,
               rtrim(VW.nmLogradouro) || ', ' || coalesce(FL.nnEndereco, '') || ' - ' || coalesce(VW.nmBairro, '')
                   as dsEnderecoEmitente,
               VW.nmCidadeUF as nmCidadeEmitente,
               O.flOSDeMembro, O.nmMembroCorpo, O.dsLocalFalecimento, PR.nmProfissao, M.nmPessoa as nmMedico,
               F.nmPessoa as LblNmFalecido,
               case when O.flOSDeMembro then 'Dados do Membro:' else 'Óbito:' end as lblObito,
               case when O.flOSDeMembro then 'Pessoa:' else 'Falecido:' end as lblFalecido,
               case when O.flOSDeMembro then 'Membro:' else 'Causa:' end as lblCausa,
               case when O.flOSDeMembro then O.nmMembroCorpo else CM.dsCausaMorte end as LblDsCausaMorte,
               case when O.flOSDeMembro then ' ' else 'Médico Legista:' end as lblMedicoLegista,
               case when O.flOSDeMembro then ' ' else 'Data/Hora do Falecimento:' end as LblDataHoraFalecimento,
               case when not O.flOSDeMembro then FF.dtFalecimento end as LblDtHoraFalecimento,
               case when O.flOSDeMembro then ' ' else 'Local:' end as LblLocal,
               case when O.flOSDeMembro then ' ' else O.dsLocalVelorio end as LblDsLocal,
               case when O.flOSDeMembro then ' ' else 'Religião:' end as LblReligiao,
               case when O.flOSDeMembro then ' ' else R.nmReligiao end as LblNmReligiao
        from (?) V
        join funVenda SV on SV.idVenda = V.idVenda
        join tbgFilial FL on FL.idFilial = SV.idFilialVende
        join tbgEmpresa E on E.idEmpresa = FL.idEmpresa
        left join vwEndereco VW on VW.idLogradouro = FL.idLogradouro
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        left join funOS O on O.idOS = V.idOS
        left join funCausaMorte CM on CM.idCausaMorte = O.idCausaMorte
        left join tbgPessoa M on M.idPessoa = O.idMedico
        left join tbgPessoa F on F.idPessoa = O.idPessoaFalecida
        left join tbgPessoaFisica FF on FF.idPessoa = F.idPessoa
        left join tbgReligiao R on R.idReligiao = FF.idReligiao
        left join tbgProfissao PR on PR.idProfissao = FF.idProfissao
        order by V.nmComponente, V.idComponenteVenda)",
                    vendaComLinhas(idVenda));
}

Rows MontaQryRecibo(int idVenda, const QList<int>& idFaturas)
{
    // Each line of the sale is paired with each invoice, so three lines and two invoices give six
    // rows. The total is summed inside the WITH, before that pairing: invoices of 100.00 and
    // 150.00 show 250.00 on all six rows, where a sum taken afterwards would count them three
    // times. An empty list yields no rows. The query does not compare the invoices with idVenda,
    // so the caller must pass those of this sale. Arguments follow the order of the question
    // marks, the invoices first.
    return db.query(R"(
        with pagas as (
            select F.idFatura, F.cdReferencia, F.dtVencimento, F.vlFatura, FP.nmFormaPagamento,
                   sum(F.vlFatura) over () as vlTotal
            from funFaturaVenda FV
            join cntFatura F on F.idFatura = FV.idFatura
            join tbgFormaPagamento FP on FP.idFormaPagamento = FV.idFormaPagamento
            where F.idFatura = any(?))
        select V.*, pagas.*, getdate() as dtAtual
        from (?) V, pagas
        order by V.nmComponente, V.idComponenteVenda, pagas.dtVencimento, pagas.idFatura)",
                    idFaturas, vendaComLinhas(idVenda));
}

Rows MontaQryUnidade()
{
    // Starts from the logged-in user and reaches the firm through the user's branch. The branch is
    // an inner join, so a user without one gives no row; address, firm and logo may be missing.
    return db.query(R"(
        select U.nmLogin, F.nmFilial, formatarCNPJ(F.cdCNPJ) as cdCNPJ, F.cdTelefones, E.nmCidadeUF as nmCidade,
               E.nmLogradouro || ', ' || coalesce(F.nnEndereco, '') || ' - ' || E.nmBairro as nmEndereco,
               EM.nmRazaoSocial, I.Imagem as ImagemEmpresa
        from segUsuario U
        join tbgFilial F on F.idFilial = U.idFilial
        left join vwEndereco E on E.idLogradouro = F.idLogradouro
        left join tbgEmpresa EM on EM.idEmpresa = F.idEmpresa
        left join tbgImagem I on I.idImagem = EM.idImagemLogomarca
        where U.idPessoa = ?)",
                    Geral.idUsuario);
}

} // namespace

void ImprimeFichaDeVenda(QWidget* form, int idVenda, bool ExibeValor)
{
    const Rows principal = MontaQryPrincipal(idVenda);
    // A sale without lines still gives one row, so an empty result is not mistaken for a sale that
    // merely has no components.
    require(!principal.isEmpty(), "Esta Venda não existe mais.");
    // The instalments are a second data set, since joining them to the lines would repeat both.
    // ExibeValor reaches the template as the text "1" or "0".
    CriaRelatorio("FichaDeVenda.fr3")
        .data("Principal", principal)
        .data("Parcelas", Parcelamento::daVenda(idVenda).parcelas())
        .set("Usuario", "")
        .set("ExibeValor", ExibeValor ? "1" : "0")
        .preview(form, {Export::pdf, Export::rtf, Export::jpeg});
}

void ImprimeReciboDaVenda(QWidget* form, int idVenda, const QList<int>& idFaturas)
{
    // Two data sets: the first repeats sale and invoice data on its rows, the second holds the
    // heading.
    CriaRelatorio("ReciboDePagamentoComponentes.fr3")
        .data("Recibo", MontaQryRecibo(idVenda, idFaturas))
        .data("Unidade", MontaQryUnidade())
        .set("nmAtendente", Geral.Nome)
        .set("nmFilial", Geral.nmFilial)
        .preview(form);
}

void ImprimeBoletosDaVenda(QWidget* form, const ListaDeParcelas& lista)
{
    // FT is not defined here: it must be an alias of the query that takes this fragment in, with a
    // column idFatura. The fragment thus finds the sale that belongs to the invoice of each slip.
    // Sale 1234 gives "Venda: 1234" as dsServicos, and the same text with a leading space as
    // cdContrato.
    const Sql venda(R"(
        select V.idFilialVende as idFilial, V.cdVenda, V.dtVenda, ' Venda: ' || V.cdVenda as cdContrato,
               'Venda: ' || V.cdVenda as dsServicos, V.dsComplementoReside as dsComplemento,
               V.dsPontoRefReside as dsPontoRef
        from funFaturaVenda FV
        join funVenda V on V.idVenda = FV.idVenda
        where FV.idFatura = FT.idFatura)");
    ImprimeBoletos(form, lista.paraImprimirBoletos(), {venda, "Venda_BoletoExequor.sql"});
}
