/*
 * Handles the files attached to an order: a page that lists, adds, removes and shows them, and
 * three menu entries for the death certificate. On the page, a file and its row go together
 * through Anexos::OS, which receives the database work as a callback. That work runs inside
 * processa, which marks the page busy and has the order's context reloaded; the menu entries that
 * change something go through alteraCertidao, which also reports success. Both ways of removing a
 * file meet in ExcluiAnexo.
 */
#include "service_orders/documents/documentos.h"

#include "core/documents/ufrmVerArquivosNaNuvem.h"
#include "service_orders/certidao.h"
#include "service_orders/editor/EditorOS.h"

namespace {

namespace Direito {
enum : int { VeCertidao = 113052224, AlteraCertidao = 113052225, ExcluiCertidao = 113052250 };
}

constexpr char todosOsArquivos[] = "Todos os arquivos (*)";
constexpr char prefixoDeErro[] = "ERRO: ";

// An empty path means that no file was chosen; Cancelled then ends the whole action, so callers
// need no test of their own.
QString escolheArquivo(const QString& filter)
{
    const QString path = chooseFileToOpen("Selecione o Arquivo", filter);
    if (path.isEmpty())
        throw Cancelled();
    return path;
}

void exigeDireitoDeExcluirCertidao()
{
    require(Geral.Permitido(Direito::ExcluiCertidao), "Usuário sem permissão para excluir Certidão de Óbito da OS.");
}

/// Takes a row of funArquivoOS off its order, and its file out of the store.
void ExcluiAnexo(const Record& anexo, const QString& historico)
{
    const int idOS = anexo.integer("idOS");
    // Handed to remove() rather than run here, since the row and the stored file have to go
    // together. A certificate has its own procedure, which also takes the order and the user; the
    // other types need only the key.
    const auto deleteRow = [&] {
        TravaOS(idOS);
        if (anexo.integer("idTipoArquivo") == TipoArquivoOS::CertidaoDeObito)
            db.call("SPDfunArquivoCertidaoOS",
                    {{"@idArquivoOS", anexo["idArquivoOS"]}, {"@idOS", idOS}, {"@nmLogin", Geral.nmLogin}});
        else
            db.call("SPDfunArquivoOS", {{"@idArquivoOS", anexo["idArquivoOS"]}});
        InsereHistoricoOS(idOS, historico);
    };
    Anexos::OS.remove(anexo.text("nmArquivo"), deleteRow, "Erro ao remover o arquivo.");
}

// The page ---------------------------------------------------------------------------------------

class PaginaDocumentos : public DetailPage {
public:
    explicit PaginaDocumentos(ContextoOS& contexto);

    void refresh() override;

private:
    void exigeNadaEmProcesso() const;
    void exigeOSSemFoto() const;
    /// The window does not answer while the store works, so the button says why.
    void processa(QPushButton* botao, const Handler& work);
    void anexa(int idTipoArquivo, const QString& filter, const QString& descricao);

    void btnAnexarArquivoClick();
    void btnFotoFalecidoClick();
    void btnExcluirAnexoClick();
    void btnVisualizarAnexosClick();

    ContextoOS& contexto;
    // True while processa works; exigeNadaEmProcesso tests it before an attachment is added or
    // deleted.
    bool AnexoEmProcesso = false;

    Grid* lvAnexos = named("lvAnexos", grid()->keyedBy("idArquivoOS"));
    QPushButton* btnAnexarArquivo = button("Anexar", "mail-attachment", [this] { btnAnexarArquivoClick(); });
    QPushButton* btnExcluirAnexo =
        named("btnExcluirAnexo", button("Excluir", "edit-delete", [this] { btnExcluirAnexoClick(); }));
};

Value nomeDe(const Record& anexo)
{
    return Anexos::OS.nameOf(anexo.text("nmArquivo"));
}

RowStyle estiloDe(const Record& anexo)
{
    RowStyle style;
    switch (anexo.integer("idTipoArquivo")) {
    case TipoArquivoOS::CertidaoDeObito: style.icon = "view-certificate"; break;
    case TipoArquivoOS::ImagemDoFalecido: style.icon = "camera-photo"; break;
    default: style.icon = "mail-attachment";
    }
    return style;
}

PaginaDocumentos::PaginaDocumentos(ContextoOS& contexto) : contexto(contexto)
{
    lvAnexos->styledBy(estiloDe)->setColumns({{"nmArquivo", "Nome do arquivo", 450, Format::plain, nomeDe},
                                              {"dsTamanho", "Tamanho", 100},
                                              {"nmTipoArquivo", "Tipo Arquivo", 200}});
    setContents(
        Group{"Arquivos Anexados",
              Row{btnAnexarArquivo, button("Anexar Foto Falecido", "camera-photo", [this] { btnFotoFalecidoClick(); }),
                  btnExcluirAnexo, button("Visualizar", "document-preview", [this] { btnVisualizarAnexosClick(); })},
              lvAnexos});
}

/// A stored name begins with the time of its upload.
void PaginaDocumentos::refresh()
{
    // idOS and idTipoArquivo have no column in the grid, but ExcluiAnexo needs both and estiloDe
    // picks the icon by the type.
    lvAnexos->setRows(db.query(R"(
        select A.idArquivoOS, A.idOS, A.nmArquivo, A.dsTamanho, A.idTipoArquivo, T.nmTipoArquivo
        from funArquivoOS A
        join funTipoArquivo T on T.idTipoArquivo = A.idTipoArquivo
        where A.idOS = ?
        order by A.nmArquivo, A.idArquivoOS)",
                               contexto.idOS()));
}

void PaginaDocumentos::exigeNadaEmProcesso() const
{
    require(!AnexoEmProcesso, "O sistema está processando arquivos em anexo. Por favor aguarde.");
}

// Called twice for a photo: before the file is chosen, so that no choice is wasted, and again in
// anexa under the order's lock, because another workstation may have added one in the meantime.
void PaginaDocumentos::exigeOSSemFoto() const
{
    require(!db.exists("select from funArquivoOS where idOS = ? and idTipoArquivo = ?", contexto.idOS(),
                       TipoArquivoOS::ImagemDoFalecido),
            "Já existe uma Imagem do Falecido Anexada!\rCaso seja o caso, exclua a anterior e anexe a nova");
}

void PaginaDocumentos::processa(QPushButton* botao, const Handler& work)
{
    // The flag is restored on the way out even if the work raises; otherwise the page would go on
    // refusing to add or delete.
    const QScopedValueRollback busy(AnexoEmProcesso, true);
    const QString caption = botao->text();
    botao->setText("Anexando...");
    // Painted at once, because a normal update would wait for the event loop, which does not run
    // until the work is over.
    botao->repaint();
    actAndRefresh(
        work,
        [&] {
            // The caption goes back before the reload, so a failing reload does not leave the
            // button looking busy.
            botao->setText(caption);
            contexto.recarrega();
        },
        prefixoDeErro);
}

void PaginaDocumentos::anexa(int idTipoArquivo, const QString& filter, const QString& descricao)
{
    // Chosen outside processa, so that a cancelled choice leaves the button and the flag
    // untouched.
    const QString path = escolheArquivo(filter);
    processa(btnAnexarArquivo, [&] {
        // Prepared before the insertion, because the row records the stored name and the size. The
        // history line uses file.name instead.
        const Attachment file = Anexos::OS.prepare(path);
        const auto insertRow = [&] {
            contexto.trava();
            if (idTipoArquivo == TipoArquivoOS::ImagemDoFalecido)
                exigeOSSemFoto();
            db.call("SPIfunArquivoOS", {{"@idOS", contexto.idOS()},
                                        {"@nmArquivo", file.storedName},
                                        {"@dsTamanho", file.size},
                                        {"@idTipoArquivo", idTipoArquivo}});
            contexto.InsereHistoricoOS("INCLUSÃO DOCUMENTO - " + descricao + " : " + file.name);
        };
        Anexos::OS.attach(file, insertRow, "Erro ao anexar arquivo.");
    });
}

void PaginaDocumentos::btnAnexarArquivoClick()
{
    exigeNadaEmProcesso();
    anexa(TipoArquivoOS::Diversos, todosOsArquivos, "ARQUIVOS DIVERSOS");
}

void PaginaDocumentos::btnFotoFalecidoClick()
{
    exigeOSSemFoto();
    exigeNadaEmProcesso();
    anexa(TipoArquivoOS::ImagemDoFalecido, "Arquivos de Imagem (*.jpg *.jpeg *.png)", "IMAGEM DO FALECIDO");
}

void PaginaDocumentos::btnExcluirAnexoClick()
{
    exigeNadaEmProcesso();
    const Record anexo = lvAnexos->current();
    require(bool(anexo), "Selecione o Anexo que deseja excluir!", lvAnexos, Refusal::information);
    // A certificate needs a right of its own, the same one that the menu entry demands, and gets a
    // more explicit question.
    if (anexo.integer("idTipoArquivo") == TipoArquivoOS::CertidaoDeObito) {
        exigeDireitoDeExcluirCertidao();
        confirm("Este item é a Certidão de Óbito da OS. Deseja exlcuir mesmo assim?");
    } else {
        confirm("Deseja realmente excluir este anexo?");
    }
    processa(btnExcluirAnexo, [&] {
        ExcluiAnexo(anexo,
                    "EXCLUSÃO DOCUMENTO - " + anexo.text("nmTipoArquivo").toUpper() + " : " + nomeDe(anexo).text());
    });
}

void PaginaDocumentos::btnVisualizarAnexosClick()
{
    // Opens the files of all the listed rows, not just the selected one.
    TfrmVerArquivosNaNuvem viewer(Anexos::OS, lvAnexos->rows().texts("nmArquivo"));
    viewer.setWindowState(Qt::WindowMaximized);
    viewer.ShowModal();
}

// The certificate's menu entries -----------------------------------------------------------------

Record exigeCertidao(const ContextoOS& contexto, const QString& semCertidao = "OS sem Certidão Anexada!")
{
    // The highest key comes first, so with several certificates the latest row counts. An order
    // with none leaves the name empty and is refused with the caller's text.
    const Record certidao =
        db.first("select * from funArquivoOS where idOS = ? and idTipoArquivo = ? order by idArquivoOS desc limit 1",
                 contexto.idOS(), TipoArquivoOS::CertidaoDeObito);
    require(!certidao.text("nmArquivo").trimmed().isEmpty(), semCertidao, Refusal::information);
    return certidao;
}

// The menu's counterpart of processa: it has no busy flag or caption, but shows a success message
// when actAndRefresh returns true.
void alteraCertidao(ContextoOS& contexto, const Handler& change, const QString& sucesso)
{
    if (actAndRefresh(
            change, [&] { contexto.recarrega(); }, prefixoDeErro))
        showInformation(sucesso);
}

void ImprimirCertidaoDeObito1Click(const ContextoOS& contexto)
{
    const Record certidao = exigeCertidao(contexto, "OS Sem Certidão Anexada!");
    TfrmVerArquivosNaNuvem(Anexos::OS, {certidao.text("nmArquivo")}).ShowModal();
}

void AlterarCertidodebito1Click(ContextoOS& contexto)
{
    // The right, the existing certificate and the new file are settled in that order before
    // anything is written. exigeCertidao is called for its refusal alone; the record it returns is
    // not used.
    require(Geral.Permitido(Direito::AlteraCertidao), "Usuário sem permissão para alterar Certidão de Óbito da OS.");
    exigeCertidao(contexto);
    const QString path = escolheArquivo(todosOsArquivos);
    const auto substitui = [&] {
        GravaCertidao(contexto.idOS(), Anexos::OS.prepare(path),
                      [&] { contexto.InsereHistoricoOS("ALTERADO CERTIDÃO DE ÓBITO"); });
    };
    alteraCertidao(contexto, substitui, "Arquivo Anexado com Sucesso!");
}

void ExcluirCertidodebito1Click(ContextoOS& contexto)
{
    exigeDireitoDeExcluirCertidao();
    // The record carries every column of funArquivoOS, so ExcluiAnexo finds the type in it and
    // takes the certificate's own procedure.
    const Record certidao = exigeCertidao(contexto);
    confirm("Deseja Realmente Excluir o Arquivo?");
    alteraCertidao(
        contexto, [&] { ExcluiAnexo(certidao, "EXCLUÍDO CERTIDÃO DE ÓBITO"); }, "Arquivo Removido com Sucesso!");
}

} // namespace

void instalaDocumentos(EditorOS& editor)
{
    // The menu handlers run after this function has returned. They refer to the context behind
    // editor.contexto, not to a copy, so they act on what it holds at the click, and it must live
    // as long as the menu entries.
    ContextoOS& contexto = editor.contexto;
    editor.addAba(AbaOS::Documentos, "Documentos", new PaginaDocumentos(contexto));
    tagged(Direito::VeCertidao,
           editor.addAcao(MenuOS::Imprimir, "Certidão de Óbito", [&] { ImprimirCertidaoDeObito1Click(contexto); }));
    editor.addAcao(MenuOS::Opcoes, "Alterar Certidão de Óbito", [&] { AlterarCertidodebito1Click(contexto); });
    editor.addAcao(MenuOS::Opcoes, "Excluir Certidão de Óbito", [&] { ExcluirCertidodebito1Click(contexto); });
}
