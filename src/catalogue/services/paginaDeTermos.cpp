/*
 * Lists the cancellation terms attached to a service, and adds and removes them. Each is kept in
 * two halves: the file, on the web server, and a row of cntServicoTermoCancelamento that names it.
 * Adding reads the chosen file, posts it and then writes the row; removing posts the deletion and
 * then leaves the row to the base class. Both go through transferencias, and dsCaminho is what
 * ties a row to its file.
 */
#include "catalogue/services/paginas.h"
#include "core/documents/services.h"
#include "platform/values/files.h"

namespace {

/// The width of `nmTermoCancelamento`. A stored name that its column cut short would no longer be its file's.
constexpr int maiorNome = 150;

void postaNoSite(const QList<FormPart>& campos)
{
    const QString pagina = serviceUrl("Sites", "Upload", "/adm/Upload.aspx");
    httpClient().send(HttpRequest::postMultipart(pagina, campos)).requireSuccess();
}

/// The files are on the group's web server, whose page takes the folder with a leading "/" to store, and without to
/// delete.
class TermosDeCancelamento : public VinculosDoServico {
public:
    TermosDeCancelamento(const TfrmCadServico& cadastro, Transferencias& transferencias)
        : VinculosDoServico(cadastro, "idTermoCancelamento", "Anexar", "Excluir"), transferencias(transferencias)
    {
        lista->setColumns({{"nmTermoCancelamento", "Nome do arquivo", 350}, {"dsTamanho", "Tamanho", 80}});
        vinculos = {.tabela = "cntServicoTermoCancelamento", .dono = "idServico"};
        remocao = {.procedure = "SPDcntServicoTermoCancelamento",
                   .seNenhum = "Selecione o Anexo que deseja excluir!",
                   .iconeSeNenhum = Refusal::information,
                   .seFalhar = "Erro ao Excluir o Arquivo"};
        monta("Termo de Cancelamento");
    }

private:
    Sql consulta() const override
    {
        // dsCaminho has no column in the list, but exclui needs it to tell the site which file to
        // delete.
        return Sql(R"(select idTermoCancelamento, nmTermoCancelamento, dsTamanho, dsCaminho
                      from cntServicoTermoCancelamento
                      where idServico = ?
                      order by nmTermoCancelamento nulls first, idTermoCancelamento)",
                   dono());
    }

    void adiciona() override
    {
        transferencias.exigeNenhumaEmCurso();
        const QStringList escolhidos =
            QFileDialog::getOpenFileNames(topWindow(), "Abrir arquivo de retorno", {}, "Todos os arquivos (*)");
        if (!escolhidos.isEmpty())
            transferencias.executa([&] { comoErro([&] { anexa(escolhidos.first()); }); });
    }

    void anexa(const QString& caminho)
    {
        const QByteArray conteudo = readFile(caminho);
        // Cut from the left, so that a name that is too long keeps its end, and with it the
        // extension.
        const QString nome = TGeral::RemoveAcento(safeFileName(caminho)).right(maiorNome);
        // Fifteen digits of time and a hyphen go first, so a name of 150 characters is stored as
        // one of 166, and files of the same name sent at different moments stay apart.
        const QString nomeGuardado = Geral.DataServidor().toString("yyMMddHHmmsszzz") + '-' + nome;
        postaNoSite({{"File", conteudo, nome},
                     {"nmArquivo", nomeGuardado.toUtf8()},
                     {"dsCaminho", "/ArquivosAnexados/TermoCancelamento"},
                     {"sgOperacao", "I"}});
        const Params termo{{"@idServico", dono()},
                           {"@nmTermoCancelamento", nome},
                           {"@dsCaminho", nomeGuardado},
                           {"@dsTamanho", TGeral::FormatarTamanhoDeArquivo(conteudo.size())}};
        // Comes after the post, so that an upload that throws leaves no row naming a file that the
        // site does not have.
        grava([&] { db.call("SPIcntServicoTermoCancelamento", termo); });
    }

    void exclui(const Record& termo) override
    {
        const QList<FormPart> campos{{"nmArquivo", termo.text("dsCaminho").toUtf8()},
                                     {"dsCaminho", "ArquivosAnexados/TermoCancelamento"},
                                     {"sgOperacao", "D"}};
        // The file goes before the row, which holds the only name it can be found by: if the post
        // throws, the row is still there to try again with.
        transferencias.executa([&] { comoErro([&] { postaNoSite(campos); }); });
        PaginaDeVinculos::exclui(termo);
    }

    Transferencias& transferencias;
};

} // namespace

DetailPage* PaginasDoServico::termosDeCancelamento(const TfrmCadServico& cadastro, Transferencias& transferencias)
{
    return new TermosDeCancelamento(cadastro, transferencias);
}
