/*
 * Handles the two files that a service carries: a Word document held in memory as the field's
 * value, and a PDF uploaded as soon as it is picked, of which the record keeps the name, stored
 * name and size. Both offer parametros() for the values that accompany the main one.
 * Transferencias lets one upload run at a time.
 */
#include "catalogue/services/arquivos.h"

#include "core/documents/Attachments.h"
#include "core/uGeral.h"
#include "platform/values/files.h"
#include "platform/widgets/ownWords.h"

namespace {

constexpr int direitoAoDocumentoWord = 105020005;
constexpr char filtroWord[] = "Documento do Word (docx) (*.docx)";

} // namespace

void Transferencias::exigeNenhumaEmCurso() const
{
    require(!processando, "O sistema está processando arquivos em anexo. Por favor aguarde.");
}

// Flag and cursor are restored by scope guards, so a transfer that raises does not leave the form
// busy. The check precedes the guards, so a refused second call leaves the first one's flag alone.
void Transferencias::executa(const Handler& transferencia)
{
    exigeNenhumaEmCurso();
    const QScopedValueRollback emCurso(processando, true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto ampulheta = qScopeGuard(QGuiApplication::restoreOverrideCursor);
    transferencia();
}

DocumentoWord::DocumentoWord() : Field({}, "dsBinarioWord")
{
    edtArquivo->setReadOnly(true);
    QWidget* arquivo = panel(Row{edtArquivo, button("Importar", "document-import", [this] { importa(); }),
                                 button("Exportar", "document-export", [this] { exporta(); }),
                                 button("Limpar", "edit-clear", [this] { limpa(); })});
    CheckBox* chbLogo = flag("Incluir logo da empresa na impressão do anexo", "flIncluiLogoNaImpressao");
    Column{arquivo, Row{chbLogo, flag("Impressão através do Word", "flImpressaoWord")}}.fill(this, 0);
    // Without the right the controls are hidden but still exist, so the document stays in
    // `conteudo` and value() still returns it. The option to print through Word stays visible.
    if (!Geral.Permitido(direitoAoDocumentoWord)) {
        arquivo->hide();
        chbLogo->hide();
    }
}

Params DocumentoWord::parametros() const
{
    // Computed from the bytes at each call, so it cannot lag behind an import; with no document it
    // is null, not the digest of nothing.
    return {{"@dsMD5BinarioWord", conteudo.isEmpty() ? Null : Value(GeraMD5(conteudo).toUpper())}};
}

void DocumentoWord::importa()
{
    const QString caminho = chooseFileToOpen("Importar arquivo do Word", filtroWord);
    if (caminho.isEmpty())
        return;
    conteudo = readFile(caminho);
    edtArquivo->setValue(QFileInfo(caminho).fileName());
}

void DocumentoWord::exporta() const
{
    require(!conteudo.isEmpty(), "Não há arquivo para ser exportado.");
    QString caminho = chooseFileToSave("Exportar arquivo do Word", safeFileName(edtArquivo->text()), filtroWord);
    if (caminho.isEmpty())
        return;
    // "contrato" becomes "contrato.docx", while a name that already has an extension is kept as
    // typed.
    if (QFileInfo(caminho).suffix().isEmpty()) {
        caminho += ".docx";
        // The file dialog has asked only about the name without its extension.
        if (QFile::exists(caminho))
            confirm(QString("O arquivo %1 já existe. Deseja substituí-lo?").arg(QFileInfo(caminho).fileName()));
    }
    writeFile(caminho, conteudo);
    showInformation("Arquivo exportado!");
}

void DocumentoWord::limpa()
{
    reset();
    clearFields(this);
}

AnexoDaTabelaDePrecos::AnexoDaTabelaDePrecos(Transferencias& transferencias)
    : LineField("Arquivo de Anexo do Serviço", "nmAnexo"), transferencias(transferencias)
{
    setReadOnly(true);
    addButton(
        "Anexar um PDF", [this] { anexa(); }, "mail-attachment");
}

Params AnexoDaTabelaDePrecos::parametros() const
{
    return {{"@nmAnexoCompleto", nmAnexoCompleto}, {"@dsTamanhoAnexo", dsTamanhoAnexo}};
}

void AnexoDaTabelaDePrecos::load(const Record& servico)
{
    // Fills all three values from the record; setValue() knows only the name and sets the other
    // two to null.
    guarda(servico["nmAnexo"], servico["nmAnexoCompleto"], servico["dsTamanhoAnexo"]);
}

void AnexoDaTabelaDePrecos::guarda(Value nome, Value nomeCompleto, Value tamanho)
{
    nmAnexo = std::move(nome);
    nmAnexoCompleto = std::move(nomeCompleto);
    dsTamanhoAnexo = std::move(tamanho);
    put(nmAnexo.text());
}

void AnexoDaTabelaDePrecos::anexa()
{
    // Asked before the file dialog too, so that nobody picks a file only to be refused by
    // executa().
    transferencias.exigeNenhumaEmCurso();
    const QString caminho = chooseFileToOpen("Abrir anexo PDF", "Arquivos PDF (*.pdf)");
    if (caminho.isEmpty())
        return;
    inOwnWords(
        db,
        [&] {
            transferencias.executa([&] {
                const Attachment pdf = Anexos::Servicos.prepare(caminho);
                Anexos::Servicos.upload(pdf);
                // Comes last: if preparing or uploading raises, the field still describes the
                // previous annex.
                guarda(pdf.name, pdf.storedName, pdf.size);
            });
        },
        "Falha ao anexar arquivos! Verifique o tamanho dos mesmos. Máximo de 5Mb!");
}
