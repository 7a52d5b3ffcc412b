/*
 * Runs a page that lists the links of one record and lets the user add or remove them. Buttons
 * made by botao run their action through fazEMostra, which then refreshes the list unless the
 * action was refused. Writes pass through grava, which locks the record's row inside a transaction
 * before it calls them. Adding and removing compare the user's choice with the links stored at
 * that moment, so that changes made elsewhere since the list was loaded are respected; when
 * nothing is left to write, NadaNovo leaves the transaction and rolls it back.
 */
#include "catalogue/PaginaDeVinculos.h"

#include "platform/widgets/ownWords.h"

// An exception from the writes skips the commit, so they are stored together or not at all. With
// seFalhar empty the error reaches the caller as it is; otherwise a DatabaseError is told in those
// words.
void gravaTudo(const Handler& writes, const QString& seFalhar, Refusal::Icon icon)
{
    const auto tudo = [&] {
        Transaction transaction(db);
        writes();
        transaction.commit();
    };
    if (seFalhar.isEmpty())
        tudo();
    else
        inOwnWords<DatabaseError>(db, tudo, seFalhar, icon);
}

void comoErro(const Handler& passos, const QString& prefixo)
{
    // The original message is kept after the prefix, so the user still learns the cause.
    inOwnWords(db, passos, [&](const Error& erro) { return Refusal(prefixo + messageOf(erro)); });
}

PaginaDeVinculos::PaginaDeVinculos(const TfrmCad_SP& cadastro, const QString& chave, const QString& adicionar,
                                   const QString& remover)
    : cadastro(cadastro),
      btnAdicionar(botao(adicionar, "list-add", [this] { adiciona(); })),
      btnRemover(botao(remover, "list-remove", [this] { remove(); })),
      chave(chave)
{
    lista->keyedBy(chave);
}

// Must run before monta, which lays out the box for marking all only if it exists by then.
void PaginaDeVinculos::comMarcacao(const QString& marcarTodos)
{
    marcavel = true;
    lista->checkable();
    if (!marcarTodos.isEmpty())
        chbMarcarTodos = flag(marcarTodos)->onClicked([this] { lista->checkAll(chbMarcarTodos->isChecked()); });
}

void PaginaDeVinculos::monta(const QString& titulo, std::vector<Item> entradas, const std::vector<Item>& outros,
                             const std::vector<Item>& rodape)
{
    // The page's own entry fields come first, then the two buttons, then the other items, all in
    // one row above the list.
    entradas.insert(entradas.end(), {btnAdicionar, btnRemover});
    entradas.insert(entradas.end(), outros.begin(), outros.end());

    std::vector<Item> linhas{Row(entradas), lista};
    if (!titulo.isEmpty())
        linhas.insert(linhas.begin(), heading(titulo));
    if (chbMarcarTodos)
        linhas.emplace_back(chbMarcarTodos);
    if (!rodape.empty())
        linhas.push_back(Row(rodape));
    setContents(Column(linhas));
}

void PaginaDeVinculos::refresh()
{
    lista->setRows(db.query(consulta()));
    // The rows have just been replaced, so the box is applied again to keep the ticks in step with
    // it.
    if (chbMarcarTodos)
        lista->checkAll(chbMarcarTodos->isChecked());
}

void PaginaDeVinculos::fazEMostra(const Handler& acao)
{
    actAndRefreshUnlessRefused(acao, [this] { refresh(); });
}

QPushButton* PaginaDeVinculos::botao(const QString& legenda, const QString& icone, Handler acao)
{
    return button(legenda, icone, [this, acao = std::move(acao)] { fazEMostra(acao); });
}

void PaginaDeVinculos::grava(const Handler& writes, const QString& seFalhar, Refusal::Icon icon) const
{
    gravaTudo(
        [&] {
            // The lock makes two windows that change the same record's links take turns, so what
            // one reads as stored stays true until it commits. In PostgreSQL this strength still
            // lets other tables' foreign keys refer to the row. A record deleted meanwhile is
            // refused before anything is written.
            require(bool(travaLinha(cadastro.linhaDoRegistro(), "for no key update")),
                    "Este registro não existe mais.");
            writes();
        },
        seFalhar, icon);
}

namespace {

/// Ends an add that found every chosen link stored already, or a removal that found them all gone, so that its
/// transaction rolls back.
struct NadaNovo {};

/// Whoever added them, this window or another, or another workstation, the words say only that they are there.
QString jaConstam(const QStringList& nomes)
{
    if (nomes.size() == 1)
        return QString("\"%1\" já consta desta lista, e não foi incluído de novo.").arg(nomes.first());
    return "Estes já constam desta lista, e não foram incluídos de novo:\r\r" + nomes.join("\r");
}

} // namespace

// The set of links that the record has now, told apart by the given column: adding passes the
// column of the linked item, removing passes the link's own key.
Conjunto PaginaDeVinculos::conjunto(const QString& coluna) const
{
    return {.dono = cadastro.linhaDoRegistro(),
            .membros = Sql("select ? from ? where ? = ?", Sql::name(coluna), Sql::name(vinculos.tabela),
                           Sql::name(vinculos.dono), dono())};
}

void PaginaDeVinculos::adicionaCada(const Novos& novos, const std::function<void(const Record&)>& write,
                                    const QString& seFalhar, Refusal::Icon icon)
{
    if (novos.escolhidos.empty())
        return;
    // Points into novos.escolhidos, which outlives the writes, so that a key leads back to its
    // record and name.
    QHash<int, const Record*> porChave;
    QList<int> chaves;
    for (const Record& novo : novos.escolhidos) {
        porChave.insert(novo.integer(novos.chave), &novo);
        chaves << novo.integer(novos.chave);
    }
    QStringList deixados;
    try {
        grava(
            [&] {
                Conjunto links = conjunto(novos.coluna);
                links.poe = [&](int chave) { write(*porChave.value(chave)); };
                deixados.clear();
                // The empty list means that nothing is to be taken out. What comes back are the
                // keys that were stored already and so were not written.
                for (const int chave : gravaMarcados(links, {}, chaves))
                    deixados << porChave.value(chave)->text(novos.nome).trimmed();
                // With three chosen and one already there, two are written and the message names
                // the third. With all three there, nothing is written and the transaction rolls
                // back.
                if (deixados.size() == chaves.size())
                    throw NadaNovo();
            },
            seFalhar, icon);
    } catch (const NadaNovo&) {
        // Needed here because fazEMostra does not refresh after a refusal, and the list would go
        // on hiding the links that the message says are there.
        refresh();
        throw Refusal(jaConstam(deixados) + "\r\rNada foi gravado.", Refusal::information);
    }
    if (!deixados.isEmpty())
        showInformation(jaConstam(deixados) + "\r\rOs demais foram incluídos.");
}

void PaginaDeVinculos::adicionaUm(int chave, const QString& nome, const QString& coluna, const Handler& write,
                                  const QString& seFalhar, Refusal::Icon icon)
{
    // Wraps the single item as a row with "chave" and "nome", so that it gets the same lock, check
    // for duplicates and messages as a longer list.
    Rows um({"chave", "nome"});
    um.append({chave, nome});
    adicionaCada(
        {.escolhidos = {um.first()}, .chave = "chave", .nome = "nome", .coluna = coluna},
        [&](const Record&) { write(); }, seFalhar, icon);
}

void PaginaDeVinculos::exclui(const Record& vinculo)
{
    // The parameter is named after the key column, so the removal procedure must take one of that
    // very name.
    db.call(remocao.procedure, {{'@' + chave, vinculo[chave]}});
}

std::vector<Record> PaginaDeVinculos::escolhidos() const
{
    // A page with tick boxes goes by the ticks and ignores the highlighted rows. Otherwise the
    // selected rows are returned in the order of the list, not in the order of the clicks.
    if (marcavel)
        return lista->checked();
    std::vector<Record> selecionados;
    for (const Record& vinculo : lista->rows())
        if (lista->selectionModel()->isSelected(lista->indexOf(vinculo)))
            selecionados.push_back(vinculo);
    return selecionados;
}

void PaginaDeVinculos::remove()
{
    const std::vector<Record> marcados = escolhidos();
    // Without words for an empty choice the button simply does nothing; with them, the check below
    // refuses.
    if (marcados.empty() && remocao.seNenhum.isEmpty())
        return;
    require(!marcados.empty(), remocao.seNenhum, lista, remocao.iconeSeNenhum);
    // Asked before the transaction opens, so the record is not locked while the user decides. The
    // question is built from the first chosen link, even when there are several.
    if (const QString texto = pergunta(marcados.front()); !texto.isEmpty())
        confirm(texto);

    const auto excluiTodos = [&] {
        // A page that names no link table cannot be compared with what is stored, so each chosen
        // link goes straight to its procedure.
        if (vinculos.tabela.isEmpty()) {
            for (const Record& vinculo : marcados)
                exclui(vinculo);
            return;
        }
        QHash<int, const Record*> porChave;
        QList<int> chaves;
        for (const Record& vinculo : marcados) {
            porChave.insert(vinculo.integer(chave), &vinculo);
            chaves << vinculo.integer(chave);
        }
        // Shown and now unticked, in the terms of a set: only those still stored go.
        bool algum = false;
        Conjunto links = conjunto(chave);
        links.tira = [&](int link) {
            algum = true;
            exclui(*porChave.value(link));
        };
        // All the chosen keys count as shown and none as ticked. With 3, 5 and 7 chosen and 5
        // already gone, tira runs for 3 and 7 only.
        gravaMarcados(links, chaves, {});
        // Rolled back, so that an action that wrote nothing is not told as stored if what follows fails.
        if (!algum)
            throw NadaNovo();
    };
    try {
        // Links that were all gone already are the result that the user asked for, so NadaNovo is
        // swallowed and the success message still appears.
        grava(excluiTodos, remocao.seFalhar, remocao.iconeSeFalhar);
    } catch (const NadaNovo&) {
    }
    if (!remocao.sucesso.isEmpty())
        showInformation(remocao.sucesso);
}
