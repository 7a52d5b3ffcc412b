/*
 * Adds the three note views to the order editor, all of them sharing the editor's context and so
 * the same order.
 */
#include "service_orders/notes/notas.h"

#include "service_orders/notes/PaginaInforExtras.h"
#include "service_orders/notes/observacoes.h"

void instalaNotas(EditorOS& editor)
{
    editor.addPainel(new PainelObservacoes(editor.contexto));
    editor.addAba(AbaOS::Detalhamento, "Detalhamento", new PainelObsDetalhamento(editor.contexto));
    editor.addAba(AbaOS::InforExtras, "Infor. Extras", new PaginaInforExtras(editor.contexto));
}
