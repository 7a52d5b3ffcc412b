#pragma once

#include "core/forms/ufrmSimples.h"

/// The label of the wake: a QR code that opens the order's page on the customer area, where visitors leave their
/// messages, with the burial under it.
class TfrmQrCode : public TfrmSimples {
public:
    TfrmQrCode();

    int idOS = 0;
    QString dataSepultamento, HoraSepultamento, LocalSepultamento, Falecido;

    TIntegerEdt* const edtLargura = named("edtLargura", integer("Largura e Altura( centimetros)"));
    TIntegerEdt* const edtnnFontFalecido = named("edtnnFontFalecido", integer("Tamanho da Fonte(Falecido)"));
    TIntegerEdt* const edtnnFontDemais = named("edtnnFontDemais", integer("Tamanho da Fonte(Demais Campos)"));

private:
    void FormShow() override;
    void btnImprimirClick();
};
