#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"
#include "service_orders/editor/ContextoOS.h"

/// The detail pages, in the order of their tabs.
enum class AbaOS {
    Cerimonial,
    Detalhamento,
    Componentes,
    Parcelas,
    ItensAuxiliares,
    InforExtras,
    HistoricoDeCobranca,
    ServicosForaAtuacao,
    Documentos,
    SinistroAnexos,
    TrasladoAereo,
    CustosComTerceiros,
};

enum class MenuOS { Solicitacao, Imprimir, Opcoes };

/// What the order editor offers to the subjects that add pages and actions to it; see assuntos.cpp.
class EditorOS {
public:
    ContextoOS contexto;

    /// The page says by `applies` whether the current order has it, and is refreshed whenever it is in view and the
    /// order is read. Several subjects may share a tab, such as "Detalhamento": each one's page then stands under those
    /// added before it, in the order of their lines in assuntos.cpp, and the first one's caption names the tab.
    virtual void addAba(AbaOS aba, const QString& caption, DetailPage* page) = 0;
    /// The handler runs with the list's current order freshly loaded, and not at all when there is none. A menu
    /// without actions has no button.
    virtual QAction* addAcao(MenuOS menu, const QString& caption, Handler handler, const QString& icon = {}) = 0;
    /// A button of the tool bar, whose handler runs like that of an action.
    virtual QToolButton* addBotao(const QString& caption, const QString& icon, Handler handler) = 0;
    /// A panel under the fields of the first page. Unlike them it can be used while the order is only looked at.
    virtual void addPainel(QWidget* panel) = 0;

protected:
    ~EditorOS() = default;
};

/// Adds every subject's pages and actions.
void instalaAssuntos(EditorOS& editor);
