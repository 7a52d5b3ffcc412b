/*
 * Lists the files of one ticket and sends, fetches or removes several in a row. Every transfer
 * runs inside ocupado, which disables the buttons and restores them at the end, while explicit
 * repaints show the progress. The store and the table are kept in step by Anexos::Protocolos,
 * which receives the database work as a callback. After sending or removing, the list is read
 * again, which also clears the provisional lines.
 */
#include "claims/tickets/PaginaAnexosProtocolo.h"

#include "core/documents/Attachments.h"

namespace {

constexpr char prefixoDeErro[] = "ERRO: ";

bool nomeOcupado(const QString& nmArquivo)
{
    // Looks through the files of all tickets, not just this one, because a stored name carries no
    // ticket number.
    return db.exists("select from proArquivoProtocolo where nmArquivo = ?", nmArquivo);
}

} // namespace

// The ticket is passed as a function because the page is built once, while the key changes with
// the ticket on show; it is asked again at each query.
PaginaAnexosProtocolo::PaginaAnexosProtocolo(std::function<int()> idProtocolo) : idProtocolo(std::move(idProtocolo))
{
    lsvAnexos->setColumns({{"nmArquivoSemAData", "Nome do arquivo", 450}, {"dsTamanho", "Tamanho", 100}});
    lsvAnexos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Activating a row does the same as the button, which works on the ticked rows.
    lsvAnexos->onActivated([this] { btnDownloadClick(); });
    chkMarcarTodos->onClicked([this] { lsvAnexos->checkAll(chkMarcarTodos->isChecked()); });
    setContents(Column{lsvAnexos, Row{chkMarcarTodos, stretch(), btnDownload, btnAnexar, btnExcluirAnexo}});
}

/// The stored name begins with the stamp of its upload and a hyphen, which the list leaves out.
void PaginaAnexosProtocolo::refresh()
{
    chkMarcarTodos->setChecked(false);
    // Reading from position 14 skips thirteen characters: a name made of twelve digits, a hyphen
    // and "nota.pdf" is listed as "nota.pdf". The full nmArquivo stays in the row, since
    // downloading and removing need it.
    lsvAnexos->setRows(db.query(R"(
        select A.idArquivoProtocolo, A.idProtocolo, A.nmArquivo, trim(substring(A.nmArquivo from 14)) as nmArquivoSemAData,
               A.dsTamanho, 'Arquivos/' || A.nmArquivo as dsUrl
        from proArquivoProtocolo A
        where A.idProtocolo = ?
        order by A.nmArquivo)",
                                idProtocolo()));
}

void PaginaAnexosProtocolo::ocupado(QPushButton* botao, const Handler& transferencias)
{
    const auto mostra = [this, botao](const QString& legenda, bool livre) {
        botao->setText(legenda);
        for (QPushButton* outro : {btnDownload, btnAnexar, btnExcluirAnexo})
            outro->setEnabled(livre);
        botao->repaint();
    };
    // The guard takes the caption before "Aguarde..." replaces it, and gives it back with the
    // buttons enabled even when a transfer raises. It must therefore be created before the next
    // line.
    const auto aoFim = qScopeGuard([mostra, legenda = botao->text()] { mostra(legenda, true); });
    mostra("Aguarde...", false);
    transferencias();
}

void PaginaAnexosProtocolo::btnAnexarClick()
{
    const QStringList arquivos = chooseFilesToOpen("Abrir arquivo de retorno", "Todos os arquivos (*)");
    if (arquivos.isEmpty())
        return;
    // An error raised in this loop ends it, because the guard stands around the whole batch: if
    // the second of three files fails, the first stays stored and the third is not sent.
    const auto anexa = [&] {
        for (const QString& caminho : arquivos) {
            mostraNaUltimaLinha("Enviando arquivo... Aguarde.", true);
            // The row takes its name and size from the attachment handed to the callback, not from
            // the path the user chose.
            const auto insere = [&](const Attachment& arquivo) {
                db.call("SPIproArquivoProtocolo", {{"@idProtocolo", idProtocolo()},
                                                   {"@nmArquivo", arquivo.storedName},
                                                   {"@dsTamanho", arquivo.size}});
            };
            const Attachment enviado = Anexos::Protocolos.attachRowFirst(
                caminho, insere, nomeOcupado, "não foi possível anexar o arquivo " + caminho);
            mostraNaUltimaLinha(enviado.name, false);
        }
    };
    // Each file is committed as it is stored: a list that cannot be read again afterwards must not read as lost files.
    actAndRefresh([&] { guarded([&] { ocupado(btnAnexar, anexa); }, "Falha ao anexar arquivos!\r"); },
                  [this] { refresh(); });
}

/// The list says that a file is on its way, while the window cannot answer, and then names it once it is stored.
void PaginaAnexosProtocolo::mostraNaUltimaLinha(const QString& nome, bool nova)
{
    const Rows atuais = lsvAnexos->rows();
    Rows linhas(atuais.columns());
    // With three rows, a new line keeps all three and adds a fourth; the later call, with four
    // rows, keeps three and writes the fourth anew with the file's name.
    const int mantidas = nova ? atuais.size() : atuais.size() - 1;
    for (int linha = 0; linha < mantidas; ++linha) {
        std::vector<Value> valores;
        for (int coluna = 0; coluna < atuais.columns().size(); ++coluna)
            valores.push_back(atuais.at(linha, coluna));
        linhas.append(std::move(valores));
    }
    // Only the name is filled in. The other columns, the key among them, stay null until refresh
    // reads the real row.
    std::vector<Value> ultima(atuais.columns().size(), Null);
    ultima[atuais.indexOf("nmArquivoSemAData")] = nome;
    linhas.append(std::move(ultima));
    lsvAnexos->setRows(linhas);
    lsvAnexos->repaint();
}

std::vector<Record> PaginaAnexosProtocolo::marcados(const QString& semMarcados) const
{
    // An empty list gets its own message, before the one about ticking files.
    require(lsvAnexos->count() > 0, "Não há arquivos na lista.", lsvAnexos);
    std::vector<Record> anexos = lsvAnexos->checked();
    require(!anexos.empty(), semMarcados, lsvAnexos);
    return anexos;
}

/// Each file keeps its stamp in the folder, so that two of one name do not meet there either.
void PaginaAnexosProtocolo::btnDownloadClick()
{
    const std::vector<Record> anexos = marcados("Selecione os arquivos para fazer o download.");
    const QString pasta = chooseFolder("Selecione uma pasta para baixar os arquivos:");
    if (pasta.isEmpty())
        return;
    bool todos = true;
    ocupado(btnDownload, [&] {
        for (const Record& anexo : anexos) {
            btnDownload->setText("Baixando arquivo... Aguarde.");
            btnDownload->repaint();
            const QString nome = anexo.text("nmArquivo").trimmed();
            // The &= operator always evaluates its right side, so the remaining files are still
            // fetched after a failure, and one failure is enough to withhold the closing message.
            todos &= guarded([&] { Anexos::Protocolos.download(nome, pasta, nome); }, prefixoDeErro);
        }
    });
    if (todos)
        TGeral::MSG_OK("Operação concluída!", false);
}

/// A file that the store keeps keeps its row too.
void PaginaAnexosProtocolo::btnExcluirAnexoClick()
{
    const std::vector<Record> anexos = marcados("Selecione os arquivos para exclusão.");
    confirm("Deseja realmente excluir os anexos selecionados?");
    const auto exclui = [&] {
        for (const Record& anexo : anexos) {
            btnExcluirAnexo->setText("Excluindo arquivo... Aguarde.");
            btnExcluirAnexo->repaint();
            // The guard is inside the loop, so a file that cannot be removed is reported and the
            // next one is still tried.
            guarded(
                [&] {
                    Anexos::Protocolos.remove(anexo.text("nmArquivo"), [&] {
                        db.call("SPDproArquivoProtocolo", {{"@idArquivoProtocolo", anexo["idArquivoProtocolo"]}});
                    });
                },
                prefixoDeErro);
        }
    };
    // The list is read again once the batch is over, as some files may have gone and others
    // stayed.
    actAndRefresh([&] { ocupado(btnExcluirAnexo, exclui); }, [this] { refresh(); });
}
