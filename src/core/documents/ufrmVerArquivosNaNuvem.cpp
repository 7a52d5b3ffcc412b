/*
 * Shows a list of stored files beside a preview of the selected one. A selection goes through
 * showSelected to contentOf, which keeps the bytes it fetched in the file's entry, for viewing and
 * saving alike. The grid's rows and ListaDeArquivos are filled together in setFiles, so a row's
 * index is also its place in ListaDeArquivos. Previews wait for FormShow, so the opener can set
 * the files and select one before anything is fetched.
 */
#include "core/documents/ufrmVerArquivosNaNuvem.h"

#include "platform/net/ObjectStore.h"
#include "platform/values/files.h"

TfrmVerArquivosNaNuvem::TfrmVerArquivosNaNuvem(const Attachments& Pasta, const QStringList& storedNames)
    : TfrmSimples("Arquivos Anexados"), Pasta(Pasta)
{
    preferredSize = {1060, 600};
    lblNmArquivo->setWordWrap(true);
    lsvArquivos->setFixedWidth(270);
    lsvArquivos->onSelected([this] { showSelected(); });

    setContents(Column{share(1, Row{lsvArquivos, Column{Row{share(1, lblNmArquivo), pnlZoom}, share(1, view)}}),
                       Row{button("&Salvar arquivo", "document-save", [this] { btnSalvarClick(); }), btnIncluirArquivo,
                           btnExcluirArquivo, extraButtons, stretch(), closeButton()}});
    // Hidden until the opener offers a handler; pressed before that, these buttons would call an
    // empty one.
    btnIncluirArquivo->hide();
    btnExcluirArquivo->hide();
    setFiles(storedNames);
}

void TfrmVerArquivosNaNuvem::setFiles(const QStringList& storedNames)
{
    ListaDeArquivos.clear();
    Rows rows({"nmArquivo"});
    for (const QString& storedName : storedNames) {
        // Skipped for the list and the grid alike, which keeps their indexes equal.
        if (storedName.trimmed().isEmpty())
            continue;
        ListaDeArquivos.append({Pasta.nameOf(storedName), storedName});
        rows.append({ListaDeArquivos.last().nmArquivo});
    }
    lsvArquivos->setRows(rows);
    lsvArquivos->selectFirst();
}

void TfrmVerArquivosNaNuvem::select(const QString& storedName)
{
    // A stored name that is not in the list leaves the selection as it was.
    for (const Record& line : lsvArquivos->rows())
        if (ListaDeArquivos[line.index()].nmArquivoNaNuvem == storedName)
            lsvArquivos->select(line);
}

void TfrmVerArquivosNaNuvem::offerInclusion(Handler handler)
{
    include = std::move(handler);
    btnIncluirArquivo->show();
}

void TfrmVerArquivosNaNuvem::offerDeletion(std::function<void(const QString&)> handler)
{
    remove = std::move(handler);
    btnExcluirArquivo->show();
}

void TfrmVerArquivosNaNuvem::FormShow()
{
    // Set before the call, because showSelected returns at once without it.
    opened = true;
    showSelected();
}

void TfrmVerArquivosNaNuvem::refreshTitle()
{
    const Record line = lsvArquivos->current();
    lblNmArquivo->setText(line ? titleOf(line.index()) : QString());
}

int TfrmVerArquivosNaNuvem::requireSelection() const
{
    return lsvArquivos->requireCurrent("Selecione um arquivo na lista da esquerda.").index();
}

void TfrmVerArquivosNaNuvem::showSelected()
{
    if (!opened)
        return;
    refreshTitle();
    const Record line = lsvArquivos->current();
    // The failure text goes up before the fetch: it takes the previous file out of view, and it is
    // what remains when the fetch raises. Content that arrives replaces it.
    view->showNotice(line ? "Não foi possível baixar este arquivo." : "Nenhum arquivo selecionado.");
    if (line)
        guarded([&] { view->showContent(contentOf(line.index())); });
    pnlZoom->setEnabled(view->isShowingContent());
}

const QByteArray& TfrmVerArquivosNaNuvem::contentOf(int index)
{
    TArquivoNaNuvem& file = ListaDeArquivos[index];
    try {
        // Filled only when the read succeeds, so a file that failed is asked for again the next
        // time it is selected or saved. An empty file counts as fetched, since the optional then
        // holds a value.
        if (!file.Conteudo)
            file.Conteudo = Pasta.read(file.nmArquivoNaNuvem);
    } catch (const StoreRefusal& refusal) {
        if (!refusal.isMissingObject())
            throw Refusal("Erro ao baixar arquivo para a memória. ERRO: " + messageOf(refusal));
        // The row names a file that the store no longer holds: the user is told which, in plain words.
        throw Refusal(QString("Erro ao baixar arquivo para a memória. ERRO: O arquivo \"%1\" não foi encontrado "
                              "no armazenamento de arquivos.")
                          .arg(file.nmArquivo));
    } catch (const Error& error) {
        throw Refusal("Erro ao baixar arquivo para a memória. ERRO: " + messageOf(error));
    }
    // Refers into the list's entry, so it holds only until setFiles replaces the list.
    return *file.Conteudo;
}

void TfrmVerArquivosNaNuvem::btnSalvarClick()
{
    const int index = requireSelection();
    // Fetched before the user is asked for a path, so a failed download ends here. This is a copy,
    // which does not depend on the entry while the file dialog is open.
    const QByteArray content = contentOf(index);
    const QString path = chooseFileToSave("Salvar arquivo", safeFileName(ListaDeArquivos[index].nmArquivo));
    // An empty path means that no file was chosen, and ends without a message.
    if (!path.isEmpty() && guarded([&] { writeFile(path, content); }, "ERRO: "))
        showInformation("Download Concluído!");
}
