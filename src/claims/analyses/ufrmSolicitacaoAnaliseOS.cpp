/*
 * Filters the requests and lets them be decided, audited, put back to unanswered or viewed. A
 * search turns the filters into a condition kept in filtroDaLista, which MontaLista adds to the
 * shared select, so a refill after an action shows the same selection. Deciding and putting back
 * need exactly one ticked row, auditing takes several, and viewing goes by the current row. The
 * functions of analises.h do the writing, and the list is read again afterwards.
 */
#include "claims/analyses/ufrmSolicitacaoAnaliseOS.h"

#include "claims/analyses/analises.h"
#include "claims/analyses/ufrmInformacoesAdicionaisAnalise.h"
#include "core/forms/legenda.h"

using namespace StatusAnalise;

namespace {

constexpr int direitoDeSerAvisado = 114000067;

// Both the row icons and the legend under the list come from this table. Three favourable statuses
// share one entry, while the two kinds of refusal are told apart.
const Legenda legenda = {{"Não Atendida", "chronometer", {NaoAtendida}},
                         {"Atendida", "emblem-success", {ServicoCorrespondente, DozeParcelas, Dispensa}},
                         {"Auditada", "emblem-information", {Auditada}},
                         {"Rejeitada", "emblem-error", {IndeferidoSemRetorno}},
                         {"Indeferida", "emblem-warning", {Indeferido}}};

} // namespace

TfrmSolicitacaoAnaliseOS::TfrmSolicitacaoAnaliseOS() : TfrmSimples("Solicitações de Análises de OS's")
{
    cbbFilial->follows(cbbRegional, "idRegional");
    cbbFiltrarPor->onChosen([this] { cbbFiltrarPorClick(); });
    periodo->messages("A data inicial é inválida!", "A data final é inválida!", Refusal::information);
    for (QWidget* edit : std::initializer_list<QWidget*>{periodo->start, periodo->end, edtOS})
        onKey(edit, Qt::Key_Return, [this] { btnAtualizarClick(); });

    LSV->setColumns({{"dtSolicitacao", "Dt. Solicitação", 95, Format::date},
                     {"dtAtendida", "Dt.Atendida", 70, Format::date},
                     {"cdContrato", "Contrato", 60},
                     {"cdOS", "Nº OS", 50},
                     {"nmTipoOS", "Tipo de OS", 95},
                     {"dtOS", "Dt. OS", 95, Format::dateTime},
                     {"dtFalecimento", "Dt. Falecimento", 95, Format::dateTime},
                     {"nmFalecido", "Falecido", 200},
                     {"nmStatusAnalise", "Status Análise", 170},
                     {"nmUsuario", "Usuário", 150},
                     {"nmFilialUsuario", "Filial Usuário", 85},
                     {"nmStatusFinanceiro", "Status Financeiro", 115}});
    LSV->styledBy([](const Record& row) { return RowStyle{.icon = iconeDe(legenda, row.integer("idStatus"))}; });
    LSV->onActivated([this] { VisualizarInformaes1Click(); });
    LSV->setToolTip("Duplo Clique : Visualizar Informações\nBotão Direot : Mais Opções");
    ::addAction(contextMenu(LSV), "Marcar Como Não Atendida", [this] { MarcarComoNoAtendida1Click(); });
    ::addAction(contextMenu(LSV), "Visualizar Informações", [this] { VisualizarInformaes1Click(); });

    // The values pair with the captions of rgOpcoes by position, so both lists must change
    // together: index 2, "Deferido 12 Parcelas", stores DozeParcelas. btnFinalizaClick passes the
    // stored value on as the new status.
    rgOpcoes->storing({ServicoCorrespondente, IndeferidoSemRetorno, DozeParcelas, Indeferido, Dispensa});
    // The panel has to exist before setContents places it below.
    pnlAtendimento = panel(Row{rgOpcoes, edtObs,
                               Column{button("Finalizar Análise", "dialog-ok", [this] { btnFinalizaClick(); }),
                                      button("Marcar C/ Auditado", "checkmark", [this] { btnAuditarClick(); })}});
    setContents(Column{
        Row{cbbRegional, cbbFilial, cbbFiltrarPor, periodo, edtOS,
            button("Atualizar Lista", "view-refresh", [this] { btnAtualizarClick(); })},
        share(1, LSV),
        Row{mostraLegenda(legenda), stretch(), btnMensagens},
        pnlAtendimento,
    });
    preferredSize = {1340, 540};
}

// The date and number fields are matched to the current filter by a direct call. No search is made
// here; the list waits for "Atualizar Lista" or the Return key.
void TfrmSolicitacaoAnaliseOS::FormShow()
{
    openFilters(this);
    cbbFiltrarPorClick();
    limpaAtendimento();
    ExibeAtendimento(false);
}

void TfrmSolicitacaoAnaliseOS::cbbFiltrarPorClick()
{
    periodo->setVisible(cbbFiltrarPor->key() != PorOS);
    edtOS->setVisible(cbbFiltrarPor->key() == PorOS);
}

void TfrmSolicitacaoAnaliseOS::btnAtualizarClick()
{
    // The field that is checked is the visible one: the order number for PorOS, the period
    // otherwise. A refusal leaves before filtroDaLista is assigned, so the previous filter stays
    // in force.
    if (cbbFiltrarPor->key() == PorOS)
        require(!edtOS->isBlank(), "O Número da OS é Obrigatório!", edtOS, Refusal::information);
    else
        periodo->check();
    filtroDaLista = condicao();
    MontaLista();
}

Sql TfrmSolicitacaoAnaliseOS::condicao() const
{
    Sql where;
    switch (cbbFiltrarPor->key()) {
    // Returns at once, so a search by order number ignores region, branch and period.
    case PorOS: return Sql("and O.cdOS = ?", parseInteger(edtOS->text()));
    case NaoAtendidas: where.add("and A.dtAtendida is null and not A.flRejeitada"); break;
    case Atendidas: where.add("and A.dtAtendida is not null and not A.flRejeitada"); break;
    case Rejeitadas: where.add("and A.dtAtendida is not null and A.flRejeitada"); break;
    // Does not look at flRejeitada, unlike the filters above it. A request with dtAtendida set,
    // flRejeitada true and dtAuditado null is found here and under Rejeitadas, but not under
    // Atendidas.
    case NaoAuditadas: where.add("and A.dtAtendida is not null and A.dtAuditado is null"); break;
    case Auditadas: where.add("and A.dtAtendida is not null and A.dtAuditado is not null"); break;
    }
    return where.add(cbbRegional->where("F.idRegional"))
        .add(cbbFilial->where("F.idFilial"))
        .add(periodo->where("A.dtSolicitacao"));
}

void TfrmSolicitacaoAnaliseOS::MontaLista()
{
    // The condition refers to the aliases A, O and F of the shared select. Priority requests come
    // first, then the longest waiting, and idAnalise settles equal dates so that rows keep their
    // order between refills.
    const Sql query =
        selecaoDeAnalises().add(filtroDaLista).add("order by A.flPrioridade desc, A.dtSolicitacao, A.idAnalise");
    LSV->setRows(db.query(Geral.SalvaTextoSQL(query, "SolicitacoesDeAnalisesDeOS_MontaQry.SQL")));
}

void TfrmSolicitacaoAnaliseOS::ExibeAtendimento(bool exibir)
{
    pnlAtendimento->setVisible(exibir);
    // The arrow shows what the next click does: down opens the hidden panel, up closes it.
    btnMensagens->setIcon(QIcon::fromTheme(exibir ? "go-up" : "go-down"));
    if (exibir)
        rgOpcoes->setFocus();
}

void TfrmSolicitacaoAnaliseOS::limpaAtendimento()
{
    // With no option selected, btnFinalizaClick refuses to go on, so the choice made for one
    // request cannot carry over to the next.
    rgOpcoes->setIndex(-1);
    edtObs->reset();
}

// Goes by the ticks, not by the highlighted row, and refuses both none and more than one. The
// action completes the sentence of either message.
Record TfrmSolicitacaoAnaliseOS::exigeUmaMarcada(const QString& acao) const
{
    const std::vector<Record> marcadas = LSV->checked();
    require(!marcadas.empty(), QString("Escolha a Solicitação na qual deseja %1!").arg(acao), LSV);
    require(marcadas.size() == 1, QString("Escolha apenas UMA Solicitação na qual deseja %1!").arg(acao), LSV);
    return marcadas.front();
}

void TfrmSolicitacaoAnaliseOS::btnFinalizaClick()
{
    const Record analise = exigeUmaMarcada("Atender");
    // Tests the status as the list last loaded it.
    require(analise.integer("idStatus") == NaoAtendida, "Esta Análise Já foi Atendida! Não se pode atender novamente.",
            LSV);
    require(rgOpcoes->index() >= 0, "Selecione uma das Opções!", rgOpcoes, Refusal::information);
    // The option and the observation are cleared after the write, so if that fails they remain for
    // another try.
    actAndRefresh(
        [&] {
            FinalizaAnalise(analise.integer("idAnalise"), rgOpcoes->value().integer(), edtObs->text());
            showInformation("Atendimento Finalizado com Sucesso!");
            limpaAtendimento();
        },
        [this] { MontaLista(); });
}

void TfrmSolicitacaoAnaliseOS::btnAuditarClick()
{
    require(!LSV->checked().empty(), "Escolha a Solicitação na qual deseja Atender!", LSV);
    // Ticked requests in any status are passed on, since AuditaAnalises picks the approved ones
    // itself, and the same observation goes with each. The message appears once per audited
    // request: three audited give three messages, none gives no message.
    for (int audited = AuditaAnalises(LSV->checkedKeys(), edtObs->text()); audited > 0; --audited)
        showInformation("Atendimento Auditado com Sucesso!");
    limpaAtendimento();
    // The audit is committed by now, so a failure to reload is handled apart from it and the user
    // is still told that the audit was done.
    guardedAfterCommit([this] { MontaLista(); }, "O atendimento foi auditado.", "atualizar a lista");
}

void TfrmSolicitacaoAnaliseOS::MarcarComoNoAtendida1Click()
{
    // Unlike btnFinalizaClick, this asks nothing about the status the request is in.
    MarcaComoNaoAtendida(exigeUmaMarcada("Marcar Como Não Atendida").integer("idAnalise"));
    showInformation("Atendimento Atualizado com Sucesso!");
    guardedAfterCommit([this] { MontaLista(); }, "Atendimento Atualizado com Sucesso!", "atualizar a lista");
}

void TfrmSolicitacaoAnaliseOS::VisualizarInformaes1Click()
{
    // Without a current row nothing opens. An order that has no contract is passed on with 0.
    if (const Record analise = LSV->current())
        TfrmInformacoesAdicionaisAnalise(analise.integer("idOS"), analise.integer("idContrato")).ShowModal();
}

void VerificaOSForadeAtuacao()
{
    // The right is tested first, so users without it cost no query.
    if (!Geral.Permitido(direitoDeSerAvisado))
        return;
    // Counts over the whole table, with no filter by branch. A count of 0 makes the condition
    // false, so there is no message.
    if (const int abertas = db.value("select count(*) from funAnaliseOS where idStatus = ?", NaoAtendida).integer())
        showInformation(QString("Você Possui %1 OS FORA DE ATUAÇÃO Aberta para Análise!").arg(abertas));
}
