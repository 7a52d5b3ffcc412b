#include "reports/operational/deceased/ufrmImpRelatorioFalecidosAnalitico.h"

namespace {

/// The order with its deceased, its two branches, its type, and the regional, coordinator and company of one of its
/// branches. A branch without a coordinator takes its orders out.
Sql ordens(const char* filialDaRegional)
{
    return Sql(R"(
        funOS OS
        join tbgPessoaFisica PF on PF.idPessoa = OS.idPessoaFalecida
        join tbgFilial FC on FC.idFilial = OS.idFilialCadastro
        join tbgFilial FD on FD.idFilial = OS.idFilialDestino
        join tbgRegional R on R.idRegional = ?.idRegional
        join tbgCoordenador C on C.idCoordenador = ?.idCoordenador
        join tbgEmpresa E on E.idEmpresa = FC.idEmpresa
        join funTipoOS T on T.idTipoOS = OS.idTipoOS)",
               Sql(filialDaRegional), Sql(filialDaRegional));
}

} // namespace

TfrmImpRelatorioFalecidosAnalitico::TfrmImpRelatorioFalecidosAnalitico() : TfrmRelatorio("Falecidos - Analítico")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    cbbFilial->follows(cbbCmbCoordenador, "idCoordenador");
    cbbFilial->follows(cbbCmbEmpresa, "idEmpresa");
    cbbFilial->follows(cbbCmbRegional, "idRegional");
    setFilters(Column{
        Row{periodo, stretch(), rdgTipoAtendimento},
        Row{share(1, cbbCmbCoordenador), share(1, cbbCmbEmpresa), share(1, cbbCmbRegional)},
        Row{share(1, cbbFilial), share(1, cbbFilialRecebedora), share(1, CmbCausaDeMorte)},
        Row{share(1, chklstTiposdeOS), share(1, Column{cbbReligiao, rgTipo, rgAgrupar, chkSeguradora})},
    });
    preferredSize = {940, 480};
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

Report TfrmImpRelatorioFalecidosAnalitico::MontaRelatorio() const
{
    // The type and the plan come apart too, so that the template prints a type without a plan alone.
    const Sql porTipo = MontaResumo("V.nmTipoOS || ' - ' || coalesce(V.dsServico, '') as nmTipoServico, "
                                    "V.nmTipoOS, V.dsServico",
                                    "V.nmTipoOS, V.dsServico");
    const Sql porFilial = MontaResumo("FU.nmFilial, V.nmTipoOS || ' - ' || coalesce(V.dsServico, '') as nmTipoServico, "
                                      "V.nmTipoOS, V.dsServico",
                                      "FU.nmFilial, V.nmTipoOS, V.dsServico", R"(
        join segUsuario U on U.idPessoa = OS.idUsuarioCadastro
        join tbgFilial FU on FU.idFilial = U.idFilial)");
    const Sql porPlano = MontaResumo("coalesce(V.dsServico, 'Particular / Doação') as nmTipoServico", "V.dsServico");
    return CriaRelatorio("FalecidosSintetico.fr3")
        .data("Relatorio", consulta(MontaQry(), "Relatório de Falecidos Analítico - MontaQry.sql"))
        .data("ResumoGeral", consulta(porTipo, "Relatório de Falecidos Analítico - Monta Resumo.sql"))
        .data("ResumoFilial", consulta(porFilial, "Relatório de Falecidos Analítico - Monta Resumo Por Filial.sql"))
        .data("ResumoPlano", consulta(porPlano, "Relatório de Falecidos Analítico - Monta Resumo por Plano.sql"))
        .set("Coordenador", cbbCmbCoordenador->currentText())
        .set("Filial", cbbFilial->currentText())
        .set("Empresa", cbbCmbEmpresa->currentText())
        .set("Regional", cbbCmbRegional->currentText())
        .set("Religiao", cbbReligiao->currentText())
        .set("Periodo", periodo->caption());
}

/// The regional and the coordinator are those of the branch that the orders are grouped by. The plan is the first of
/// its contract's, as the summaries count them, whatever plan the order was opened under.
Sql TfrmImpRelatorioFalecidosAnalitico::MontaQry() const
{
    const char* filial = porRecebedora() ? "FD" : "FC";
    return Sql(R"(
        select OS.cdOS, T.nmTipoOS as tipoOs, coalesce(CO.cdContrato::text, '') as cdContrato,
               coalesce((select V.dsServico from vwOsServico V where V.idOS = OS.idOS order by V.idServico limit 1), '')
                   as cdServico,
               P.nmPessoa as nmFalecido, FC.nmFilial as nmFilialCadastro, P.idPessoa, FD.nmFilial as nmFilialDestino,
               PF.dtNascimento, PF.dtFalecimento, R.idRegional, C.idCoordenador, E.idEmpresa,
               ? as filialAgrupa,
               case OS.flAtendimentoPorTelefone when false then 'Presencial' when true then 'Por Telefone' end
                   as dsTipoAtendimento,
               OS.flAtendimentoPorTelefone
        from ?
        join tbgPessoa P on P.idPessoa = OS.idPessoaFalecida
        left join cntContrato CO on CO.idContrato = OS.idContrato
        where true ?
        order by ?.nmFilial, PF.dtFalecimento, OS.cdOS)",
               Sql(porRecebedora() ? "'FILIAL RECEBEDORA: ' || FD.nmFilial" : "'FILIAL PRESTADORA: ' || FC.nmFilial"),
               ordens(filial), condicoes(), Sql(filial));
}

/// Counts orders by the plans of their contracts, so that an order with two plans counts under each. The regional
/// and the coordinator are always those of the providing branch.
Sql TfrmImpRelatorioFalecidosAnalitico::MontaResumo(const char* colunas, const char* agrupamento,
                                                    const char* fontes) const
{
    return Sql(R"(
        select ?, count(distinct OS.idOS) as QTD
        from ?
        join vwOsServico V on V.idOS = OS.idOS ?
        where true ?
        group by ?
        order by ?)",
               Sql(colunas), ordens("FC"), Sql(fontes), condicoes(), Sql(agrupamento), Sql(agrupamento));
}

Sql TfrmImpRelatorioFalecidosAnalitico::condicoes() const
{
    return periodo->where("OS.dtOS")
        .add(rdgTipoAtendimento->where("OS.flAtendimentoPorTelefone"))
        .add(rgTipo->where("OS.flOSDeMembro"))
        .add(cbbCmbCoordenador->where("C.idCoordenador"))
        .add(cbbCmbEmpresa->where("E.idEmpresa"))
        .add(cbbCmbRegional->where("R.idRegional"))
        .add(cbbFilial->where("FC.idFilial"))
        .add(cbbFilialRecebedora->where("FD.idFilial"))
        .add(cbbReligiao->where("PF.idReligiao"))
        .add(CmbCausaDeMorte->where("OS.idCausaMorte"))
        .add(chklstTiposdeOS->where("OS.idTipoOS"))
        .addIf(chkSeguradora->isChecked(), "and OS.idPessoaSolicitante in (select idPessoa from tbgPessoaJuridica)");
}
