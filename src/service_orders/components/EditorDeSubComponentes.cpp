/*
 * Runs a dialog of two lists, the parts still on offer and those already stored, and moves
 * quantities between them. Opening it first stores the mandatory parts in a transaction of their
 * own; after that the insert, remove and clear buttons pass their work to one routine that locks,
 * reads the parts again, applies the change, commits and refills both lists. The handlers take
 * from the lists only what the user picked, and judge limits and stored quantities on the rows
 * read under the lock.
 */
#include "service_orders/components/EditorDeSubComponentes.h"

namespace {

Record parteCom(const Rows& partes, const char* column, int key)
{
    // A key that is no longer there gives index -1, and btnRemoverClick counts on an empty record
    // coming back for it.
    return partes[int(partes.integers(column).indexOf(key))];
}

/// Another workstation may have taken the one member that its group allows.
Record aindaOferecida(const Rows& partes, int idSubComponente)
{
    for (const OfertaDeSubComponente& oferta : ofertasDeSubComponentes(partes))
        for (const Record& membro : oferta.membros)
            if (membro.integer("idSubComponente") == idSubComponente)
                return membro;
    return {};
}

// Gives a quantity from 1 to limite, or throws a Refusal. With a limit of 5, a typed 5 passes, 0
// is refused for not being above 0, and 6 is refused with the limit at the end of the message.
int quantidadeDe(const TextEdit* edit, int limite, const QString& acimaDoLimite = "Informe um valor menor ou igual a ")
{
    const std::optional<int> quantidade = parseInteger(edit->text());
    require(quantidade.has_value(), "Informe um valor válido.", Refusal::information);
    require(*quantidade > 0, "Informe um valor maior que 0.", Refusal::information);
    require(*quantidade <= limite, acimaDoLimite + QString::number(limite) + '.', Refusal::information);
    return *quantidade;
}

/// A quantity is typed, or stepped by one down to 1.
void comPassos(TextEdit* edit)
{
    // The inner handler copies edit and step because it runs on a click, long after this call has
    // ended. Blank text reads as 0, so either button then gives 1. No upper limit applies here:
    // quantidadeDe checks it when the quantity is used.
    const auto passo = [edit](int step) {
        return [=] { edit->setText(QString::number(std::max(edit->text().toLongLong() + step, 1LL))); };
    };
    edit->digitsOnly();
    edit->addButton("Diminuir", passo(-1), "list-remove");
    edit->addButton("Aumentar", passo(+1), "list-add");
}

} // namespace

void EditorDeSubComponentes::montaJanela(Textos texts)
{
    // Must come first, since the column captions below are read from the member and not from the
    // parameter.
    textos = std::move(texts);
    comPassos(edtQtInsere);
    comPassos(edtQtRemove);
    const Handler inserir = [this] { btnInserirClick(); }, remover = [this] { btnRemoverClick(); };
    lsvSubComponente->onActivated(inserir)->setColumns({{"nmSubComponente", textos.colunaDisponiveis, 350},
                                                        {"nmGrupoComponente", "Grupo", 180},
                                                        {"QtDisponivel", "Quantidade", 70}});
    // A group's line is null in the name column, its names being in the combo box, so sorting by
    // that column would not follow what the user sees.
    lsvSubComponente->setSortingEnabled(false);
    lsvGravados->onActivated(remover)->setColumns(
        {{"nmSubComponente", textos.colunaGravados, 500}, {"QtGravada", "Quantidade", 100}});
    onKey(edtQtInsere, Qt::Key_Return, inserir);
    onKey(edtQtRemove, Qt::Key_Return, remover);

    setContents(Column{heading(textos.titulo), label("Sub-componentes disponíveis:"), lsvSubComponente,
                       Row{edtQtInsere, button("Inserir", "go-down", inserir), stretch(), edtQtRemove,
                           button("Remover", "go-up", remover),
                           button("Limpar", "edit-clear-all", [this] { btnLimparClick(); })},
                       lsvGravados, Row{stretch(), closeButton()}});
}

void EditorDeSubComponentes::Abre()
{
    Transaction transaction(db);
    Trava();
    const Rows partes = LeSubComponentes();
    require(!partes.isEmpty(), "Este Componente não possui SubComponentes.", Refusal::information);
    const std::vector<Record> obrigatorios = subComponentesObrigatorios(partes);
    // A mandatory part goes in with the whole quantity on offer, without asking.
    for (const Record& parte : obrigatorios)
        InsereSubComponente(parte, parte.integer("QtDisponivel"));
    // The commit comes before the dialog opens, so the lock is not held while the user works in
    // it.
    transaction.commit();
    if (obrigatorios.empty())
        ShowModal();
    else
        guardedAfterCommit([this] { ShowModal(); }, "Os sub-componentes obrigatórios foram incluídos.",
                           "mostrar os sub-componentes");
}

void EditorDeSubComponentes::MontaQry()
{
    const Rows partes = LeSubComponentes();
    Rows gravados({"idGravado", "nmSubComponente", "QtGravada"});
    for (const Record& parte : partes)
        if (!parte.isNull("idGravado"))
            gravados.append({parte["idGravado"], parte["nmSubComponente"], parte["QtGravada"]});
    lsvGravados->setRows(gravados);

    // Each offer gives exactly one row, in the same order, which is what lets linha.index() find
    // the offer again below.
    const std::vector<OfertaDeSubComponente> ofertas = ofertasDeSubComponentes(partes);
    Rows disponiveis({"idSubComponente", "nmSubComponente", "nmGrupoComponente", "QtDisponivel"});
    for (const auto& [grupo, membros] : ofertas) {
        const Record& parte = membros.front();
        disponiveis.append({grupo > 0 ? Null : parte["idSubComponente"], grupo > 0 ? Null : parte["nmSubComponente"],
                            parte["nmGrupoComponente"], parte["QtDisponivel"]});
    }
    // The list owns the combo boxes it has been given and may delete them with its old rows, so
    // the pointers to them are dropped first.
    combos.clear();
    lsvSubComponente->setRows(disponiveis);
    for (const Record& linha : disponiveis) {
        if (const OfertaDeSubComponente& oferta = ofertas[linha.index()]; oferta.idGrupoComponente > 0) {
            KeyedCombo* combo = combos.emplace_back(CriaComboGrupo(oferta));
            lsvSubComponente->setIndexWidget(lsvSubComponente->indexOf(linha), combo);
            // Or the list would select the line whenever its combo box gets the focus.
            combo->removeEventFilter(lsvSubComponente);
        }
    }
}

/// The chosen members go in when no line is selected, so choosing one leaves none selected.
KeyedCombo* EditorDeSubComponentes::CriaComboGrupo(const OfertaDeSubComponente& grupo)
{
    Rows membros({"idSubComponente", "nmSubComponente", "QtDisponivel"});
    for (const Record& membro : grupo.membros)
        membros.append({membro["idSubComponente"], membro["nmSubComponente"], membro["QtDisponivel"]});
    KeyedCombo* combo = choice(grupo.membros.front().text("nmGrupoComponente"), {}, membros, textos.escolhaDoGrupo);
    return combo->onChosen([this, combo] {
        lsvSubComponente->clearSelection();
        // A quantity already in the field is kept: choosing a member with 2 on offer fills in 2,
        // and then choosing one with 5 leaves it at 2.
        if (edtQtInsere->isBlank())
            edtQtInsere->setText(combo->record().text("QtDisponivel"));
    });
}

// A refusal or cancellation thrown by the change skips the commit, so nothing of it is stored, and
// the lists stay as they were. A change that simply returns still commits and refreshes, which is
// how a part removed elsewhere leaves the screen.
void EditorDeSubComponentes::grava(const std::function<void(const Rows&)>& change)
{
    Transaction transaction(db);
    Trava();
    change(LeSubComponentes());
    transaction.commit();
    guardedAfterCommit([this] { MontaQry(); }, "A alteração foi gravada.", "atualizar a tela");
}

void EditorDeSubComponentes::btnInserirClick()
{
    // Refusals of single members are gathered here and shown after the commit, so that no message
    // waits for the user while the order or sale is locked.
    QStringList recusas;
    grava([&](const Rows& partes) {
        exigeInsercao();
        if (lsvSubComponente->current())
            insereSelecionado(partes);
        else
            recusas = insereMembrosEscolhidos(partes);
    });
    for (const QString& recusa : recusas)
        showInformation(recusa);
}

void EditorDeSubComponentes::insereSelecionado(const Rows& partes)
{
    const Record linha = lsvSubComponente->current();
    // A group's line has no part of its own, and the members chosen in the combo boxes stay chosen.
    if (linha.isNull("idSubComponente"))
        throw Cancelled();
    const Record parte = aindaOferecida(partes, linha.integer("idSubComponente"));
    // The limit is what can still be added, and the quantity goes on top of what is stored: with 2
    // stored and 3 on offer, typing 2 stores 4.
    const int quantidade = quantidadeDe(edtQtInsere, parte.integer("QtDisponivel"));
    const bool novo = parte.isNull("idGravado");
    if (novo)
        InsereSubComponente(parte, quantidade);
    else
        AlteraSubComponente(parte, parte.integer("QtGravada") + quantidade);
    Registra(novo ? Mudanca::Insercao : Mudanca::Alteracao, parte.text("nmSubComponente"));
}

// One typed quantity serves all the combo boxes. With 2 typed and two unstored members that allow
// 3 and 1, the first goes in with 2 and the second is refused; unless paraNaPrimeiraRecusa is set,
// later members are still tried. Those inserted before a refusal stay, since it is caught here and
// does not undo the transaction.
QStringList EditorDeSubComponentes::insereMembrosEscolhidos(const Rows& partes)
{
    QStringList recusas;
    for (const KeyedCombo* combo : combos) {
        const Record parte = aindaOferecida(partes, combo->key());
        if (!parte)
            continue;
        int quantidade = 0;
        try {
            quantidade = quantidadeDe(edtQtInsere, parte.integer("QtDisponivel") + parte.integer("QtGravada"));
        } catch (const Refusal& recusa) {
            recusas << messageOf(recusa);
            if (paraNaPrimeiraRecusa)
                break;
        }
        // A refused member leaves quantidade at 0, and one that is already stored is not changed
        // from here.
        if (quantidade > 0 && parte.isNull("idGravado")) {
            InsereSubComponente(parte, quantidade);
            Registra(Mudanca::Insercao, parte.text("nmSubComponente"));
        }
    }
    return recusas;
}

void EditorDeSubComponentes::btnRemoverClick()
{
    const Record linha = lsvGravados->requireCurrent(textos.nadaSelecionado, Refusal::information);
    grava([&](const Rows& partes) {
        const Record parte = parteCom(partes, "idGravado", linha.integer("idGravado"));
        if (!parte)
            return;
        const int gravada = parte.integer("QtGravada");
        const int resto =
            gravada - quantidadeDe(edtQtRemove, gravada, "Informe um valor maior que 0 e menor ou igual a ");
        // A part with a movement cannot even be reduced, as this stands before both the deletion
        // and the change of quantity.
        require(parte.isNull("idMovimento"), "Não é possível excluir o subcomponente, pois já existe uma baixa "
                                             "registrada para o mesmo no sistema Tramonte.");
        if (resto == 0)
            ExcluiSubComponente(parte);
        else
            AlteraSubComponente(parte, resto);
        Registra(resto == 0 ? Mudanca::Remocao : Mudanca::Alteracao, parte.text("nmSubComponente"));
    });
}

void EditorDeSubComponentes::btnLimparClick()
{
    grava([this](const Rows& partes) {
        exigeLimpeza(partes);
        // One stored part may appear in more than one row, so its key is remembered and it is
        // deleted once. The clearing is then registered as a whole, and not at all when nothing
        // was stored.
        QSet<int> excluidos;
        for (const Record& parte : partes) {
            if (const int key = parte.integer("idGravado"); key > 0 && !excluidos.contains(key)) {
                ExcluiSubComponente(parte);
                excluidos.insert(key);
            }
        }
        if (!excluidos.isEmpty())
            Registra(Mudanca::Limpeza, {});
    });
}
