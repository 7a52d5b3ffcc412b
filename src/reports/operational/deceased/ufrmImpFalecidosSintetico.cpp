/*
 * Builds the filter window and the data of a report on the orders of deceased people. The
 * constructor links the branch lists to the choices that refill them and hands the preview a
 * callback, so the filters are read when the report is asked for. MontaRelatorio then calls
 * MontaQry once and wraps that single query three times, as a sorted list and as two grouped
 * summaries. All three therefore cover the same orders, and a condition added in MontaQry reaches
 * each of them.
 */
#include "reports/operational/deceased/ufrmImpFalecidosSintetico.h"

namespace {

const char* simOuNao(const CheckBox* box)
{
    return box->isChecked() ? "SIM" : "NÃO";
}

} // namespace

TfrmImpFalecidosSintetico::TfrmImpFalecidosSintetico() : TfrmRelatorio("Falecidos - Sintetico")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    // The coordinator narrows the providing branches only when another choice refills them.
    chklstPrestadora->narrowedBy(cbbCmbCoordenador, "idCoordenador");
    // A change in any of these three choices refills the providing branches, while the receiving
    // ones follow the regional alone.
    chklstPrestadora->follows(CmbEmpresa, "idEmpresa");
    chklstPrestadora->follows(CmbEmpresaContabil, "idEmpresaContabil");
    chklstPrestadora->follows(chklstRegional, "idRegional");
    chklstRecebedora->follows(chklstRegional, "idRegional");
    setFilters(Column{
        Row{periodo, stretch(), rdgTipoAtendimento, rgTipo, rgAgrupar},
        Row{share(1, cbbCmbCoordenador), share(1, CmbEmpresa), share(1, CmbEmpresaContabil), share(1, CmbCausaDeMorte)},
        share(1, Row{chklstRegional, chklstPrestadora, chklstRecebedora}),
        share(1, Row{chklstTiposdeOS, clbServicos, lstReligiao}),
        Row{chkSeguradora, chbOcultarVlAdicional, chbOcultarVlCredito,
            note("(*) Só exibirá registros com valor adicional maior que ZERO"), stretch()},
    });
    preferredSize = {1000, 620};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

FilterList TfrmImpFalecidosSintetico::empresas()
{
    // The inner coalesce keeps a company without a base number in the list under its bare name,
    // since joining null to a text gives null. The 1 in the ordering is the first column,
    // idEmpresa, which settles the order of equal names.
    return FilterList{Sql("select idEmpresa, nmRazaoSocial || coalesce(' / ' || rtrim(cdCNPJBasico), '') "
                          "from tbgEmpresa where not flDesativado")}
        .orderedBy("nmRazaoSocial, 1");
}

FilterList TfrmImpFalecidosSintetico::planos()
{
    return {Sql("select idServico, dsServico from cntServico where flUnico and flAtivo")};
}

// chbOcultarVlAdicional only reaches the template as SIM or NÃO, whereas chbOcultarVlCredito also
// removes rows in MontaQry.
Report TfrmImpFalecidosSintetico::MontaRelatorio() const
{
    const Sql principal = MontaQry();
    // The same text goes into the select, the group by and the order by, so the columns shown are
    // the ones grouped. A plan with 3 orders under one type and 2 under another gives rows of 3
    // and 2 in the first summary and one row of 5 in the second.
    const auto resumo = [&](const char* agrupamento) {
        return Sql(R"(
            select ?, count(X.cdOS) as QTD, sum(X.vlTotalCredito) as vlTotalCredito, sum(X.vlTotalOS) as vlTotalOS,
                   sum(X.vlAdicional) as vlAdicional
            from (?) X
            group by ?
            order by ?)",
                   Sql(agrupamento), principal, Sql(agrupamento), Sql(agrupamento));
    };
    const Sql lista("select * from (?) X order by nmFilial, nmTipoOS, dsServico, cdOS", principal);
    return CriaRelatorio("FalecidosSinteticoFilial.fr3")
        .data("Relatorio", consulta(lista, "Relatório de Falecidos Sintético - MontaQry.sql"))
        .data("Resumo",
              consulta(resumo("X.nmTipoOS, X.dsServico"), "Relatório de Falecidos Sintético - Monta Resumo.sql"))
        .data("Resumo2", consulta(resumo("X.dsServico"), "Relatório de Falecidos Sintético - Monta Resumo 2.sql"))
        .set("OcultarValorAdicional", simOuNao(chbOcultarVlAdicional))
        .set("OcultarValorCredito", simOuNao(chbOcultarVlCredito))
        .set("Coordenador", cbbCmbCoordenador->currentText())
        .set("Filial", chklstPrestadora->textOr("Todas as Filiais Prestadora"))
        .set("Regional", chklstRegional->textOr("Todas as Regionais"))
        .set("Empresa", CmbEmpresa->currentText())
        .set("EmpresaContabil", CmbEmpresaContabil->currentText())
        .set("Periodo", periodo->caption());
}

/// An order without a row in either view is left out, and so is one whose branch of the grouping has no coordinator.
/// What the family pays beyond the credit is negative when the credit exceeds the order's value.
Sql TfrmImpFalecidosSintetico::MontaQry() const
{
    const bool porRecebedora = rgAgrupar->index() == 1;
    // This alias decides the branch name, the regional and the coordinator. The company and the
    // accounting company stay those of FC in both groupings, and each branch list filters its own
    // side.
    const Sql filial(porRecebedora ? "FD" : "FC");
    // An order worth 3000 with credits of 2000 and 300 gives 700; a null value counts as 0 and
    // gives -2300. The expression is both the vlAdicional column and the "> 0" test, so the two
    // cannot drift apart.
    const Sql adicional("coalesce(VO.vlOS, 0) - (OS.vlCredito + OS.vlCreditoTaxaDoExequor)");
    return Sql(R"(
        select ?.nmFilial, V.nmTipoOS, OS.cdOS, OS.dtOS, CO.cdContrato, coalesce(V.dsServico, '') as dsServico,
               OS.vlCredito + OS.vlCreditoTaxaDoExequor as vlTotalCredito, VO.vlOS as vlTotalOS, ? as vlAdicional
        from funOS OS
        join vwOS_Valores VO on VO.idOS = OS.idOS
        join vwOsServicoUnico V on V.idOS = OS.idOS
        join tbgPessoaFisica PF on PF.idPessoa = OS.idPessoaFalecida
        join tbgFilial FC on FC.idFilial = OS.idFilialCadastro
        join tbgFilial FD on FD.idFilial = OS.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = FC.idEmpresa
        join funTipoOS T on T.idTipoOS = OS.idTipoOS
        join tbgRegional R on R.idRegional = ?.idRegional
        join tbgCoordenador C on C.idCoordenador = ?.idCoordenador
        left join cntContrato CO on CO.idContrato = OS.idContrato
        where true)",
               filial, adicional, filial, filial)
        .add(periodo->where("OS.dtOS"))
        .add(rdgTipoAtendimento->where("OS.flAtendimentoPorTelefone"))
        .add(rgTipo->where("OS.flOSDeMembro"))
        .add(cbbCmbCoordenador->where("C.idCoordenador"))
        .add(CmbEmpresa->where("E.idEmpresa"))
        .add(CmbEmpresaContabil->where("FC.idEmpresaContabil"))
        .add(chklstRegional->where("R.idRegional"))
        .add(chklstPrestadora->where("FC.idFilial"))
        .add(chklstRecebedora->where("FD.idFilial"))
        .add(chklstTiposdeOS->where("OS.idTipoOS"))
        .add(clbServicos->where("V.idServico"))
        .add(lstReligiao->where("PF.idReligiao"))
        .add(CmbCausaDeMorte->where("OS.idCausaMorte"))
        .addIf(chkSeguradora->isChecked(), "and OS.idPessoaSolicitante in (select idPessoa from tbgPessoaJuridica)")
        .addIf(chbOcultarVlCredito->isChecked(), "and ? > 0", adicional);
}
