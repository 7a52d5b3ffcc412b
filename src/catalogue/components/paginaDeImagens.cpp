/*
 * The page of a component's pictures, which live in two places: a row in `funImagemComponente` and
 * a file in the object store. Adding asks for the file, branch and order number in a dialog,
 * checks them again under the component's lock, inserts the row and then sends the file. Removing
 * and downloading find the file through the row's `dsUrl`. While the store is at work on an add or
 * a removal, both buttons are locked by a guard that releases them however the work ends.
 */
#include "catalogue/components/paginas.h"
#include "catalogue/components/ufrmIncluirImagemComponente.h"
#include "core/documents/Attachments.h"
#include "platform/net/ObjectStore.h"
#include "platform/widgets/ownWords.h"

namespace {

/// One picture for each branch's showcase.
class ImagensDoComponente : public PaginaDeVinculos {
public:
    explicit ImagensDoComponente(const TfrmCad_SP& cadastro)
        : PaginaDeVinculos(cadastro, "idImagemComponente", "Incluir", "Excluir")
    {
        lista->setColumns({{"nmFilial", "Filial", 220},
                           {"nrOrdem", "Nº Ordem na Filial", 110},
                           {"nmArquivo", "Nome do arquivo", 320},
                           {"dsTamanho", "Tamanho", 80}});
        // A double click downloads the row under the cursor, whatever rows are selected.
        lista->onActivated([this] { baixa(lista->current()); });
        vinculos = {.tabela = "funImagemComponente", .dono = "idComponente"};
        remocao = {.procedure = "SPDfunImagemComponente",
                   .seNenhum = "Selecione o Anexo que deseja excluir!",
                   .iconeSeNenhum = Refusal::information,
                   .pergunta = "Deseja realmente excluir o anexo selecionado?"};
        monta("Imagens", {}, {}, {label("Dê um duplo clique em uma imagem para baixá-la.")});
    }

private:
    Sql consulta() const override
    {
        // `dsUrl` has no column in the list, but `exclui` and `baixa` read it from the row, so it
        // must stay in the query.
        return Sql(R"(select I.idImagemComponente, trim(F.nmFilial) as nmFilial, I.nrOrdem, I.nmArquivo, I.dsTamanho,
                             I.dsUrl
                      from funImagemComponente I
                      join tbgFilial F on F.idFilial = I.idFilial
                      where I.idComponente = ?
                      order by F.nmFilial, I.idImagemComponente)",
                   dono());
    }

    /// Locks both buttons, and says on this one that the store is being waited for.
    [[nodiscard]] auto aguarde(QPushButton* botao)
    {
        // One lambda both locks and releases, so the two buttons cannot end up in different
        // states.
        const auto mostra = [this, botao](const QString& caption, bool livre) {
            botao->setText(caption);
            btnAdicionar->setEnabled(livre);
            btnRemover->setEnabled(livre);
        };
        // The caption has to be read before it is overwritten, since the guard puts it back.
        const QString caption = botao->text();
        mostra("Aguarde...", false);
        // The work that follows holds up the event loop, so the new caption is laid out and
        // painted at once; otherwise it might appear only when the wait is over.
        layout()->activate();
        repaint();
        // Captures by copy, because `mostra` and `caption` are gone once this function returns.
        // The guard runs on an exception too. Callers must keep it in a variable: dropped at once,
        // it would release the buttons before the work starts.
        return qScopeGuard([=] { mostra(caption, true); });
    }

    void adiciona() override
    {
        TfrmIncluirImagemComponente escolha(dono());
        if (!escolha.ShowModal())
            return;
        // The dialog's fields become the parameters of the insert; the component's key is not
        // among its choices and is added here.
        const Params escolhido = parametersOf(&escolha).set("@idComponente", dono());
        inOwnWords(
            db,
            [&] {
                // Declared inside the lambda, so that the buttons are already released when a
                // failure reaches `inOwnWords`.
                const auto esperando = aguarde(btnAdicionar);
                // The row goes in before the file is sent, so that a picture refused by then leaves nothing in the
                // store.
                Anexos::Componentes.attachRowFirst(
                    escolha.arquivo(),
                    [&](const Attachment& imagem) {
                        // Must come before the insert: afterwards the new row itself would make
                        // the branch look taken.
                        exigeLivre(escolhido);
                        // `escolhido` is const and is copied before the file's name and size are
                        // added. The stored name serves both as the file name and as the key in
                        // the store.
                        db.call("SPIfunImagemComponente", Params(escolhido).set({{"@nmArquivo", imagem.storedName},
                                                                                 {"@dsTamanho", imagem.size},
                                                                                 {"@dsUrl", imagem.storedName}}));
                    },
                    [](const QString&) { return false; });
            },
            "Falha ao anexar arquivos!");
    }

    /// The dialog looked when its OK was clicked; the branch's place and order are read again under the component's
    /// lock, as its other links are, since another window or workstation may have taken either since.
    void exigeLivre(const Params& escolhido) const
    {
        // The lock makes two adds to the same component wait for each other, so the second one
        // sees the row of the first. "No key update" does not hold up inserts elsewhere that
        // merely refer to the component. No row to lock means that the record was deleted
        // meanwhile.
        require(bool(travaLinha(cadastro.linhaDoRegistro(), "for no key update")), "Este registro não existe mais.");
        // Being an aggregate, it gives one row even for a branch without pictures, with both flags
        // null. Example: the branch holds orders 1 and 2 of other components; typing 2 sets
        // `flOcupada`, typing 3 sets neither.
        const Record filial =
            db.first(R"(select bool_or(idComponente = ?) as flComImagem, bool_or(nrOrdem = ?) as flOcupada,
                                                (select trim(nmFilial) from tbgFilial where idFilial = ?) as nmFilial
                                         from funImagemComponente where idFilial = ?)",
                     dono(), escolhido["@nrOrdem"], escolhido["@idFilial"], escolhido["@idFilial"]);
        // Tested first, since another order number would not help a component that already has its
        // picture in this branch.
        require(!filial.flag("flComImagem"), "Já existe uma imagem cadastrada para este componente nesta filial.",
                Refusal::information);
        require(!filial.flag("flOcupada"),
                QString("Já existe uma imagem cadastrada com o número de ordem %1 para a filial \"%2\".\r\r"
                        "Nada foi gravado. Inclua a imagem de novo com outro número de ordem.")
                    .arg(escolhido["@nrOrdem"].text(), filial.text("nmFilial")),
                Refusal::information);
    }

    /// A picture that the store will not delete simply stays in the list.
    void exclui(const Record& imagem) override
    {
        const auto esperando = aguarde(btnRemover);
        comoErro([&] {
            try {
                // The deletion of the row is handed over as a step of the store's removal. The
                // base class is named explicitly because a plain `exclui` would call this same
                // method again.
                Anexos::Componentes.remove(imagem.text("dsUrl"), [&] { PaginaDeVinculos::exclui(imagem); });
            } catch (const StoreRefusal&) {
                // Turns the store's refusal into a cancelled action, so it does not reach the user
                // as an "ERRO: " message.
                throw Cancelled();
            }
        });
    }

    static void baixa(const Record& imagem)
    {
        // An empty path means that the user closed the folder dialog, and nothing is downloaded.
        const QString pasta = chooseFolder("Selecione uma pasta para baixar o arquivo:");
        if (pasta.isEmpty())
            return;
        comoErro([&] { Anexos::Componentes.download(imagem.text("dsUrl"), pasta, imagem.text("nmArquivo")); });
        showInformation("Download Concluído!");
    }
};

} // namespace

DetailPage* PaginasDoComponente::imagens(const TfrmCad_SP& cadastro)
{
    return new ImagensDoComponente(cadastro);
}
