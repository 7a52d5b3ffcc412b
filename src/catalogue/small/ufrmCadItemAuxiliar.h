/*
 * Declares the form for auxiliary items.
 */
#pragma once

#include "core/forms/ufrmCad_SP.h"

class TfrmCadItemAuxiliar : public TfrmCad_SP {
public:
    TfrmCadItemAuxiliar();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    /* Returns to the list after saving, whatever the argument says. */
    void DepoisDeGravar(bool) override { PGC->setCurrentWidget(tbsLista); }
};
