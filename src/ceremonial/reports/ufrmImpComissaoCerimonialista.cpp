/*
 * Reports the commission of each ceremonialist assigned to the ceremonials of a period, with up to
 * three summaries. MontaRelatorioSql returns a statement and not rows, and MontaRelatorio embeds
 * it in the detail, the ceremonialist summary and the function summary, so these agree on filters
 * and amounts. The component summary has a statement of its own, because it counts ceremonials and
 * not assignments. A summary is queried only when its box is checked.
 */
#include "ceremonial/reports/ufrmImpComissaoCerimonialista.h"

#include "ceremonial/reports/listas.h"

namespace {

FilterList componentesComissionados()
{
    // The `in` test keeps a component to one row however many entries it has in
    // cerComissaoComponente, where a join would repeat it.
    return {Sql(R"(select C.idComponente, C.nmComponente from vwComponente C
                   where C.idComponente in (select idComponente from cerComissaoComponente))")};
}

FilterList cerimonialistas()
{
    // The function is part of the label because the key is the ceremonialist and not the person:
    // someone entered under two functions appears twice, and only the text after the bar tells the
    // entries apart.
    return {Sql(R"(select C.idCerimonialista, P.nmPessoa || ' | ' || T.nmTipoFuncao
                   from cerCerimonialista C
                   join tbgPessoa P on P.idPessoa = C.idPessoa
                   join cerTipoFuncao T on T.idTipoFuncao = C.idTipoFuncao
                   where true)")};
}

} // namespace

TfrmImpComissaoCerimonialista::TfrmImpComissaoCerimonialista()
    : TfrmRelatorio("Premiação Cerimonial"),
      clbRegionais(checkFilter("REGIONAL", listaRegionaisDeServico(), "Marca Todas")),
      clbFiliais(checkFilter("FILIAL", listaFiliaisServidas(), "Marca todas")),
      clbComponente(checkFilter("COMPONENTE", componentesComissionados(), "Marca Todas")),
      clbCerimoniasta(checkFilter("CERIMONIALISTA", cerimonialistas(), "Marca todas"))
{
    periodo->messages("A data inicial é inválida", "A data final é inválida");
    // Only the branches depend on another list; components and ceremonialists stay complete
    // whatever regional is checked.
    clbFiliais->follows(clbRegionais, "G.idRegional");
    setFilters(Column{
        share(1, Row{share(2, clbRegionais), share(2, clbFiliais), share(3, clbComponente), share(3, clbCerimoniasta)}),
        Group{"DEMAIS FILTROS",
              Row{periodo, stretch(), Column{chkResumoCerimonialista, chkResumoFuncao, chkResumoServico}}},
    });
    preferredSize = {1200, 480};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// An assignment marked not to be commissioned keeps its commission in every sum, and is told apart by its
/// function's name.
Report TfrmImpComissaoCerimonialista::MontaRelatorio() const
{
    // The filters are read once here, so every query that embeds this statement works on the same
    // period and choices.
    const Sql detalhe = MontaRelatorioSql();
    Report report = CriaRelatorio("ComissaoCerimonialistas.fr3");
    // The order is added outside the statement, which stays free of it for use as a subquery.
    // Within a branch, Tipo puts the 'OS' rows before the 'Venda' rows.
    report.data("Relatorio",
                consulta(Sql("? order by nmRegional, nmFilial, Tipo, Codigo, nmTipoFuncao, nmPessoa", detalhe),
                         "ComissaoCerimonialista_MontaRelatorio.sql"));
    // Grouping by idPessoa as well as by name keeps namesakes apart. TipoCodigo is in the key too,
    // so two ceremonials of one sale that pay the same person 100 and 50 in the same function
    // become one line of 150.
    if (chkResumoCerimonialista->isChecked())
        report.data("Resumo", consulta(Sql(R"(
            select idPessoa, nmPessoa, nmTipoFuncao, TipoCodigo, sum(vlComissao) as vlComissao
            from (?) D
            group by idPessoa, nmPessoa, nmTipoFuncao, TipoCodigo
            order by nmPessoa, idPessoa, nmTipoFuncao, TipoCodigo)",
                                           detalhe),
                                       "ComissaoCerimonialista_MontaResumoCerimonialista.sql"));
    if (chkResumoServico->isChecked())
        report.data("Componentes",
                    consulta(MontaResumoComponentes(), "ComissaoCerimonialista_MontaResumoComponentes.sql"));
    // count(*) counts assignments, not ceremonials: two people in the same function at one
    // ceremonial add 2 to Qtd.
    if (chkResumoFuncao->isChecked())
        report.data("Funcoes", consulta(Sql(R"(
            select nmRegional, nmFilial, nmTipoFuncao, count(*) as Qtd, sum(vlComissao) as vlTotal
            from (?) D
            group by nmRegional, nmFilial, nmTipoFuncao
            order by nmRegional, nmFilial, nmTipoFuncao)",
                                            detalhe),
                                        "ComissaoCerimonialista_MontaResumoFuncao.sql"));
    // An unchecked summary was given no data above, so its object has to be hidden.
    report.object("Resumo").setVisible(chkResumoCerimonialista->isChecked());
    report.object("Componentes").setVisible(chkResumoServico->isChecked());
    report.object("Funcoes").setVisible(chkResumoFuncao->isChecked());
    return report.set("Regional", "").set("Filial", "").set("Periodo", periodo->caption());
}

Sql TfrmImpComissaoCerimonialista::MontaRelatorioSql() const
{
    // The left joins let a ceremonial hang from an order or a sale; if both are found, the sale
    // gives the type and code. The join to the assignments drops ceremonials that have none and
    // repeats the costs on each assignment's row: with two ceremonialists, a vlTotal of 300
    // appears twice, so it must not be summed over these rows. One null cost makes vlTotal null.
    // The last five placeholders take whole conditions, in the order of the arguments.
    return Sql(R"(
        select R.nmRegional, F.nmFilial, case when V.idVenda is not null then 'Venda' else 'OS' end as Tipo,
               coalesce(V.cdVenda, O.cdOS) as Codigo,
               case when V.idVenda is not null then 'Venda: ' || V.cdVenda else 'OS: ' || O.cdOS end as TipoCodigo,
               to_char(C.dtCerimonial, 'DD/MM/YYYY') as dtCerimonial, C.vlAdornos, C.vlDeslocamentoPadre, C.vlRosalve,
               C.vlGrafica, C.vlOutrosCustos,
               C.vlAdornos + C.vlDeslocamentoPadre + C.vlRosalve + C.vlGrafica + C.vlOutrosCustos as vlTotal,
               P.idPessoa, P.nmPessoa,
               T.nmTipoFuncao || case when CC.flNaoComissionar then ' (Não Comissionado)' else '' end as nmTipoFuncao,
               CC.vlComissao, K.nmComponente, C.idCerimonial
        from cerCerimonial C
        left join funOS O on O.idOS = C.idOS
        left join funVenda V on V.idVenda = C.idVenda
        join cerCerimonialistaCerimonial CC on CC.idCerimonial = C.idCerimonial
        join cerCerimonialista CE on CE.idCerimonialista = CC.idCerimonialista
        join cerTipoFuncao T on T.idTipoFuncao = CE.idTipoFuncao
        join tbgPessoa P on P.idPessoa = CE.idPessoa
        join vwComponente K on K.idComponente = C.idComponente
        join tbgFilial F on F.idFilial = C.idFilial
        join cerGerenteServicoFilial GF on GF.idFilial = C.idFilial
        join cerGerenteServico G on G.idGerenteServico = GF.idGerenteServico
        join tbgRegional R on R.idRegional = G.idRegional
        where true ? ? ? ? ?)",
               periodo->where("C.dtCerimonial"), clbRegionais->where("G.idRegional"), clbFiliais->where("GF.idFilial"),
               clbComponente->where("C.idComponente"), clbCerimoniasta->where("CC.idCerimonialista"));
}

/// It counts ceremonials, also those that nobody was assigned to, unless ceremonialists are chosen.
Sql TfrmImpComissaoCerimonialista::MontaResumoComponentes() const
{
    const QList<int> escolhidos = clbCerimoniasta->keys();
    // The chosen ceremonialists are tested with `exists` and not joined, so a ceremonial that has
    // two of them still adds 1 to qtd and its costs once to vlTotal. With none chosen the test is
    // left out, which lets unassigned ceremonials in. The sum skips a ceremonial that has a null
    // among its five costs.
    return Sql(R"(
        select R.nmRegional, F.nmFilial, K.nmComponente, count(*) as qtd,
               sum(C.vlAdornos + C.vlDeslocamentoPadre + C.vlRosalve + C.vlGrafica + C.vlOutrosCustos) as vlTotal
        from cerCerimonial C
        join vwComponente K on K.idComponente = C.idComponente
        join tbgFilial F on F.idFilial = C.idFilial
        join cerGerenteServicoFilial GF on GF.idFilial = C.idFilial
        join cerGerenteServico G on G.idGerenteServico = GF.idGerenteServico
        join tbgRegional R on R.idRegional = G.idRegional
        where true ? ? ? ? ?
        group by R.nmRegional, F.nmFilial, K.nmComponente
        order by R.nmRegional, F.nmFilial, K.nmComponente)",
               periodo->where("C.dtCerimonial"), clbRegionais->where("G.idRegional"), clbFiliais->where("GF.idFilial"),
               clbComponente->where("C.idComponente"),
               Sql().addIf(!escolhidos.isEmpty(), R"(and exists (select from cerCerimonialistaCerimonial CC
                                                      where CC.idCerimonial = C.idCerimonial
                                                        and CC.idCerimonialista = any(?)))",
                           escolhidos));
}
