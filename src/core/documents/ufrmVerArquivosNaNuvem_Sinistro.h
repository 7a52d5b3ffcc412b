#pragma once

#include "core/documents/ufrmVerArquivosNaNuvem.h"

enum class StatusDocumentoSinistro { Anexado = 1, Pendente = 2, Reprovado = 3, Aprovado = 4 };

/// The viewer in which an analyst approves or rejects each document of an insurance claim.
class TfrmVerArquivosNaNuvem_Sinistro : public TfrmVerArquivosNaNuvem {
public:
    struct Documento {
        int idDocumentoSinistro = 0;
        /// The stored name.
        QString Arquivo;
        /// "Segurado - Certidão de óbito"
        QString TipoDocumento;
        QString Status;
    };

    explicit TfrmVerArquivosNaNuvem_Sinistro(const QList<Documento>& listed);

private:
    QString titleOf(int index) const override;
    Documento& requireDocument();
    void btnAprovarClick();
    void btnReprovarClick();

    /// In the order of the list.
    QList<Documento> documents;
};
