#pragma once

#include "core/forms/ufrmSimples.h"

/// Asks whether a call runs by telephone or by messages.
class TfrmEscolherTipoAtendimentoPosServico : public TfrmSimples {
public:
    TfrmEscolherTipoAtendimentoPosServico();

    bool flKinBox = false;

private:
    QToolButton* canal(const QString& caption, const QString& icon, bool porMensagens);
};
