#pragma once

#include "claims/exemptions/ContextoDispensa.h"
#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// The documents that back a stored request.
class PaginaAnexosDispensa : public DetailPage {
public:
    explicit PaginaAnexosDispensa(ContextoDispensa& contexto);

    void refresh() override;

private:
    void btnAnexarClick();
    void btnExcluirClick();
    void mniVisualizarClick();
    void mniBaixarClick();
    /// Runs a transfer with the form marked as busy and the button saying so.
    void ocupado(QPushButton* botao, const Handler& transferencia);

    ContextoDispensa& contexto;

    Grid* lsvAnexos = named("lsvAnexos", grid());
    QPushButton* btnAnexar = button("Anexar", "mail-attachment", [this] { btnAnexarClick(); });
    QPushButton* btnExcluir = button("Excluir", "edit-delete", [this] { btnExcluirClick(); });
};
