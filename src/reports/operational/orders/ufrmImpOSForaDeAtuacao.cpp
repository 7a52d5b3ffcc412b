/*
 * Searches the analysis requests by the chosen filters, lists them in a grid and exports them to a
 * workbook with two summaries. Showing the list stores its query in listada and fills the grid
 * from it. Exporting wraps that stored query in three aggregates and hands their rows to planilha,
 * which takes the detail lines from the grid. The list must therefore be shown before an export,
 * and changed filters reach the sheet after it is shown again.
 */
#include "reports/operational/orders/ufrmImpOSForaDeAtuacao.h"

#include "claims/analyses/analises.h"
#include "core/forms/legenda.h"

using namespace StatusAnalise;

namespace {

// Gives the icon of each grid row and is also drawn under the grid as its key, so a status added
// here shows in both places.
const Legenda legenda = {{"Não Atendida", "chronometer", {NaoAtendida}},
                         {"Atendida", "emblem-success", {ServicoCorrespondente, DozeParcelas}},
                         {"Rejeitada", "emblem-error", {IndeferidoSemRetorno}},
                         {"Auditada", "emblem-information", {Auditada}},
                         {"Indeferida", "emblem-warning", {Indeferido}}};

// Defines the grid and the detail part of the sheet alike: the position here is the column in
// both. The first name must be a column that MontaQry returns, and a new date column also has to
// go into colunasDeData to be written as a date in the sheet.
const std::vector<GridColumn> colunas = {
    {"nmRegional", "Regional", 110},
    {"nmFilialAdministrativa", "Filial Administrativa", 130},
    {"nmFilial", "Filial", 110},
    {"dtSolicitacao", "Dt. Solicitação", 90, Format::date},
    {"dtAtendida", "Dt.Atendida", 80, Format::date},
    {"cdContrato", "Contrato", 70},
    {"cdOS", "Nº OS", 60},
    {"nmTipoOS", "Tipo de OS", 110},
    {"dtOS", "Dt. OS", 110, Format::dateTime},
    {"dtFalecimento", "Dt. Falecimento", 110, Format::dateTime},
    {"nmPessoa", "Falecido", 200},
    {"nmStatusAnalise", "Status Análise", 150},
    {"nmUsuario", "Usuário", 160},
    {"nmFilialUsuario", "Filial Usuário", 110},
    {"nmStatusFinanceiro", "Status Financeiro", 120},
    {"TipoSolicitado", "Tipo Solicitado", 110},
    {"nmCidadeCorpo", "Cidade onde se encontra o corpo", 150},
    {"sgEstadoCorpo", "Estado onde se encontra o corpo", 60},
    {"dsLocalCorpo", "Endereço onde se encontra o corpo", 220},
};

/// Only these columns become dates in the sheet; every other cell keeps the kind of its value.
const QStringList colunasDeData = {"dtSolicitacao", "dtAtendida", "dtOS", "dtFalecimento"};

} // namespace

TfrmImpOSForaDeAtuacao::TfrmImpOSForaDeAtuacao() : TfrmImpPAI("OS fora de atuação")
{
    for (PeriodFilter* periodo : {solicitacao, atendimento})
        periodo->optionalStart()->optionalEnd()->messages("A data digitada é inválida!", "A data digitada é inválida!");
    solicitacao->end->setObjectName("edtDtSolicitacaoAte");
    atendimento->end->setObjectName("edtDtAtendimentoAte");
    lsvSolicitacoes->setColumns(colunas);
    lsvSolicitacoes->keyedBy("idAnalise");
    lsvSolicitacoes->styledBy(
        [](const Record& row) { return RowStyle{.icon = iconeDe(legenda, row.integer("idStatus"))}; });
    setPages(
        "Filtros:",
        Column{Row{share(1, cmbRegional), share(1, cmbFilialAdministrativa)},
               share(1, Row{share(1, clbFilial), share(1, Column{cmbFiliaiUsuario, solicitacao, atendimento,
                                                                 Row{edtCdContrato, edtCdOS}, stretch()})})},
        Column{heading("Lista:"), lsvSolicitacoes,
               Row{label("Legenda: "), mostraLegenda(legenda), stretch(),
                   button("Exportar para Excel", "x-office-spreadsheet", [this] { btnExportarParaExcelClick(); })}});
    preferredSize = {1000, 480};
}

void TfrmImpOSForaDeAtuacao::FormShow()
{
    openFilters(this);
    cmbRegional->setFocus();
}

void TfrmImpOSForaDeAtuacao::btnVisualizarClick()
{
    checkFilters(this);
    btnVisualizar->setText("Aguarde...");
    // The query below blocks the event loop, so without an immediate repaint the waiting text
    // would not be seen.
    btnVisualizar->repaint();
    // The guard puts the caption back on leaving the method, also when the query throws.
    const auto restaura = qScopeGuard([this] { btnVisualizar->setText("Visualizar"); });
    // Kept without its order so that the export can use it as a subquery on the same conditions,
    // whatever the filters hold by then.
    listada = MontaQry();
    lsvSolicitacoes->setRows(db.query(Geral.SalvaTextoSQL(
        Sql("? order by flPrioridade desc, dtSolicitacao, idAnalise", listada), "OSForaDeAtuacao - MontaQry.SQL")));
    TfrmImpPAI::btnVisualizarClick();
}

/// The regional and the branches are those of the branch that registered the order. The place of the body is lost
/// with its text, but its city and state are shown apart.
Sql TfrmImpOSForaDeAtuacao::MontaQry() const
{
    // S.* brings idAnalise and idStatus, which the grid needs for its key and icon. The contract
    // is joined loosely and cast to text so that an order without one stays in the list as
    // 'Particular'. In the place of the body, a missing city or state makes the whole suffix null
    // and coalesce drops it: 'Rua A' with both known gives 'Rua A , Santos - SP', and with no
    // state just 'Rua A'.
    return Sql(R"(
        select S.*, R.nmRegional, FA.nmFilialAdministrativa, F.nmFilial, coalesce(C.cdContrato::text, 'Particular') as cdContrato,
               O.cdOS, TS.nmTipoOS, O.dtOS, PF.dtFalecimento, P.nmPessoa, SA.nmStatusAnalise, U.nmUsuario,
               FU.nmFilial as nmFilialUsuario, SF.nmStatusFinanceiro, CC.nmCidade as nmCidadeCorpo,
               EC.sgEstado as sgEstadoCorpo, coalesce(O.idCidadeCorpo, 0) as idCidadeCorpo,
               coalesce(O.idEstadoCorpo, 0) as idEstadoCorpo,
               trim(O.dsLocalFalecimento || coalesce(' , ' || CO.nmCidade || ' - ' || EO.sgEstado, '')) as dsLocalCorpo
        from funAnaliseOS S
        join funOS O on O.idOS = S.idOS
        left join tbgCidade CO on CO.idCidade = O.idCidadeCorpo
        left join tbgEstado EO on EO.idEstado = O.idEstadoCorpo
        left join cntContrato C on C.idContrato = O.idContrato
        join vwUsuario U on U.idUsuario = S.idUsuarioSolicita
        join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
        join funTipoOS TS on TS.idTipoOS = O.idTipoOS
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        join tbgFilialAdministrativa FA on FA.idFilialAdministrativa = F.idFilialAdministrativa
        join tbgRegional R on R.idRegional = F.idRegional
        join tbgFilial FU on FU.idFilial = U.idFilial
        join funStatusAnalise SA on SA.idStatusAnalise = S.idStatus
        join funStatusFinanceiro SF on SF.idStatusFinanceiroOS = S.idStatusFinanceiro
        left join tbgCidade CC on CC.idCidade = O.idCidadeCorpo
        left join tbgEstado EC on EC.idEstado = O.idEstadoCorpo
        where true)")
        .add(cmbRegional->where("R.idRegional"))
        .add(cmbFilialAdministrativa->where("FA.idFilialAdministrativa"))
        .add(clbFilial->where("F.idFilial"))
        .add(cmbFiliaiUsuario->where("FU.idFilial"))
        .add(solicitacao->where("S.dtSolicitacao"))
        .add(atendimento->where("S.dtAtendida"))
        .addIf(edtCdContrato->Valor() > 0, "and C.cdContrato = ?", edtCdContrato->Valor())
        .addIf(edtCdOS->Valor() > 0, "and O.cdOS = ?", edtCdOS->Valor());
}

/// The months are those of the orders, not of the requests.
void TfrmImpOSForaDeAtuacao::btnExportarParaExcelClick()
{
    const auto loading = Geral.MSG_Carregando("Exportando para Excel... Aguarde.");
    // AnoMes is there for the order: as text, '01/2024' would come before '12/2023', while
    // '202312' comes before '202401'. The rows become the month columns of the sheet, from left to
    // right.
    const Rows meses = db.query(Geral.SalvaTextoSQL(Sql(R"(
        select distinct to_char(dtOS, 'MM/YYYY') as MesAno, to_char(dtOS, 'YYYYMM') as AnoMes
        from (?) X
        order by AnoMes)",
                                                        listada),
                                                    "OSForaDeAtuacao - Meses.SQL"));
    // Counts requests, so an order with two of them counts twice. The order by regional and branch
    // is required by planilha, which starts a new line whenever the branch changes; the months may
    // come in any order.
    const Rows resumo = db.query(Geral.SalvaTextoSQL(Sql(R"(
        select nmRegional, nmFilial, to_char(dtOS, 'MM/YYYY') as MesAno, count(*) as qtOS
        from (?) X
        group by nmRegional, nmFilial, MesAno
        order by nmRegional, nmFilial)",
                                                         listada),
                                                     "OSForaDeAtuacao - Resumo.SQL"));
    // The 100.0 keeps the division from being done in integers: 3 requests out of 8 give 37.50. As
    // each share is rounded by itself, three equal states add up to 99.99. Requests without a
    // state form the first line.
    const Rows estados = db.query(Geral.SalvaTextoSQL(Sql(R"(
        with X as (?)
        select sgEstadoCorpo, count(idOS) as qtOS,
               round(count(idOS) * 100.0 / (select count(*) from X), 2) as vlMIX
        from X
        group by sgEstadoCorpo
        order by sgEstadoCorpo nulls first)",
                                                          listada),
                                                      "OSForaDeAtuacao - Resumo.SQL"));
    planilha(meses, resumo, estados).open();
}

Workbook TfrmImpOSForaDeAtuacao::planilha(const Rows& meses, const Rows& resumo, const Rows& estados) const
{
    Workbook pasta;
    Sheet& folha = CriaPlanilha(pasta, "OS Fora de Atuação", "OS Fora de Atuação");
    const CellStyle titulo{.size = 11};
    for (int coluna = 0; coluna < std::ssize(colunas); ++coluna)
        AddCabecalhoExcel(folha, 4, coluna + 1, colunas[coluna].title, titulo);
    // Within this loop solicitacao is a row of the grid and hides the period filter of the same
    // name.
    const Rows& lista = lsvSolicitacoes->rows();
    for (const Record& solicitacao : lista) {
        for (int coluna = 0; coluna < std::ssize(colunas); ++coluna) {
            const QString& campo = colunas[coluna].field;
            const bool comHora = colunas[coluna].format == Format::dateTime;
            AddConteudoExcel(folha, 5 + solicitacao.index(), coluna + 1, solicitacao[campo],
                             colunasDeData.contains(campo) ? (comHora ? SheetFormat::dateTime : SheetFormat::date)
                                                           : "");
        }
    }
    // The headings are on row 4 and the details start on row 5, so 10 requests end on row 14, row
    // 15 stays blank and the count goes on row 16. The parts below are placed relative to linha,
    // so their order here is their order in the sheet.
    int linha = 4 + lista.size() + 2;
    AddCabecalhoExcel(folha, linha, 1, QString("Qtd.:  %1").arg(lista.size()), titulo);

    // The orders of each branch by month, from column 3.
    linha += 3;
    AddCabecalhoExcel(folha, linha, 1, QString("Regional"), titulo);
    AddCabecalhoExcel(folha, linha, 2, QString("Filial"), titulo);
    const QStringList mes = meses.texts("MesAno");
    for (int coluna = 0; coluna < mes.size(); ++coluna)
        AddCabecalhoExcel(folha, linha, 3 + coluna, mes[coluna], titulo);
    std::vector<int> totais(mes.size());
    QString filialAnterior;
    for (const Record& contagem : resumo) {
        // The regional is part of the key so that branches of the same name in two regionals stay
        // apart. The line break also makes the first key differ from the empty filialAnterior,
        // which opens the first line.
        const QString filial = contagem.text("nmRegional") + '\n' + contagem.text("nmFilial");
        if (filial != filialAnterior) {
            ++linha;
            AddConteudoExcel(folha, linha, 1, contagem["nmRegional"]);
            AddConteudoExcel(folha, linha, 2, contagem["nmFilial"]);
            // The summary has no row for a month without orders, so the line is filled with zeros
            // first and the counts overwrite them. With months 12/2023, 01/2024 and 02/2024, and
            // counts of 5 in the first and 3 in the last, columns 3 to 5 read 5, 0, 3.
            for (int coluna = 0; coluna < mes.size(); ++coluna)
                AddConteudoExcel(folha, linha, 3 + coluna, 0);
            filialAnterior = filial;
        }
        // The position of the month in meses picks both the column and the total. This needs the
        // two queries to write the month in the same format and to cover the same orders.
        const int coluna = int(mes.indexOf(contagem.text("MesAno")));
        AddConteudoExcel(folha, linha, 3 + coluna, contagem["qtOS"]);
        totais[coluna] += contagem.integer("qtOS");
    }
    ++linha;
    AddCabecalhoExcel(folha, linha, 1, QString("TOTAL"), titulo);
    for (int coluna = 0; coluna < mes.size(); ++coluna)
        AddCabecalhoExcel(folha, linha, 3 + coluna, totais[coluna], titulo);

    // The share of the requests by the state where the body is.
    linha += 3;
    AddCabecalhoExcel(folha, linha, 1, QString("Estado"), titulo);
    AddCabecalhoExcel(folha, linha, 2, QString("Qtd. OS"), titulo);
    AddCabecalhoExcel(folha, linha, 3, QString("%"), titulo);
    for (const Record& estado : estados) {
        ++linha;
        AddConteudoExcel(folha, linha, 1, estado["sgEstadoCorpo"]);
        AddConteudoExcel(folha, linha, 2, estado["qtOS"]);
        AddConteudoExcel(folha, linha, 3, estado["vlMIX"]);
    }
    // Done last, when the cells of the three parts are in place to be measured.
    folha.fitColumns();
    return pasta;
}
