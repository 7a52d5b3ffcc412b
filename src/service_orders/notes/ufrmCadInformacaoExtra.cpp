/*
 * Enters, changes or shows one note of praise or complaint. FormShow fills the choice lists first,
 * then either proposes values for a new note or loads the stored one, and last locks the fields
 * when the note is only viewed. Saving checks the text and the mark, gathers the fields into a
 * structure and hands it to the caller's callback. The dialog writes nothing to the database
 * itself, and closes as accepted only after the callback has returned.
 */
#include "service_orders/notes/ufrmCadInformacaoExtra.h"

#include "core/cores.h"

namespace {

/// Who may name another author than the one proposed.
constexpr int direitoDeEscolherOAutor = 113053370;
// Marked beforehand on a new note only; a stored note shows its own mark or none.
constexpr int notaProposta = 10;

/// Counts the presses of the space key, and lets them through.
class ContaEspacos : public QObject {
public:
    // The edit is the parent and so deletes this filter with itself. The counter is held by
    // reference and must live as long as the edit receives keys.
    ContaEspacos(QWidget* edit, int& conta) : QObject(edit), conta(conta) { edit->installEventFilter(this); }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key code and the text are alternatives in one test, so one press never counts twice.
        if (key->key() == Qt::Key_Space || key->text() == " ")
            ++conta;
        // False passes the event on, so the edit still receives the space.
        return false;
    }

    int& conta;
};

} // namespace

TfrmCadInformacaoExtra::TfrmCadInformacaoExtra(Operacao GetOP, int id, int idFilialDestino, int idUsuarioCadastro,
                                               Gravacao grava)
    : TfrmSimples("Informações Registarda"),
      GetOP(GetOP),
      id(id),
      idFilialDestino(idFilialDestino),
      idUsuarioCadastro(idUsuarioCadastro),
      grava(std::move(grava))
{
    edtData->setReadOnly(true);
    cbbTIpo->onChosen([this] { pintaTexto(); });
    // Starts from typing alone; for a stored note, CarregaNota sets the counter from the text.
    new ContaEspacos(edtDescricao, qtdEspaco);
    btnSalvar = button("Gravar", "document-save", [this] { btnSalvarClick(); });
    btnSalvar->setDefault(true);
    setContents(Column{
        Row{edtData, share(1, cbbTIpo), share(1, cbbAssunto)},
        edtCliente,
        edtDescricao,
        Group{"Nota: ", edtNota},
        Row{share(1, cbbFilial), share(1, cbbUsuario)},
        Row{stretch(), btnSalvar, button("Cancelar", "dialog-cancel", [this] { reject(); })},
    });
    preferredSize = {640, 0};
}

void TfrmCadInformacaoExtra::FormShow()
{
    // The lists must be filled before any key is selected in them. They are sorted by name, then
    // by key.
    cbbTIpo->fill(db.query("select idTipoInclusao, nmTipoInclusao, dsCor from funTipoInclusao order by 2, 1"));
    cbbAssunto->fill(db.query("select idTipoAssunto, nmTipoAssunto from funTipoAssunto order by 2, 1"));
    cbbFilial->fill(db.query("select idFilial, nmFilial from tbgFilial order by 2, 1"));
    if (idFilialDestino > 0)
        cbbFilial->selectKey(idFilialDestino);
    // The author of an older note stays listed, although no longer active.
    cbbUsuario->fill(db.query(R"(
        select idUsuario, Usuario from vwUsuario where dtInativo is null and not flPagamento
        union
        select idUsuario, Usuario from vwUsuario where idUsuario = ?
        order by 2, 1)",
                              idUsuarioCadastro));
    if (idUsuarioCadastro > 0)
        cbbUsuario->selectKey(idUsuarioCadastro);
    // The proposed author stays selected and is saved even when the field is disabled.
    cbbUsuario->setEnabled(Geral.Permitido(direitoDeEscolherOAutor));

    if (GetOP == Inclui) {
        edtData->setDate(Geral.DataServidor().date());
        edtNota->MarcaNota(notaProposta);
    } else {
        CarregaNota();
    }
    // Called after the type is settled, because the text takes the colour of the chosen type.
    pintaTexto();
    cbbTIpo->setFocus();
    // Comes last, so that the fields are already filled when they are disabled.
    if (GetOP == Visualiza) {
        for (QWidget* campo : std::initializer_list<QWidget*>{edtData, cbbTIpo, cbbAssunto, edtCliente, edtDescricao,
                                                              edtNota, cbbFilial, cbbUsuario})
            campo->setEnabled(false);
        btnSalvar->hide();
    }
}

void TfrmCadInformacaoExtra::CarregaNota()
{
    const Record nota = db.first("select * from funInformacaoExtra where idInforExtra = ?", id);
    edtData->setDate(nota.date("dtRegistro"));
    edtCliente->setText(nota.text("nmCliente").trimmed());
    edtDescricao->setText(nota.text("dsInformacao").trimmed());
    cbbTIpo->selectKey(nota.integer("idTipoInclusao"));
    cbbAssunto->selectKey(nota.integer("idTipoAssunto"));
    cbbFilial->selectKey(nota.integer("idFilial"));
    cbbUsuario->selectKey(nota.integer("idUsuario"));
    // A missing mark stays unmarked instead of becoming 0, which is a valid mark.
    edtNota->MarcaNota(nota.isNull("vlNota") ? std::nullopt : std::optional(nota.integer("vlNota")));
    // The event filter sees only key presses, not text set by the program. Without this, a loaded
    // text such as "atendimento muito bom e rápido", with its 4 spaces, would be refused on saving
    // until four more were typed.
    qtdEspaco = int(edtDescricao->text().count(' '));
}

void TfrmCadInformacaoExtra::pintaTexto()
{
    // With no types listed there is no record to ask, and an invalid QColor is passed instead.
    setTextColour(edtDescricao, cbbTIpo->count() ? corDeNome(cbbTIpo->record().text("dsCor")) : QColor());
}

/// Five words are told by four typed spaces.
void TfrmCadInformacaoExtra::btnSalvarClick()
{
    // Both conditions must hold: "a b c d e" has the four spaces but only 9 characters, and is
    // refused.
    require(qtdEspaco >= 4 && edtDescricao->text().size() >= 20, "A informação deve conter no mínimo 5 palavras!",
            edtDescricao);
    const auto nota = edtNota->vlNota();
    // A mark is compulsory here, although a stored note may lack one; 0 and 10 themselves are
    // accepted.
    require(nota && *nota >= 0 && *nota <= 10, "A nota deve ser entre 0 e 10!", edtNota);
    // The callback runs before accept(), so an exception from it leaves the dialog open with the
    // input. The method is called through this because the local variable hides its name.
    if (grava)
        grava(this->nota());
    accept();
}

InformacaoExtra TfrmCadInformacaoExtra::nota() const
{
    // The order's key is left at its default of 0 for the callback to fill in.
    return {.idTipoInclusao = cbbTIpo->key(),
            .idTipoAssunto = cbbAssunto->key(),
            .nmCliente = edtCliente->text(),
            .dsInformacao = edtDescricao->text(),
            .vlNota = edtNota->vlNota() ? Value(*edtNota->vlNota()) : Null,
            .idUsuario = cbbUsuario->key(),
            .idFilial = cbbFilial->value()};
}
