/*
 * Lists the files attached to a sale and lets the user add, remove and view them. Adding and
 * removing go through processa, which marks the page busy, changes the button's caption and runs
 * the transfer inside contexto.grava. Each transfer hands the object store a callback that locks
 * the sale, writes the database row and adds the history entry, so file and row are handled in one
 * operation.
 */
#include "sales/documents/PaginaAnexosVenda.h"

#include "core/documents/ufrmVerArquivosNaNuvem.h"

namespace {

/// Every file that a sale keeps is of this kind.
constexpr int arquivosDiversos = 3;

Value nomeDe(const Record& anexo)
{
    return Anexos::Vendas.nameOf(anexo.text("nmArquivo"));
}

} // namespace

PaginaAnexosVenda::PaginaAnexosVenda(ContextoVenda& contexto) : contexto(contexto)
{
    lsvAnexos->setColumns({{"nmArquivo", "Nome do arquivo", 450, Format::plain, nomeDe},
                           {"dsTamanho", "Tamanho", 100},
                           {"nmTipoArquivo", "Tipo Arquivo", 200}});
    setContents(Group{"Anexos",
                      Row{btnIncluirAnexo, btnRemoverAnexo,
                          button("Ver Arquivos", "document-preview", [this] { btnVerArquivosClick(); }), stretch()},
                      lsvAnexos});
}

/// A stored name begins with the time of its upload.
void PaginaAnexosVenda::refresh()
{
    lsvAnexos->setRows(db.query(R"(
        select A.idArquivoVenda, A.idVenda, A.nmArquivo, A.dsTamanho, A.idTipoArquivo, T.nmTipoArquivo
        from funArquivoVenda A
        join funTipoArquivo T on T.idTipoArquivo = A.idTipoArquivo
        where A.idVenda = ?
        order by A.nmArquivo, A.idArquivoVenda)",
                                contexto.idVenda()));
}

void PaginaAnexosVenda::exigeNadaEmProcesso() const
{
    require(!AnexoEmProcesso, "O sistema está processando arquivos em anexo. Por favor aguarde.");
}

void PaginaAnexosVenda::processa(QPushButton* botao, const Handler& transferencia)
{
    // The flag returns to its former value however this function is left, so an exception cannot
    // leave the page blocked.
    const QScopedValueRollback busy(AnexoEmProcesso, true);
    const QString caption = botao->text();
    botao->setText("Anexando...");
    // Painted at once, since the transfer holds the event loop and a normal update would show only
    // after it had ended.
    botao->repaint();
    contexto.grava(transferencia, "ERRO: ");
    botao->setText(caption);
}

void PaginaAnexosVenda::btnIncluirAnexoClick()
{
    // Tested before the file dialog opens, so nobody picks a file only to be turned away.
    exigeNadaEmProcesso();
    const QString path = chooseFileToOpen("Selecione o Arquivo", "Todos os arquivos (*)");
    if (path.isEmpty())
        return;
    processa(btnIncluirAnexo, [&] {
        // Prepared inside the handler so that a failure here is reported by contexto.grava, as a
        // failed transfer is. The result supplies the stored name and size for the row, and the
        // plain name for the history.
        const Attachment file = Anexos::Vendas.prepare(path);
        const auto insereLinha = [&] {
            TravaVenda(contexto.idVenda());
            db.call("SPIfunArquivoVenda", {{"@idVenda", contexto.idVenda()},
                                           {"@nmArquivo", file.storedName},
                                           {"@dsTamanho", file.size},
                                           {"@idTipoArquivo", arquivosDiversos}});
            InsereHistoricoVenda(contexto.idVenda(), "INCLUSÃO DOCUMENTO - ARQUIVOS DIVERSOS : " + file.name);
        };
        Anexos::Vendas.attach(file, insereLinha, "Erro ao anexar arquivo.");
    });
}

void PaginaAnexosVenda::btnRemoverAnexoClick()
{
    exigeNadaEmProcesso();
    // Kept as a local record because the callback needs the name, the kind and the id of the
    // attachment after the row has been deleted.
    const Record anexo = lsvAnexos->current();
    require(bool(anexo), "Selecione o Anexo que deseja excluir!", lsvAnexos);
    confirm("Deseja realmente excluir este anexo?");
    processa(btnRemoverAnexo, [&] {
        const auto excluiLinha = [&] {
            TravaVenda(contexto.idVenda());
            db.call("SPDfunArquivoVenda", {{"@idArquivoVenda", anexo["idArquivoVenda"]}});
            InsereHistoricoVenda(contexto.idVenda(), "EXCLUSÃO DOCUMENTO - " + anexo.text("nmTipoArquivo").toUpper() +
                                                         " : " + nomeDe(anexo).text());
        };
        // The store is given the full stored name, whereas the history shows the shorter form from
        // nomeDe.
        Anexos::Vendas.remove(anexo.text("nmArquivo"), excluiLinha, "Erro ao remover o arquivo.");
    });
}

void PaginaAnexosVenda::btnVerArquivosClick()
{
    // The viewer receives the names of all listed files, so no row needs to be selected.
    TfrmVerArquivosNaNuvem viewer(Anexos::Vendas, lsvAnexos->rows().texts("nmArquivo"));
    viewer.setWindowState(Qt::WindowMaximized);
    viewer.ShowModal();
}
