/*
 * Keeps the attachments of the current exemption request: listing, adding, removing, viewing and
 * downloading them. The request comes from the shared context, and so does the flag that marks a
 * transfer in progress. Adding and removing first refuse to start while that flag is set, then run
 * through ocupado, which sets and clears it, and finally reload the list. Viewing and downloading
 * leave the flag alone.
 */
#include "claims/exemptions/PaginaAnexosDispensa.h"

#include "core/documents/ufrmVerArquivosNaNuvem.h"
#include "core/ufrmPrincipal.h"

namespace {

// Turns the stored name into the one people see. The grid shows it and a download is saved under
// it, while calls to the store use nmArquivo.
QString nomeDe(const Record& anexo)
{
    return Anexos::Dispensas.nameOf(anexo.text("nmArquivo"));
}

} // namespace

PaginaAnexosDispensa::PaginaAnexosDispensa(ContextoDispensa& contexto) : contexto(contexto)
{
    setContents(Column{lsvAnexos, Row{label("Clique com o botão direito sobre o arquivo para mais opções"), stretch(),
                                      btnAnexar, btnExcluir}});

    lsvAnexos->setColumns({{{}, "Nome do arquivo", 350, Format::plain, nomeDe}, {"dsTamanho", "Tamanho", 80}});
    lsvAnexos->onActivated([this] { mniVisualizarClick(); });
    QMenu* menu = contextMenu(lsvAnexos);
    ::addAction(
        menu, "Visualizar", [this] { mniVisualizarClick(); }, "document-preview");
    menu->addSeparator();
    ::addAction(
        menu, "Baixar", [this] { mniBaixarClick(); }, "download");
}

void PaginaAnexosDispensa::refresh()
{
    lsvAnexos->setRows(
        db.query("select * from audArquivoDispensa where idDispensa = ? order by nmArquivo", contexto.idDispensa()));
}

void PaginaAnexosDispensa::ocupado(QPushButton* botao, const Handler& transferencia)
{
    // Switches the page between busy and free. The flag lives in the context, so other pages of
    // the form can see it too. repaint() draws at once, where update() would wait for the event
    // loop.
    const auto mostra = [this, botao](const QString& legenda, bool livre) {
        contexto.ArquivoEmProcesso = !livre;
        botao->setText(legenda);
        btnAnexar->setEnabled(livre);
        btnExcluir->setEnabled(livre);
        repaint();
    };
    // The guard must be made before the caption changes, because it keeps the present text to put
    // back. It runs on every way out, so a transfer that throws still frees the buttons and clears
    // the flag.
    const auto aoFim = qScopeGuard([mostra, legenda = botao->text()] { mostra(legenda, true); });
    mostra("Aguarde...", false);
    transferencia();
}

void PaginaAnexosDispensa::btnAnexarClick()
{
    contexto.exigeAnexosEmRepouso();
    const QString caminho = chooseFileToOpen("Abrir arquivo da Dispensa", "Todos os arquivos (*)");
    if (caminho.isEmpty())
        return;

    const auto anexa = [&] {
        // Prepared once, so the file sent and the row inserted carry the same stored name and
        // size.
        const Attachment arquivo = Anexos::Dispensas.prepare(caminho);
        const auto insere = [&] {
            db.call("SPIaudArquivoDispensa", {{"@idDispensa", contexto.idDispensa()},
                                              {"@nmArquivo", arquivo.storedName},
                                              {"@dsTamanho", arquivo.size}});
        };
        // The insert is handed over as a function, which leaves it to attach when the row is
        // written in relation to the file.
        Anexos::Dispensas.attach(arquivo, insere, "Não foi possível anexar o arquivo " + caminho);
    };
    // ocupado has returned before the refresh starts, so the buttons are free again by the time
    // the list is read.
    actAndRefresh([&] { ocupado(btnAnexar, anexa); }, [this] { refresh(); }, "Falha ao anexar arquivos!\r");
}

void PaginaAnexosDispensa::btnExcluirClick()
{
    contexto.exigeAnexosEmRepouso();
    // Taken before the question is asked, so the attachment removed is the one that was selected
    // at the click.
    const Record anexo = lsvAnexos->current();
    require(bool(anexo), "Selecione o Anexo que deseja excluir!", lsvAnexos, Refusal::information);
    confirm("Deseja realmente excluir o anexo selecionado?");

    const auto exclui = [&] {
        Anexos::Dispensas.remove(anexo.text("nmArquivo"), [&] {
            db.call("SPDaudArquivoDispensa", {{"@idArquivoDispensa", anexo["idArquivoDispensa"]}});
        });
    };
    actAndRefresh([&] { ocupado(btnExcluir, exclui); }, [this] { refresh(); }, "ERRO: ");
}

void PaginaAnexosDispensa::mniVisualizarClick()
{
    const Record anexo = lsvAnexos->requireCurrent("Selecione o arquivo que deseja visualizar", Refusal::information);
    const TfrmSimples& visor = TfrmPrincipal::instance().showChild(
        std::make_unique<TfrmVerArquivosNaNuvem>(Anexos::Dispensas, QStringList{anexo.text("nmArquivo")}));
    QWidget* moldura = visor.parentWidget();
    // Leaves a margin of 100 pixels on each side of the surrounding area: in one of 1200 x 800 the
    // viewer takes 1000 x 600.
    moldura->setGeometry(moldura->parentWidget()->rect().marginsRemoved({100, 100, 100, 100}));
}

void PaginaAnexosDispensa::mniBaixarClick()
{
    const Record anexo = lsvAnexos->requireCurrent("Selecione o arquivo que deseja baixar", Refusal::information);
    const QString pasta = chooseFolder("Selecione uma pasta para baixar o arquivo:");
    // An empty path means that the user cancelled the choice of folder.
    if (pasta.isEmpty())
        return;
    // The message depends on the result of guarded, so a download that failed is not announced as
    // finished.
    if (guarded([&] { Anexos::Dispensas.download(anexo.text("nmArquivo"), pasta, nomeDe(anexo)); }, "ERRO: "))
        TGeral::MSG_OK("Download Concluído!", false);
}
