#pragma once

#include "core/forms/ufrmSimples.h"

/// What was done to a sale and by whom, the newest first.
class TfrmHistoricoVenda : public TfrmSimples {
public:
    TfrmHistoricoVenda(int idVenda, int cdVenda);
};
