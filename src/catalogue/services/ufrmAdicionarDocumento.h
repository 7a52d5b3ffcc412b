#pragma once

#include "core/forms/ufrmSimples.h"

/// Adds documents that a claim on a service requires, and stays open for the next.
class TfrmAdicionarDocumento : public TfrmSimples {
public:
    explicit TfrmAdicionarDocumento(int idServico);

private:
    void FormShow() override;
    void btnOKClick();

    int idServico;
    KeyedCombo* cmbDocumento = choice("Documento", "idDocumento");
    RadioGroup* rdgReferente =
        radio(" Referente ao ", "flAssegurado", {"Assegurado", "Beneficiario"})->storing({true, false});
    RadioGroup* rdgTipoOS =
        radio("Tipo da O.S.", "flNatural", {"Morte Acidental", "Morte Natural"})->storing({false, true});
};
