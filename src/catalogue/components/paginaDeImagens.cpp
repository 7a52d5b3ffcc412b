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
        const auto mostra = [this, botao](const QString& caption, bool livre) {
            botao->setText(caption);
            btnAdicionar->setEnabled(livre);
            btnRemover->setEnabled(livre);
        };
        const QString caption = botao->text();
        mostra("Aguarde...", false);
        layout()->activate();
        repaint();
        return qScopeGuard([=] { mostra(caption, true); });
    }

    void adiciona() override
    {
        TfrmIncluirImagemComponente escolha(dono());
        if (!escolha.ShowModal())
            return;
        inOwnWords(
            db,
            [&] {
                const auto esperando = aguarde(btnAdicionar);
                const Attachment imagem = Anexos::Componentes.prepare(escolha.arquivo());
                const Params registro = parametersOf(&escolha).set({{"@idComponente", dono()},
                                                                    {"@nmArquivo", imagem.storedName},
                                                                    {"@dsTamanho", imagem.size},
                                                                    {"@dsUrl", imagem.storedName}});
                Anexos::Componentes.attach(imagem, [&] { db.call("SPIfunImagemComponente", registro); });
            },
            "Falha ao anexar arquivos!");
    }

    /// A picture that the store will not delete simply stays in the list.
    void exclui(const Record& imagem) override
    {
        const auto esperando = aguarde(btnRemover);
        comoErro([&] {
            try {
                Anexos::Componentes.remove(imagem.text("dsUrl"), [&] { PaginaDeVinculos::exclui(imagem); });
            } catch (const StoreRefusal&) {
                throw Cancelled();
            }
        });
    }

    static void baixa(const Record& imagem)
    {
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
