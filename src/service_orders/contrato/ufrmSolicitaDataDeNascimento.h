/*
 * Asks for a birth date and accepts OK only while the field holds a valid one, so after acceptance
 * edtData can be read without another check.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

class TfrmSolicitaDataDeNascimento : public TfrmSimples {
public:
    TfrmSolicitaDataDeNascimento() : TfrmSimples("Nascimento")
    {
        setContents(Column{edtData, okCancel([this] { btnOKClick(); })});
        edtData->setFocus();
    }

    DateEdit* const edtData = date("Digite a Data de Nascimento");

private:
    void btnOKClick()
    {
        require(edtData->date().isValid(), "Digite a data de nascimento da pessoa.", edtData, Refusal::information);
        accept();
    }
};
