#pragma once

#include "core/documents/Attachments.h"
#include "core/documents/FileView.h"
#include "core/forms/ufrmSimples.h"

struct TArquivoNaNuvem {
    /// Shown, and proposed when saving.
    QString nmArquivo;
    /// The stored name.
    QString nmArquivoNaNuvem;
    /// Fetched when the file is first looked at.
    std::optional<QByteArray> Conteudo;
};

/// Lists attachments, shows those that are pictures or PDFs, and saves any of them.
class TfrmVerArquivosNaNuvem : public TfrmSimples {
public:
    TfrmVerArquivosNaNuvem(const Attachments& Pasta, const QStringList& storedNames);

    /// Replaces the list. A document that is still to come has no stored name, and is left out.
    void setFiles(const QStringList& storedNames);
    void select(const QString& storedName);

    /// The rows and the rights are the opener's, so "Incluir arquivo" and "Excluir arquivo" appear only when it
    /// says what they do. Its handler ends with `setFiles`.
    void offerInclusion(Handler include);
    void offerDeletion(std::function<void(const QString& storedName)> remove);

protected:
    void FormShow() override;

    /// The line above the file.
    virtual QString titleOf(int index) const { return ListaDeArquivos[index].nmArquivo; }
    void refreshTitle();
    /// The selected file's place in the list, or a Refusal.
    int requireSelection() const;

    /// For the buttons of a derived viewer.
    QHBoxLayout* extraButtons = new QHBoxLayout;

private:
    void showSelected();
    const QByteArray& contentOf(int index);
    void btnSalvarClick();

    Attachments Pasta;
    QList<TArquivoNaNuvem> ListaDeArquivos;
    Handler include;
    std::function<void(const QString&)> remove;
    bool opened = false;

    Grid* lsvArquivos = named("lsvArquivos", grid({{"nmArquivo", "Arquivos", 200}}));
    QLabel* lblNmArquivo = named("lblNmArquivo", heading());
    FileView* view = new FileView;
    QPushButton* btnIncluirArquivo = button("&Incluir arquivo", "list-add", [this] { include(); });
    QPushButton* btnExcluirArquivo = button("E&xcluir arquivo", "edit-delete", [this] {
        remove(QString(ListaDeArquivos[requireSelection()].nmArquivoNaNuvem));
    });
    QWidget* pnlZoom = panel(Row{button("Ampliar", "zoom-in", [this] { view->zoom(1.25); }),
                                 button("Reduzir", "zoom-out", [this] { view->zoom(0.8); }),
                                 button("Ajustar", "zoom-fit-best", [this] { view->fit(); })});
};
