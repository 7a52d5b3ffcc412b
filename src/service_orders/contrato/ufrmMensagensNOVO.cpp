/*
 * Shows the notes of a contract that are still flagged flAvisar, and lets staff add notes or
 * switch them off. The constructor finds the event type and loads the list, so temMensagens() can
 * be asked before the window is shown. Changes are written first, and MontaMensagens then rebuilds
 * the panels from the database. Switching a note off clears its flag and does not delete it.
 */
#include "service_orders/contrato/ufrmMensagensNOVO.h"

#include "core/documents/ufrmMensagensNOVO_Incluir.h"

namespace {

class TfrmMensagensNOVO_Item : public QFrame {
public:
    TfrmMensagensNOVO_Item(const Record& evento, Handler desativar)
    {
        setFrameShape(StyledPanel);
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
        QPushButton* lblDesativar = button("Desativar mensagem", "dialog-cancel", std::move(desativar));
        lblDesativar->setFlat(true);
        lblDesativar->setCursor(Qt::PointingHandCursor);
        Column{Row{boldLabel("USUÁRIO:  " + evento.text("nmPessoa")), stretch(),
                   label(formatDateTime(evento.dateTime("dtEvento")))},
               note(evento.text("dsSuma")), Row{stretch(), lblDesativar}}
            .fill(this, 8);
    }
};

int tipoMensagem()
{
    // An aggregate returns a row even when no type matches; its value is then null, which the
    // check for a positive key is there to catch.
    const int key = db.value("select min(idTipoEvento) from cntEvento where same_name(dsEvento, 'Mensagem')").integer();
    require(key > 0, "ERRO: Não foi encontrado no sistema o Tipo de Evento com o nome de 'Mensagem'! "
                     "Entree em contato com o VORUX");
    return key;
}

QString titulo(int mensagens)
{
    if (mensagens == 0)
        return "Este contrato não possui mensagens";
    return mensagens == 1 ? "Este contrato possui 1 mensagem"
                          : QString("Este contrato possui %1 mensagens").arg(mensagens);
}

} // namespace

TfrmMensagensNOVO::TfrmMensagensNOVO(int idContrato)
    : TfrmSimples("Mensagens"), idContrato(idContrato), idtipoEvento(tipoMensagem())
{
    // qryDados is read at the click, so this covers the notes listed at that moment and none that
    // another user has added since.
    const auto btnDesativarTodasClick = [this] {
        desativa(qryDados.integers("idEventoContrato"), "Deseja desativar TODAS as mensagens?");
    };
    setContents(
        Column{lblTitulo, pilha,
               Row{button("Nova Mensagem", "list-add", [this] { btnNovaMensagemClick(); }),
                   button("Desativar Todas", "dialog-cancel", btnDesativarTodasClick), stretch(), closeButton()}});
    preferredSize = {620, 440};
    MontaMensagens();
}

void TfrmMensagensNOVO::MontaMensagens()
{
    qryDados = db.query(R"(
        select EC.idEventoContrato, EC.dtEvento, EC.dsSuma, P.nmPessoa
        from cntEventoContrato EC
        left join vwPessoa P on P.idPessoa = EC.idPessoa
        where EC.idContrato = ? and EC.flAvisar
        order by EC.dtEvento desc nulls last, EC.idEventoContrato desc)",
                        idContrato);
    lblTitulo->setText(titulo(qryDados.size()));

    auto* paineis = new QWidget;
    auto* lista = new QVBoxLayout(paineis);
    lista->setContentsMargins({});
    lista->setSpacing(16);
    // The key is copied into the handler, since the record belongs to qryDados, which the next
    // reload replaces.
    for (const Record& evento : qryDados)
        lista->addWidget(new TfrmMensagensNOVO_Item(evento, [this, key = evento.integer("idEventoContrato")] {
            desativa({key}, "Deseja desativar essa mensagem?");
        }));
    lista->addStretch();
    // One of the old panels may be the one that is being clicked.
    pilha->takeWidget()->deleteLater();
    // The scroll area owns the widget it is given. takeWidget() hands the old one back, so it has
    // to be freed by hand; the area starts with an empty widget, so there is one on the first call
    // too.
    pilha->setWidget(paineis);
}

void TfrmMensagensNOVO::btnNovaMensagemClick()
{
    TfrmMensagensNOVO_Incluir dialog;
    // flAvisar is what brings the new note into the list, and idPessoa supplies the name that its
    // panel shows.
    dialog.onConfirm = [this](const QString& texto) {
        db.call("SPIcntEventoContrato2", {{"@dtEvento", Geral.DataServidor()},
                                          {"@dsSuma", texto},
                                          {"@flAvisar", true},
                                          {"@idTipoEvento", idtipoEvento},
                                          {"@idContrato", idContrato},
                                          {"@idPessoa", Geral.idUsuario}});
    };
    if (dialog.ShowModal())
        guardedAfterCommit([this] { MontaMensagens(); }, "A mensagem foi gravada.", "atualizar a lista");
    else
        MontaMensagens();
}

// The notes are switched off together or not at all, as they share one transaction. The reload
// waits for the commit, so a failure in it leaves the change in place.
void TfrmMensagensNOVO::desativa(const QList<int>& eventos, const QString& pergunta)
{
    confirm(pergunta);
    Transaction transaction(db);
    for (const int key : eventos)
        db.call("SPUcntEventoContrato", {{"@idEventoContrato", key}, {"@flAvisar", false}});
    transaction.commit();
    guardedAfterCommit([this] { MontaMensagens(); }, "As mensagens foram desativadas.", "atualizar a lista");
}
