/*
 * Reports the notes of praise and complaint as a printed detail, a printed summary or a
 * spreadsheet. The constructor derives the user's reach from their rights and narrows the lists to
 * it, and direitos() puts the same reach into the SQL. Most queries join through notas() and
 * filter through condicoes(), so the aliases IE, OS, FI, FA and RE have to agree between the two;
 * sinteticoPorAssunto() writes out both parts itself. MontaRelatorio and MontaPlanilha run the
 * queries and lay out their rows.
 */
#include "post_service/reports/ufrmImpElogiosReclamacoes.h"

#include "post_service/chaves.h"

namespace {

namespace Direito {
enum : int { ApenasRegional = 105010012, TodasFiliais = 105010013 };
}

constexpr int notaSemNota = 5;

/// The first observation of the note's order to the question.
Value observacaoDe(const Rows& observacoes, const Record& nota, const Record& pergunta)
{
    // MontaPosOS sorts by call and question, so if an order had several calls the one with the
    // lowest id would win.
    for (const Record& observacao : observacoes)
        if (observacao.integer("idOS") == nota.integer("idOS") &&
            observacao.integer("idPerguntaPosOS") == pergunta.integer("idPerguntaPosOS"))
            return observacao["dsObservacao"];
    // Also the result for a question answered without a remark, since MontaPosOS leaves blank
    // observations out.
    return Null;
}

Sql regionalDoUsuario()
{
    // The parentheses let this query stand as a single value on the right of an equals sign.
    return Sql("(select idRegional from tbgFilial where idFilial = ?)", Geral.idFilialUsuario);
}

} // namespace

// The wider right is tested first, so a user who holds both reaches all branches, and one who
// holds neither reaches only their own.
TfrmImpElogiosReclamacoes::TfrmImpElogiosReclamacoes()
    : TfrmRelatorio("Elogios e Reclamações"),
      alcance(Geral.Permitido(Direito::TodasFiliais)     ? Alcance::todas
              : Geral.Permitido(Direito::ApenasRegional) ? Alcance::regional
                                                         : Alcance::filial)
{
    FilterList regionais{Sql(R"(select distinct R.idRegional, R.nmRegional
                                from tbgRegional R join tbgFilial F on F.idRegional = R.idRegional
                                where true)")};
    // Any reach short of all leaves only the user's regional in the list. With a regional reach
    // the branch list is not cut here, but direitos() still keeps the notes of other regionals out
    // of the result.
    if (alcance != Alcance::todas)
        regionais = regionais.only(Sql("R.idRegional = ?", regionalDoUsuario()));
    FilterList filiais = listaFiliais();
    if (alcance == Alcance::filial)
        filiais = filiais.only(Sql("idFilial = ?", Geral.idFilialUsuario));

    // The combos are created here and not in the initializer list because their lists depend on
    // the reach.
    cbbRegional = comboFilter("Regional:", "--TODAS AS REGIONAIS", regionais);
    cbbFilialAdministrativa = comboFilter("Filial Administrativa:", "--TODAS AS FILIAIS ADM", listaFiliaisAdm());
    cbbFilial = comboFilter("Filial:", "--TODAS AS FILIAIS", filiais);
    cbbTipo = comboFilter("Tipo:", "--TODOS OS TIPOS",
                          {Sql("select idTipoInclusao, nmTipoInclusao from funTipoInclusao where true"), Sql("1")});
    cbbAssunto = comboFilter("Assunto:", "--TODOS OS ASSUNTOS",
                             {Sql("select idTipoAssunto, nmTipoAssunto from funTipoAssunto where true"), Sql("1")});
    cbbUsuario = comboFilter("Usuário:", "--TODOS OS USUÁRIOS",
                             {Sql("select idUsuario, Usuario from vwUsuario where dtInativo is null"), Sql("nmLogin")});
    // Branches follow both lists above them, so a regional narrows them even while no
    // administrative branch is chosen.
    cbbFilialAdministrativa->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbFilialAdministrativa, "idFilialAdministrativa");
    // Index 0 is the detail, as MontaRelatorio reads it.
    rgTipo->setIndex(0);

    setFilters(Column{
        Row{periodo, registro, stretch()},
        Row{share(1, cbbRegional), share(1, cbbFilialAdministrativa), share(1, cbbFilial)},
        Row{share(1, cbbTipo), share(1, cbbAssunto), share(1, cbbUsuario)},
        Row{rgTipo, stretch()},
    });
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
    addExcel(
        "Excel", [this] { return MontaPlanilha(); }, "Gerando Relatório e Excel...");
}

// Limits a query to the user's reach, whatever the filters say. The columns are parameters because
// sinteticoPorAssunto() finds the regional in FI and not in RE. They are wrapped in Sql to enter
// the text as names, while the user's branch goes in as a value: a user of branch 12 with the
// narrowest reach gets "and FI.idFilial = 12", and one who reaches all gets nothing.
Sql TfrmImpElogiosReclamacoes::direitos(const char* filial, const char* regional) const
{
    switch (alcance) {
    case Alcance::todas: return Sql();
    case Alcance::regional: return Sql("and ? = ?", Sql(regional), regionalDoUsuario());
    case Alcance::filial: return Sql("and ? = ?", Sql(filial), Geral.idFilialUsuario);
    }
    return {};
}

/// A note belongs to the branch that receives its order, and to that branch's administrative branch and its regional.
Sql TfrmImpElogiosReclamacoes::notas()
{
    // Starts at "from" and stops before "where", so each query puts its own select list ahead and
    // its own joins behind. These joins are inner: a note whose branch has no administrative
    // branch, or whose administrative branch has no regional, drops out.
    return Sql(R"(
        from funInformacaoExtra IE
        join funOS OS on OS.idOS = IE.idOS
        join tbgFilial FI on FI.idFilial = OS.idFilialDestino
        join tbgFilialAdministrativa FA on FA.idFilialAdministrativa = FI.idFilialAdministrativa
        join tbgRegional RE on RE.idRegional = FA.idRegional)");
}

Sql TfrmImpElogiosReclamacoes::condicoes() const
{
    // Each part is either empty or begins with "and", which is why the queries place this after a
    // condition such as "where true". The reach is always among the parts, so clearing the filters
    // does not widen it.
    return Sql("? ? ? ? ? ? ? ? ?", periodo->where("OS.dtOS"), cbbFilial->where("FI.idFilial"),
               cbbFilialAdministrativa->where("FA.idFilialAdministrativa"), cbbRegional->where("RE.idRegional"),
               cbbTipo->where("IE.idTipoInclusao"), cbbAssunto->where("IE.idTipoAssunto"),
               cbbUsuario->where("IE.idUsuario"), direitos("FI.idFilial", "RE.idRegional"),
               registro->where("IE.dtRegistro"));
}

Sql TfrmImpElogiosReclamacoes::MontaQry() const
{
    // The left joins keep notes that lack a kind, subject, user or call. vlNotaString shows a
    // missing grade as "-" while vlNota stays null. Ending the sort with idInforExtra fixes the
    // order of notes that tie on all the rest.
    return Sql(R"(
        select trim(RE.nmRegional) as nmRegional, trim(FA.nmFilialAdministrativa) as nmFilialAdministrativa,
               trim(FI.nmFilial) as nmFilial, OS.idOS, OS.cdOS, OS.dtOS, TI.nmTipoInclusao, TA.nmTipoAssunto,
               trim(IE.nmCliente) as nmCliente, trim(IE.dsInformacao) as dsInformacao, IE.dtRegistro, U.nmUsuario,
               IE.vlNota, coalesce(IE.vlNota::text, '-') as vlNotaString, PO.idPosOS
        ?
        left join funTipoInclusao TI on TI.idTipoInclusao = IE.idTipoInclusao
        left join funTipoAssunto TA on TA.idTipoAssunto = IE.idTipoAssunto
        left join vwUsuario U on U.idUsuario = IE.idUsuario
        left join funPosOS PO on PO.idOS = IE.idOS
        where true ?
        order by 1, 3, TI.nmTipoInclusao nulls first, IE.dtRegistro, PO.idPosOS nulls first, IE.idInforExtra)",
               notas(), condicoes());
}

/// Each answer once, although several notes may come from one call.
Sql TfrmImpElogiosReclamacoes::MontaPosOS() const
{
    // The notes are tested with "in" and not joined: two notes on one order would otherwise return
    // each of its answers twice. The filters choose orders through their notes, so all the remarks
    // of a chosen order come along. An answer without a grade carries -1.
    return Sql(R"(
        select PO.idOS, OS.cdOS, R.idPosOS, R.idPerguntaPosOS, R.flResposta, trim(R.dsObservacao) as dsObservacao,
               coalesce(R.vlNota, -1) as vlNota, trim(P.dsPergunta) as dsPergunta
        from funRespostaPosOS R
        join funPosOS PO on PO.idPosOS = R.idPosOS
        join funPerguntaPosOS P on P.idPerguntaPosOS = R.idPerguntaPosOS
        join funOS OS on OS.idOS = PO.idOS
        where trim(coalesce(R.dsObservacao, '')) <> ''
          and PO.idOS in (select IE.idOS ? where true ?)
        order by R.idPosOS, R.idPerguntaPosOS)",
               notas(), condicoes());
}

/// A note without a grade counts as a 5 in the mean.
Sql TfrmImpElogiosReclamacoes::MontaResumo() const
{
    // avg() skips nulls, so the coalesce has to come first: one note graded 8 and one ungraded
    // give (8 + 5) / 2 = 6.5, not 8. quantidade counts notes of every kind and can exceed elogios
    // plus reclamacoes.
    return Sql(R"(
        select count(*) as quantidade, avg(coalesce(IE.vlNota, ?)) as notaMedia,
               count(*) filter (where IE.idTipoInclusao = ?) as elogios,
               count(*) filter (where IE.idTipoInclusao = ?) as reclamacoes
        ? where true ?)",
               notaSemNota, idTipoInclusaoElogio, idTipoInclusaoReclamacao, notas(), condicoes());
}

Sql TfrmImpElogiosReclamacoes::sinteticoPorTipo() const
{
    // Notes without a kind form a group of their own, with a null name, listed first.
    return Sql(R"(
        select TI.nmTipoInclusao, count(*) as quantidade
        ? left join funTipoInclusao TI on TI.idTipoInclusao = IE.idTipoInclusao
        where true ?
        group by TI.nmTipoInclusao
        order by 1 nulls first)",
               notas(), condicoes());
}

Sql TfrmImpElogiosReclamacoes::sinteticoPorNota() const
{
    // Ungraded notes are left out here, although MontaResumo counts them in its mean, so these
    // counts can add up to less than the number of notes.
    return Sql("select IE.vlNota, count(*) as quantidade ? where IE.vlNota is not null ? group by IE.vlNota order by 1",
               notas(), condicoes());
}

/// One level below the finest place chosen: the regionals, the administrative branches of a regional, or the
/// branches of an administrative branch. Below a chosen branch there is none, so that branch stands alone.
Sql TfrmImpElogiosReclamacoes::sinteticoPorLocal() const
{
    const char* nivel = cbbRegional->keys().isEmpty()               ? "RE.nmRegional"
                        : cbbFilialAdministrativa->keys().isEmpty() ? "FA.nmFilialAdministrativa"
                                                                    : "FI.nmFilial";
    // nivel is one of three fixed column names, and Sql(nivel) places it in the text as a name;
    // passed as a plain string it would be a value, and every note would fall into one group.
    return Sql("select trim(?) as nmLocal, count(*) as quantidade ? where true ? group by 1 order by 1 nulls first",
               Sql(nivel), notas(), condicoes());
}

Sql TfrmImpElogiosReclamacoes::sinteticoPorUsuario() const
{
    // Arguments fill the marks in the order of the text, so the two kinds are passed twice, once
    // before notas() and once after it. The where clause admits only these kinds, which makes
    // qtdTotal the sum of the other two counts.
    return Sql(R"(
        select U.nmUsuario, count(*) filter (where IE.idTipoInclusao = ?) as qtdElogio,
               count(*) filter (where IE.idTipoInclusao = ?) as qtdReclamacao, count(*) as qtdTotal
        ? left join vwUsuario U on U.idUsuario = IE.idUsuario
        where IE.idTipoInclusao in (?, ?) ?
        group by U.nmUsuario
        order by 1 nulls first)",
               idTipoInclusaoElogio, idTipoInclusaoReclamacao, notas(), idTipoInclusaoElogio, idTipoInclusaoReclamacao,
               condicoes());
}

/// These counts place a note by its branch alone: the branch's own administrative branch and regional.
Sql TfrmImpElogiosReclamacoes::sinteticoPorAssunto() const
{
    // FA and RE are not joined, so a branch without an administrative branch is still counted, and
    // the total can exceed that of the other summaries. The nine conditions repeat those of
    // condicoes() on other columns: a filter added there must be added here too.
    return Sql(R"(
        select TA.nmTipoAssunto, count(*) as Qtd
        from funInformacaoExtra IE
        join funOS OS on OS.idOS = IE.idOS
        join tbgFilial FI on FI.idFilial = OS.idFilialDestino
        left join funTipoAssunto TA on TA.idTipoAssunto = IE.idTipoAssunto
        where true ? ? ? ? ? ? ? ? ?
        group by TA.nmTipoAssunto
        order by 1 nulls first)",
               periodo->where("OS.dtOS"), cbbFilial->where("FI.idFilial"),
               cbbFilialAdministrativa->where("FI.idFilialAdministrativa"), cbbRegional->where("FI.idRegional"),
               cbbTipo->where("IE.idTipoInclusao"), cbbAssunto->where("IE.idTipoAssunto"),
               cbbUsuario->where("IE.idUsuario"), direitos("FI.idFilial", "FI.idRegional"),
               registro->where("IE.dtRegistro"));
}

Report TfrmImpElogiosReclamacoes::MontaRelatorio() const
{
    const bool analitico = rgTipo->index() == 0;
    Report report = CriaRelatorio(analitico ? "ElogiosReclamacoes.fr3" : "ElogiosReclamacoesSintetico.fr3");
    if (analitico) {
        const Rows listagem = consulta(MontaQry(), "ElogiosReclamacoes_MontaQry.SQL");
        // Checked before the other two queries run, so an empty selection stops at the first.
        require(!listagem.isEmpty(), "Sem OS para os filtros selecionados");
        report.data("Relatorio", listagem)
            .data("PosOS", consulta(MontaPosOS(), "ElogiosReclamacoes_MontaQry_PosOS.SQL"))
            .data("Resumo", consulta(MontaResumo(), "qryResumoElogiosReclamacoes_Resumo.SQL"));
    } else {
        const Rows porTipo = consulta(sinteticoPorTipo(), "qrySintER_Relatorio.SQL");
        report.data("SinER", porTipo)
            .data("SinNota", consulta(sinteticoPorNota(), "qrySinteticoNota_Relatorio.SQL"))
            .data("SinLocal", consulta(sinteticoPorLocal(), "qrySinteticoLocal_Relatorio.SQL"))
            .data("SinUsuario", consulta(sinteticoPorUsuario(), "qrySinteticoUsuario_Relatorio.SQL"))
            .data("SintAssunto", consulta(sinteticoPorAssunto(), "qrySinteticoAssunto_Relatorio.SQL"));
        // Grouping yields no row when no note matches, and notes without a kind still form a
        // group, so an empty porTipo means that nothing passed the filters.
        require(!porTipo.isEmpty(), "Sem OS para os filtros selecionados");
    }
    // Both layouts receive the same texts: the choices as the combos show them and the period of
    // the order dates.
    return report.set("Regional", cbbRegional->currentText())
        .set("FilialAdministrativa", cbbFilialAdministrativa->currentText())
        .set("Filial", cbbFilial->currentText())
        .set("Tipo", cbbTipo->currentText())
        .set("txtDtInicial", formatDate(periodo->first()))
        .set("txtDtFinal", formatDate(periodo->last()));
}

/// Always the detail, whatever the kind of report chosen, with the observation of each order's answer to each question
/// that is asked today.
Workbook TfrmImpElogiosReclamacoes::MontaPlanilha() const
{
    // No rows are required here, unlike in MontaRelatorio: when nothing matches, the sheet has its
    // captions and headings only.
    const Rows listagem = consulta(MontaQry(), "ElogiosReclamacoes_MontaQry.SQL");
    const Rows observacoes = consulta(MontaPosOS(), "ElogiosReclamacoes_MontaQry_PosOS.SQL");
    // This one list drives both the headings and the cells of the questions, which keeps them
    // aligned. A remark on a question since disabled gets no column.
    const Rows perguntas = db.query(
        "select idPerguntaPosOS, trim(dsPergunta) as dsPergunta from funPerguntaPosOS where not flDesativada order by 1");

    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "ElogiosEReclamacoes", "Elogios e Reclamações");
    // The numbers are row, then column: the captions stand in columns 1 and 5, above the headings
    // in row 7.
    AddLegendaExcel(planilha, 2, 1, "Regional: " + cbbRegional->currentText());
    AddLegendaExcel(planilha, 3, 1, "Filial Adm: " + cbbFilialAdministrativa->currentText());
    AddLegendaExcel(planilha, 4, 1, "Filial: " + cbbFilial->currentText());
    AddLegendaExcel(planilha, 1, 5, "Tipo OS: " + cbbTipo->currentText().toUpper());
    AddLegendaExcel(planilha, 2, 5, "Assunto: " + cbbAssunto->currentText());
    AddLegendaExcel(planilha, 3, 5, "Usuário: " + cbbUsuario->currentText());
    AddLegendaExcel(planilha, 4, 5, QString("Dt. OS: de %1 a %2").arg(periodo->start->text(), periodo->end->text()));
    AddLegendaExcel(planilha, 5, 5,
                    QString("Dt. Registro: de %1 a %2").arg(registro->start->text(), registro->end->text()));

    // These twelve titles must keep the order of the twelve entries in `valores` below. The
    // questions follow from column 13.
    const QStringList titulos = {
        "Regional",         "Filial Adm.",           "Filial",  "Nº OS", "Dt. OS",    "Dt. Registro", "Assunto",
        "Tipo de Inclusão", "Cliente (solicitante)", "Usuário", "Nota",  "Informação"};
    int coluna = 1;
    for (const QString& titulo : titulos)
        AddCabecalhoExcel(planilha, 7, coluna++, titulo);
    for (const Record& pergunta : perguntas)
        AddCabecalhoExcel(planilha, 7, coluna++, pergunta["dsPergunta"]);

    // The first row under the headings.
    int linha = 8;
    for (const Record& nota : listagem) {
        const Value valores[] = {
            nota["nmRegional"],    nota["nmFilialAdministrativa"], nota["nmFilial"],
            nota["cdOS"],          formatDate(nota.date("dtOS")),  formatDate(nota.date("dtRegistro")),
            nota["nmTipoAssunto"], nota["nmTipoInclusao"],         nota["nmCliente"],
            nota["nmUsuario"],     nota["vlNotaString"],           nota["dsInformacao"]};
        coluna = 1;
        for (const Value& valor : valores)
            AddConteudoExcel(planilha, linha, coluna++, valor);
        // The lookup goes by order, so several notes on one order repeat the same remarks.
        for (const Record& pergunta : perguntas)
            AddConteudoExcel(planilha, linha, coluna++, observacaoDe(observacoes, nota, pergunta));
        ++linha;
    }
    // Done last, when all the cells that the widths depend on are filled.
    planilha.fitColumns();
    return pasta;
}
