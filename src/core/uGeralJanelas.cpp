/*
 * Shows messages, asks for input and opens the child windows of the main window. The input methods
 * build a modal dialog on the stack and read its controls before it goes out of scope, with an
 * empty optional for a cancelled one. abreJanela works through TfrmPrincipal instead and keeps one
 * window for each form type.
 */
#include "core/uGeral.h"

#include "core/forms/ufrmCarregando.h"
#include "core/forms/ufrmEscolherItens.h"
#include "core/ufrmPrincipal.h"

void TGeral::MSG_OK(const QString& Texto, bool IconeDeErro)
{
    (IconeDeErro ? showError : showInformation)(Texto);
}

bool TGeral::MSG_SIM_NAO(const QString& Texto)
{
    return askYesNo(Texto);
}

std::shared_ptr<TfrmCarregando> TGeral::MSG_Carregando(const QString& PStr)
{
    // The window lives as long as somebody holds the pointer, so the caller has to keep it while
    // the work runs.
    auto window = std::make_shared<TfrmCarregando>();
    window->SetMensagem(PStr);
    return window;
}

std::optional<QString> TGeral::InputComMascara(const QString& Titulo, const QString& Mensagem, const QString& Mask)
{
    TfrmSimples dialog(Titulo);
    LineField* edit = Mask.isEmpty() ? static_cast<LineField*>(text(Mensagem)) : masked(Mensagem, {}, Mask);
    dialog.setContents(Column{edit, dialog.okCancel([&] { dialog.accept(); })});
    // A blank answer counts as cancelled here, unlike in InputBox, which returns the empty text.
    if (!dialog.ShowModal() || edit->isBlank())
        return {};
    return edit->text();
}

std::optional<QString> TGeral::InputBox(const QString& Titulo, const QString& Mensagem,
                                        const std::function<void(const QString&)>& grava)
{
    TfrmSimples dialog(Titulo);
    TextEdit* edit = text(Mensagem);
    dialog.setContents(Column{edit, dialog.okCancel([&] {
                                  // Saving comes before accept(), so when `grava` throws, the
                                  // dialog is not accepted and the typed text is not lost.
                                  if (grava)
                                      grava(edit->text());
                                  dialog.accept();
                              })});
    if (!dialog.ShowModal())
        return {};
    return edit->text();
}

std::vector<Record> TGeral::EscolherItensDoListView(const QString& Caption, const QString& Mensagem,
                                                    const QStringList& Colunas, const QList<int>& LarguraColunas,
                                                    const Sql& Select, bool ExibirCheckboxes)
{
    const Rows rows = db.query(Select);
    std::vector<GridColumn> columns;
    // The first column of the select gets no title and is not shown: with "idPessoa, nmPessoa",
    // Colunas[0] heads nmPessoa. A width missing from LarguraColunas becomes 200.
    for (qsizetype i = 0; i < Colunas.size(); ++i)
        columns.push_back({rows.columns().value(i + 1), Colunas[i], LarguraColunas.value(i, 200)});

    TfrmEscolherItens chooser(Caption, Mensagem, std::move(columns), rows, ExibirCheckboxes);
    return chooser.ShowModal() ? chooser.Escolhidos() : std::vector<Record>();
}

TfrmSimples& TGeral::abreJanela(const std::type_info& type, const std::function<std::unique_ptr<TfrmSimples>()>& make)
{
    TfrmPrincipal& main = TfrmPrincipal::instance();
    for (TfrmSimples* form : main.MDIChildren()) {
        // typeid looks at the real class of the open form, so a derived form does not pass for its
        // base. `make` runs only when no window of that type is open.
        if (typeid(*form) == type) {
            main.bringForward(*form);
            return *form;
        }
    }
    return main.showChild(make());
}
