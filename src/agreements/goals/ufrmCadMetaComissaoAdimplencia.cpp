/*
 * Runs the monthly goal screen: it generates a month's debt, turns a typed percentage or value
 * into a stored goal and lists how that goal falls on regionals and branches. SetFields calls
 * MontaIntervalos, which adds up the debt into vlTotal; the goal page and both calculation buttons
 * measure against that total, so it has to be filled first. The two buttons meet in gravaMeta,
 * which stores the goal, reopens the list and redraws the page. The splitting itself is left to
 * the functions of metas.h, and the checks on typed input are made here.
 */
#include "agreements/goals/ufrmCadMetaComissaoAdimplencia.h"

#include "agreements/goals/ufrmEditaIntervalos.h"
#include "platform/widgets/ownWords.h"

TfrmCadMetaComissaoAdimplencia::TfrmCadMetaComissaoAdimplencia()
    : TfrmCad_SPMestreDetalhe("Cadastro de Metas", "idCompetencia")
{
    setTable("funCompetenciaComissaoInadimplencia");
    // A competence is not altered through the usual button: its goal changes on the Meta page, and
    // its bands in the dialog opened by a double click.
    tbtAltera->hide();
    addSearch({"Competência",
               [](const QString& typed) {
                   // Competences are looked up by their first day: typing 03/2024 gives
                   // 01/03/2024, so a dtCompetencia on another day of that month would not be
                   // found.
                   const QDate mes = parseDate("01/" + typed);
                   require(mes.isValid(), "Informe uma competência válida.");
                   return Sql("C.dtCompetencia = ?", mes);
               },
               "99/9999"});
    dbg->setColumns({{"dtCompetencia", "Competência", 100, Format::plain,
                      [](const Record& linha) { return Value(formatMonth(linha.date("dtCompetencia"))); }},
                     {"nmUsuario", "Usuário Registro", 400},
                     {"dtRegistro", "Dt. Geração", 100, Format::date}});

    lsv->lines(6);
    addPage("Cadastro", Column{heading("Inadimplência - Ordem de Serviço"), Row{edtCompetencia, stretch()},
                               Row{clbRegionais, share(1, lsv)}});

    std::vector<Item> faixas;
    // Runs from band 5 down to 0, so the oldest debt comes first in the row, while edtFaixas keeps
    // each field at the index of its band for tsMetaShow.
    for (int faixa = qtdFaixas - 1; faixa >= 0; --faixa)
        faixas.push_back(edtFaixas[faixa] = shown(tituloDaFaixa(faixa), {}, Format::money));
    addDetailPage(
        "Meta",
        Column{heading("Inadimplência - Ordem de Serviço - Meta"),
               Row{edtTotal, edtMetaPR,
                   hinted("Clique Aqui pra calcular o Valor Baseado na Porcentagem",
                          button("Calcular Valor", "accessories-calculator", [this] { btnCalculoVLPRClick(); })),
                   edtMetaVl,
                   hinted("Clique Aqui pra calcular a Porcentagem Baseado no Valor",
                          button("Calcular %", "accessories-calculator", [this] { edtCalculoPRVLClick(); })),
                   stretch()},
               Group{"Intervalos", Row(faixas)}, share(1, lvPeriodoRegionais), lblTotalRegional},
        [this] { tsMetaShow(); });
    addDetailPage(
        "Regionais / Filiais",
        Column{heading("Inadimplência - Ordem de Serviço -  Regionais / Filiais"), share(1, lsvPeriodoFiliais)},
        [this] { tsFiliaisShow(); });
    lvPeriodoRegionais->onActivated([this] { lvPeriodoRegionaisDblClick(); });
    lsvPeriodoFiliais->onActivated([this] { lsvPeriodoFiliaisDblClick(); });
}

// Builds the columns that the regional and branch grids share. Both queries must therefore give
// the name as nmNome and carry vlnn0Anos to vlnn5Anos.
std::vector<GridColumn> TfrmCadMetaComissaoAdimplencia::colunasDeMetas(const QString& primeira)
{
    std::vector<GridColumn> colunas{{"nmNome", primeira, 220}};
    for (int faixa = qtdFaixas - 1; faixa >= 0; --faixa)
        colunas.push_back({colunaDaFaixa(faixa), tituloDaFaixa(faixa), 95, Format::money});
    return colunas;
}

/// The plain list holds the 30 oldest competences.
Sql TfrmCadMetaComissaoAdimplencia::MontaQry(bool PreencherCampos) const
{
    // The search condition set in the constructor names C.dtCompetencia, so the alias C has to
    // stay. The inner join leaves out a competence whose user is not in vwUsuario.
    return lista(Sql(R"(select C.*, U.nmUsuario
                        from funCompetenciaComissaoInadimplencia C
                        join vwUsuario U on U.idUsuario = C.idUsuario
                        where true)"),
                 PreencherCampos, "C.idCompetencia", "C.dtCompetencia", 30);
}

void TfrmCadMetaComissaoAdimplencia::RetornaDados()
{
    clbRegionais->fill(db.query("select idRegional, nmRegional from tbgRegional order by nmRegional, idRegional"));
}

/// The band list is read, not edited, and stays readable while the competence is looked at.
void TfrmCadMetaComissaoAdimplencia::Operacao(TOperacao op)
{
    // The base has to go first, so that the states set below are the ones that stand.
    TfrmCad_SPMestreDetalhe::Operacao(op);
    masterPanels.front()->setEnabled(true);
    edtCompetencia->setEnabled(Op == TOperacao::i);
    clbRegionais->setEnabled(Op == TOperacao::i);
}

void TfrmCadMetaComissaoAdimplencia::Limpa()
{
    TfrmCad_SPMestreDetalhe::Limpa();
    clbRegionais->checkAll(false);
    lsv->setRows({});
    lsv->hide();
    // Without a total both calculations are refused: a percentage of 0 gives a goal of 0, and a
    // typed value above 0 exceeds the debt.
    vlTotal = 0;
}

void TfrmCadMetaComissaoAdimplencia::SetFields()
{
    TfrmCad_SPMestreDetalhe::SetFields();
    MontaIntervalos();
}

void TfrmCadMetaComissaoAdimplencia::tbtIncluiClick()
{
    TfrmCad_SPMestreDetalhe::tbtIncluiClick();
    focusOn(edtCompetencia);
}

/// Generates the competence with the debt of the regionals that are ticked.
void TfrmCadMetaComissaoAdimplencia::tbtGravaClick()
{
    const QList<int> regionais = clbRegionais->checkedKeys();
    require(!regionais.isEmpty(), "Marque Pelo Menos uma Regional!", clbRegionais, Refusal::information);
    const QDate mes = edtCompetencia->date();
    require(mes.isValid(), "A Referência Informada é inválida!", edtCompetencia);

    // ChaveID changes only after GeraCompetencia has returned a key, so the refresh further down
    // works on the new competence.
    const int idCompetencia = inOwnWords<std::exception>(
        db, [&] { return GeraCompetencia(mes, regionais); }, "Erro Ao Gerar os Dados!", Refusal::information);
    Geral.MSG_OK("Dados Gerados Com Sucesso!", false);
    ChaveID = idCompetencia;
    // Calls the step of TfrmCad directly and passes over that of TfrmCad_SPMestreDetalhe; by now
    // GeraCompetencia has already stored the data.
    TfrmCad::tbtGravaClick();
    // The data is committed at this point, so trouble in redrawing the screen must not read as a
    // failure to generate it.
    guardedAfterCommit(
        [this] {
            abreLista(true);
            mostraDados();
        },
        "Os dados foram gerados.", "atualizar a tela");
}

void TfrmCadMetaComissaoAdimplencia::MontaIntervalos()
{
    Rows faixas = dividaPorFaixa(ChaveID);
    Rows comPeriodo(faixas.columns() + QStringList{"Periodo"});
    // Starts again from 0, or the debt of the competence shown before would be counted in. Bands
    // of 300, 0 and 1200 give a total of 1500.
    vlTotal = 0;
    for (const Record& faixa : faixas) {
        vlTotal += faixa.decimal("TotalVencido");
        // The values go in by position, so they must keep the column order of dividaPorFaixa, with
        // the band's name last, where Periodo was added to the columns.
        comPeriodo.append({faixa["QtdAnoVencido"], faixa["Inicio"], faixa["Final"], faixa["qtdOS"],
                           faixa["TotalVencido"], nomeDaFaixa(faixa.integer("QtdAnoVencido"))});
    }
    lsv->setRows(comPeriodo);
    lsv->show();
}

void TfrmCadMetaComissaoAdimplencia::tsMetaShow()
{
    // The goal and its bands come from the current row of the list, so after a change the list
    // must be reopened before this runs. The debt comes from vlTotal instead.
    const Record competencia = QRY();
    edtTotal->setValue(vlTotal);
    edtMetaPR->setValor(competencia.decimal("prMeta"));
    edtMetaVl->setValor(competencia.decimal("vlMeta"));
    for (int faixa = 0; faixa < qtdFaixas; ++faixa)
        edtFaixas[faixa]->setValue(competencia[colunaDaFaixa(faixa)]);
    MontaRegionais();
}

void TfrmCadMetaComissaoAdimplencia::MontaRegionais()
{
    const Rows regionais = db.query(Sql(R"(select C.*, btrim(R.nmRegional) as nmNome
                                        from funComissaoInadimplenciaRegional C
                                        join tbgRegional R on R.idRegional = C.idRegional
                                        where C.idCompetencia = ?
                                        order by R.nmRegional, C.idRegional)",
                                        ChaveID));
    lvPeriodoRegionais->setRows(regionais);
    // Adds up the bands as stored, so the label can differ from the goal in reais: bands are
    // rounded one by one and may have been corrected by hand. Ten percent of 104 and of 104 is 10
    // and 10, but of 208 it is 21.
    Decimal total;
    for (const Record& regional : regionais)
        total += soma(valoresDe(regional));
    lblTotalRegional->setText("Total das Regionais: R$ " + formatMoney(total));
}

void TfrmCadMetaComissaoAdimplencia::tsFiliaisShow()
{
    // Queried again when the page is shown, which is how branch goals rewritten by a regional's
    // correction reach this grid.
    lsvPeriodoFiliais->setRows(db.query(Sql(R"(select C.*, btrim(F.nmFilial) as nmNome
                                            from funComissaoInadimplenciaFilial C
                                            join tbgFilial F on F.idFilial = C.idFilial
                                            where C.idCompetencia = ?
                                            order by F.nmFilial, C.idFilial)",
                                            ChaveID)));
}

void TfrmCadMetaComissaoAdimplencia::btnCalculoVLPRClick()
{
    const Decimal percentual = edtMetaPR->Valor();
    require(percentual > 0, "Defina o Valor", edtMetaPR, Refusal::information);
    // A debt of 12345 at 10 % gives 1234.5, which becomes 1234 by rounding half to even. The
    // result is put in its field before it is checked, so a refused one stays visible there.
    const Decimal valor = metaDe(vlTotal, percentual);
    edtMetaVl->setValor(valor);
    // A small debt can round to nothing: 10 % of 4 is 0.4, a goal of 0. The check after this one
    // refuses a goal above the debt, such as 120 % of 1000.
    require(valor > 0, "Defina o Valor", edtMetaVl, Refusal::information);
    require(valor <= vlTotal, "O Valor da Meta Não pode Ser Maior que a Inadimplência", edtMetaVl,
            Refusal::information);
    gravaMeta(percentual, valor);
}

/// The value stays as typed, and the bands follow the whole percent.
void TfrmCadMetaComissaoAdimplencia::edtCalculoPRVLClick()
{
    const Decimal valor = edtMetaVl->Valor();
    require(valor > 0, "Defina o Valor", edtMetaVl, Refusal::information);
    // Together with the check before it, this also means that vlTotal is above 0, so percentualDe
    // has a debt to measure against.
    require(valor <= vlTotal, "O Valor da Meta Não pode Ser Maior que a Inadimplência", edtMetaVl,
            Refusal::information);
    // A value of 333 on a debt of 1000 gives 33 %: 333 is recorded as the goal, while the split is
    // made with 33 %.
    const Decimal percentual = percentualDe(valor, vlTotal);
    edtMetaPR->setValor(percentual);
    gravaMeta(percentual, valor);
}

void TfrmCadMetaComissaoAdimplencia::gravaMeta(Decimal percentual, Decimal valor)
{
    inOwnWords<std::exception>(
        db, [&] { GravaMeta(ChaveID, percentual, valor); }, "Erro Ao Salvar os Dados!", Refusal::information);
    // Comes before tsMetaShow, which reads the list's current row and would otherwise show the
    // goal from before the change.
    abreLista(true);
    Geral.MSG_OK("Dados Atualizados com sucesso!", false);
    tsMetaShow();
}

void TfrmCadMetaComissaoAdimplencia::lvPeriodoRegionaisDblClick()
{
    const Record regional = lvPeriodoRegionais->requireCurrent("Selecione uma Regional pra Alterar!");
    // Correcting a regional also rewrites the goals of its branches. Just the regional list and
    // its total are reread here, as the branch page queries again when it is shown.
    TfrmEditaIntervalos editor(true, regional.integer("idCompetenciaRegional"), "Regional: " + regional.text("nmNome"));
    if (editor.ShowModal())
        MontaRegionais();
}

void TfrmCadMetaComissaoAdimplencia::lsvPeriodoFiliaisDblClick()
{
    const Record filial = lsvPeriodoFiliais->requireCurrent("Selecione uma Filial pra Alterar!");
    // A branch's correction leaves the goals of its regional as they are, so rereading the branch
    // grid is enough.
    TfrmEditaIntervalos editor(false, filial.integer("idCompetenciaFilial"), "Filial: " + filial.text("nmNome"));
    if (editor.ShowModal())
        tsFiliaisShow();
}
