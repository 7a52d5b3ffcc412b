// The one place where the order editor learns of its detail pages and actions. Each subject has one line here, which
// calls a function of its own files. The tabs follow AbaOS; the entries of a menu, and the parts of a shared tab,
// follow these lines. A page that offers others a place is handed to them here.

#include "service_orders/ceremonial/PaginaCerimonial.h"
#include "service_orders/collection/cobranca.h"
#include "service_orders/components/PaginaComponentes.h"
#include "service_orders/components/ufrmConfiguraComissionamento.h"
#include "service_orders/costs/PaginaCustos.h"
#include "service_orders/costs/PaginaItensAuxiliares.h"
#include "service_orders/documents/documentos.h"
#include "service_orders/documents/sinistro.h"
#include "service_orders/documents/traslado.h"
#include "service_orders/editor/EditorOS.h"
#include "service_orders/family/familia.h"
#include "service_orders/instalments/parcelas.h"
#include "service_orders/notes/notas.h"
#include "service_orders/outside/foraAtuacao.h"
#include "service_orders/printing/impressao.h"
#include "service_orders/provided/PaginaServicosPrestados.h"
#include "service_orders/requester/requerente.h"
#include "service_orders/requests/solicitacoes.h"
#include "service_orders/status/status.h"

void instalaAssuntos(EditorOS& editor)
{
    PaginaComponentes& componentes = instalaComponentes(editor);
    instalaImpressao(editor, componentes);
    instalaStatusEHistorico(editor);
    instalaParcelas(editor);
    instalaServicosPrestados(editor);
    instalaAjudaDeCusto(editor, componentes);
    instalaItensAuxiliares(editor);
    instalaDocumentos(editor);
    instalaNotas(editor);
    instalaCerimonial(editor);
    instalaSolicitacoes(editor);
    instalaCustosComTerceiros(editor);
    instalaFamilia(editor);
    instalaEtiquetasDoVelorio(editor);
    instalaSolicitante(editor);
    instalaCobranca(editor);
    instalaSinistro(editor);
    instalaForaAtuacao(editor);
    instalaTrasladoAereo(editor);
}
