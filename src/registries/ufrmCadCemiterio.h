/*
 * Registry of cemeteries in which a deactivated one cannot be confirmed with OK.
 */
#pragma once

#include "registries/ufrmCadTabela.h"

class TfrmCadCemiterio : public TfrmCadTabela {
public:
    TfrmCadCemiterio()
        : TfrmCadTabela("Cadastro de Cemitérios", "Cemitério", {"funCemiterio", "idCemiterio", "nmCemiterio", 150},
                        {flag("Desativado", "flDesativado")})
    {
    }

private:
    void btnOKClick() override
    {
        /* require raises for a deactivated cemetery, so the base handler does not run for it. */
        require(!exigeRegistro().flag("flDesativado"), "Este cemitério está desativado.", Refusal::information);
        TfrmCadTabela::btnOKClick();
    }
};
