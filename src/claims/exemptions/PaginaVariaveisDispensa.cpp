/*
 * Shows how each check of the motive came out and gives the auditor the means to approve,
 * authorise or decide. The results live in avaliada: MontaVariaveis evaluates them against the
 * database, lista copies them to the grid, and the page's owner reads them through avaliacao()
 * when deciding. Loading a request empties them without evaluating. The two decision buttons run
 * handlers supplied by the owner, so the page itself decides nothing.
 */
#include "claims/exemptions/PaginaVariaveisDispensa.h"

#include "claims/exemptions/ufrmAutorizacaoEspecialDispensa.h"

namespace {

struct Aparencia {
    const char *texto, *icone;
};

Aparencia aparenciaDe(const Record& variavel)
{
    switch (VariavelAvaliada::Veredito(variavel.integer("veredito"))) {
    case VariavelAvaliada::Aprovada: return {"Aprovada", "emblem-success"};
    case VariavelAvaliada::Reprovada: return {"Reprovada", "emblem-error"};
    case VariavelAvaliada::AprovacaoManual: return {"Aprovação Manual", "emblem-warning"};
    // Every verdict not named above is shown as needing the special authorisation.
    default: return {"Autorização Especial", "object-locked"};
    }
}

} // namespace

PaginaVariaveisDispensa::PaginaVariaveisDispensa(ContextoDispensa& contexto, Handler efetua, Handler nega)
    : contexto(contexto)
{
    btnEfetuar = tagged(DireitoDispensa::EfetuarOuNegar, button("Efetuar Dispensa", "dialog-ok-apply", efetua));
    btnNegar = tagged(DireitoDispensa::EfetuarOuNegar, button("Negar Dispensa", "dialog-cancel", nega));
    gpbAuditoria = group(
        "Auditoria",
        Column{Row{share(1, text("Observação da auditoria (Máximo de 200 caracteres)", "dsObservacaoAuditoria", 200)),
                   shown("Data de concluída", "dtConcluida", Format::date)},
               Row{Column{lblAprovouNegou, lblAutorizacaoEspecial}, stretch(), btnEfetuar, btnNegar}});
    Column{lblMotivo, share(1, lsvVariaveis),
           Row{button("Aprovar Variável", "checkmark", [this] { btnAprovarVariavelClick(); }), btnAutorizacaoEspecial,
               stretch()},
           gpbAuditoria}
        .fill(this, 0);

    lsvVariaveis->keyedBy("idVariavelMotivo");
    lsvVariaveis->setColumns({{"nmVariavel", "Variável", 280},
                              {"encontrado", "Valor encontrado", 120},
                              {"operador", "Operador", 70},
                              {"esperado", "Valor esperado", 120},
                              {{}, "Situação", 130, Format::plain, [](const Record& variavel) {
                                   return Value(aparenciaDe(variavel).texto);
                               }}});
    lsvVariaveis->styledBy([](const Record& variavel) { return RowStyle{.icon = aparenciaDe(variavel).icone}; });
    contexto.carregada.listen([this] { carrega(); });
}

void PaginaVariaveisDispensa::carrega()
{
    // Results of the request shown before must not be taken for this one's, so the evaluation is
    // dropped and the grid emptied with it.
    avaliada = {};
    lista();
    AutorizadoEspecialmente = contexto.dispensa.flag("flAutorizacaoEspecial");

    const auto status = StatusDispensa(contexto.dispensa.integer("idStatusDispensa"));
    // Any other status leaves this empty, which blanks the label below.
    const QString fez = status == StatusDispensa::Realizada ? "aprovou"
                        : status == StatusDispensa::Negada  ? "negou"
                                                            : "";
    lblAprovouNegou->setText(
        fez.isEmpty() ? "" : contexto.usuario("Usuário que " + fez + " a Dispensa:", "nmUsuarioAprovouNegou"));
    lblAutorizacaoEspecial->setText(contexto.usuario("Usuário Autorização Especial:", "nmUsuarioAutorizacaoEspecial"));
    HabilitaAuditoria();
}

/// A request that is still being typed has no row to decide on: its save does that.
void PaginaVariaveisDispensa::HabilitaAuditoria()
{
    gpbAuditoria->setEnabled(Geral.Permitido(DireitoDispensa::Auditar));
    // btnAutorizacaoEspecial stands outside the group, so the right to audit does not govern it
    // here. The other two need both that right and a stored request.
    for (QPushButton* botao : {btnEfetuar, btnNegar, btnAutorizacaoEspecial})
        botao->setEnabled(!contexto.incluindo());
}

void PaginaVariaveisDispensa::MontaVariaveis()
{
    lblMotivo->setText(contexto.motivo ? contexto.motivo.text("nmMotivo").trimmed() : "-- SELECIONE UM MOTIVO --");
    // Without a contract there is nothing to evaluate. Only the heading has changed by then.
    if (contexto.idContrato == 0)
        return;

    AlvoDasVariaveis alvo{contexto.idDispensa(), contexto.idContrato, contexto.motivo.integer("idMotivo"),
                          Geral.idUsuario};
    // Tells a refusal from silence. With a user on record and the flag off, false is passed on;
    // with neither a yes nor a user, the field is left as it was built.
    if (AutorizadoEspecialmente || !contexto.dispensa.isNull("idUsuarioAutorizacaoEspecial"))
        alvo.autorizacaoEspecial = AutorizadoEspecialmente;
    // Runs on every way out, so if the evaluation throws, the grid still shows what avaliada holds
    // at that point and not the former results.
    const auto mesmoIncompleta = qScopeGuard([this] { lista(); });
    avaliada.MontaVariaveis(alvo);
}

void PaginaVariaveisDispensa::lista()
{
    Rows rows({"idVariavelMotivo", "nmVariavel", "encontrado", "operador", "esperado", "veredito"});
    // The values must follow the order of the names given to rows above.
    for (const VariavelAvaliada& item : avaliada.variaveis())
        rows.append(
            {item.idVariavelMotivo, item.nmVariavel, item.encontrado, item.operador, item.esperado, item.veredito});
    lsvVariaveis->setRows(rows);
}

void PaginaVariaveisDispensa::btnAprovarVariavelClick()
{
    lsvVariaveis->setFocus();
    // The approval is kept in avaliada alone and nothing is stored here. Only the grid is redrawn,
    // since a call to MontaVariaveis would evaluate anew and lose it.
    avaliada.aprovaManualmente(lsvVariaveis->currentKey());
    lista();
}

void PaginaVariaveisDispensa::btnAutorizacaoEspecialClick()
{
    TfrmAutorizacaoEspecialDispensa dialogo(contexto.idDispensa(), avaliada.alcada());
    // Closing the dialogue without an answer evaluates the checks again too, so approvals by hand
    // are lost in that case as well.
    if (!dialogo.ShowModal())
        return MontaVariaveis();
    // The answer is stored by now: checks that cannot be read again must not read as if it were not.
    AutorizadoEspecialmente = dialogo.Autorizado;
    // AutorizadoEspecialmente has to be set before this, because MontaVariaveis passes it to the
    // evaluation.
    guardedAfterCommit([this] { MontaVariaveis(); },
                       dialogo.Autorizado ? "A autorização especial foi gravada."
                                          : "A negativa da autorização especial foi gravada.",
                       "atualizar a tela");
}
