/*
 * Adds approval and rejection to the attachment viewer, each button present only for users who
 * have its right. Documents without a stored file are left out, so the index of a row in the base
 * viewer also finds its entry in documents. A verdict is stored in the database first, and only
 * then do the entry's status and the title change, so a failed call leaves the old status on view.
 */
#include "core/documents/ufrmVerArquivosNaNuvem_Sinistro.h"

#include "core/documents/ufrmMensagensNOVO_Incluir.h"

namespace {

constexpr int AprovarAnexo = 114000081;
constexpr int ReprovarAnexo = 114000082;

void storeStatus(int idDocumentoSinistro, StatusDocumentoSinistro status, const Value& dsRejeicao,
                 const QString& whenFailed)
{
    try {
        db.call("SPUfunDocumentoSinistro_status", {{"@idDocumentoSinistro", idDocumentoSinistro},
                                                   {"@idStatusDocumentoSinistro", status},
                                                   {"@dsRejeicao", dsRejeicao}});
    } catch (const DatabaseError&) {
        // The user reads the caller's short text in place of the database's message.
        throw Refusal(whenFailed);
    }
}

} // namespace

// The base starts with no files, because documents, which titleOf reads, is filled only in the
// body.
TfrmVerArquivosNaNuvem_Sinistro::TfrmVerArquivosNaNuvem_Sinistro(const QList<Documento>& listed)
    : TfrmVerArquivosNaNuvem(Anexos::Sinistros, {})
{
    setWindowTitle("Documentos do Sinistro");
    if (Geral.Permitido(AprovarAnexo))
        extraButtons->addWidget(button("&Aprovar Anexo", "dialog-ok-apply", [this] { btnAprovarClick(); }));
    if (Geral.Permitido(ReprovarAnexo))
        extraButtons->addWidget(button("&Reprovar Anexo", "dialog-cancel", [this] { btnReprovarClick(); }));

    QStringList storedNames;
    for (const Documento& document : listed) {
        // Must stay the same test as the one in setFiles: an entry kept here but dropped there
        // would shift the indexes, and a verdict would go to another document.
        if (document.Arquivo.trimmed().isEmpty())
            continue;
        documents << document;
        storedNames << document.Arquivo;
    }
    setFiles(storedNames);
}

QString TfrmVerArquivosNaNuvem_Sinistro::titleOf(int index) const
{
    return documents[index].TipoDocumento + " - " + documents[index].Status;
}

TfrmVerArquivosNaNuvem_Sinistro::Documento& TfrmVerArquivosNaNuvem_Sinistro::requireDocument()
{
    Documento& document = documents[requireSelection()];
    // The key is 0 unless the opener filled it, and without one there is no row to update.
    require(document.idDocumentoSinistro > 0, "Arquivo não identificado!");
    return document;
}

void TfrmVerArquivosNaNuvem_Sinistro::btnAprovarClick()
{
    Documento& document = requireDocument();
    storeStatus(document.idDocumentoSinistro, StatusDocumentoSinistro::Aprovado, Null, "Erro ao aprovar");
    document.Status = "Aprovado";
    refreshTitle();
    showInformation("Aprovado com sucesso");
}

void TfrmVerArquivosNaNuvem_Sinistro::btnReprovarClick()
{
    Documento& document = requireDocument();
    TfrmMensagensNOVO_Incluir reason;
    reason.onConfirm = [&](const QString& text) {
        // Raising here, or in storeStatus, keeps the reason dialog open with its text, since its
        // accept() comes after this handler. A text of 19 characters is refused and one of 20
        // passes.
        require(text.size() >= 20, "A mensagem deve conter no mínimo 20 caracteres!", reason.mmoMensagem);
        storeStatus(document.idDocumentoSinistro, StatusDocumentoSinistro::Reprovado, text, "Erro ao reprovar");
    };
    // When this returns true, the handler has already stored the rejection; a cancelled dialog has
    // stored nothing.
    if (!reason.ShowModal())
        return;
    document.Status = "Reprovado";
    refreshTitle();
    showInformation("Reprovado com sucesso");
}
