#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// The files of a saved ticket: several are sent, fetched or removed at a time, and one that fails does not stop the
/// others from being fetched or removed.
class PaginaAnexosProtocolo : public DetailPage {
public:
    explicit PaginaAnexosProtocolo(std::function<int()> idProtocolo);

    void refresh() override;

private:
    void btnAnexarClick();
    /// Adds a row of this name to the list, or gives the last one this name.
    void mostraNaUltimaLinha(const QString& nome, bool nova);
    void btnDownloadClick();
    void btnExcluirAnexoClick();
    /// The ticked rows, after the checks that both transfers make.
    std::vector<Record> marcados(const QString& semMarcados) const;
    /// Runs the transfers with the buttons disabled and the button saying so.
    void ocupado(QPushButton* botao, const Handler& transferencias);

    std::function<int()> idProtocolo;

    Grid* lsvAnexos = named("lsvAnexos", grid()->keyedBy("idArquivoProtocolo")->checkable());
    QPushButton* btnDownload = button("Download", "download", [this] { btnDownloadClick(); });
    QPushButton* btnAnexar = button("Anexar", "mail-attachment", [this] { btnAnexarClick(); });
    QPushButton* btnExcluirAnexo = button("Excluir", "edit-delete", [this] { btnExcluirAnexoClick(); });
    CheckBox* chkMarcarTodos = flag("Marcar todos");
};
