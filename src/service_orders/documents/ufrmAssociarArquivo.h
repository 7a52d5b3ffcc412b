#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks which of the claim documents still missing on an order a file is.
class TfrmAssociarArquivo : public TfrmSimples {
public:
    /// `lstDocumentos` are the missing documents' keys in cntServicoDocumento.
    TfrmAssociarArquivo(const QString& nmArquivo, const QList<int>& lstDocumentos, int idOS);

    /// "Segurado - Certidão de Óbito"
    KeyedCombo* const cbbDocumentos = named("cbbDocumentos", choice("Documento"));

private:
    void btnOKClick();
};
