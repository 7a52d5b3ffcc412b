#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks for the postal code that a street lacks. On OK it is stored on the street.
class TfrmCadastraCEP : public TfrmSimples {
public:
    explicit TfrmCadastraCEP(int idLogradouro = 0);

    int idLogradouro;
    PostalCodeEdit* const edtCEP = postalCode("CEP", "cdCEP");

private:
    void FormShow() override;
    void btnOKClick();

    QLabel* lblLogradouro = boldLabel();
    QLabel* lblLocalidade = label();
};
