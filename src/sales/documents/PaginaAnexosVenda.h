#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "sales/editor/ContextoVenda.h"

/// The documents of any kind attached to a sale, in the object store.
class PaginaAnexosVenda : public DetailPage {
public:
    explicit PaginaAnexosVenda(ContextoVenda& contexto);

    void refresh() override;

private:
    void exigeNadaEmProcesso() const;
    /// The window does not answer while the store works, so the button says why.
    void processa(QPushButton* botao, const Handler& transferencia);

    void btnIncluirAnexoClick();
    void btnRemoverAnexoClick();
    void btnVerArquivosClick();

    ContextoVenda& contexto;
    bool AnexoEmProcesso = false;

    Grid* lsvAnexos = named("lsvAnexos", grid()->keyedBy("idArquivoVenda"));
    QPushButton* btnIncluirAnexo = button("Incluir Anexo", "mail-attachment", [this] { btnIncluirAnexoClick(); });
    QPushButton* btnRemoverAnexo = button("Remover Anexo", "edit-delete", [this] { btnRemoverAnexoClick(); });
};
