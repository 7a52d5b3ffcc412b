/*
 * Puts together the list of screens that the catalogue contributes to the program. Each row ties a
 * form class to a menu path, the caption shown there and a number, through the `entry` template.
 * The form headers are included here so that the rest of the program can reach these screens
 * through `catalogueArea` alone. Nothing is opened or queried in this code; it only describes what
 * can be opened.
 */
#include "catalogue/area.h"

#include "catalogue/components/ufrmCadComponente.h"
#include "catalogue/components/ufrmCadDescontoAcordoOS.h"
#include "catalogue/components/ufrmCadDescontoGrupo.h"
#include "catalogue/components/ufrmCadGrupoComponente.h"
#include "catalogue/coverages/ufrmCadCoberturaPlano.h"
#include "catalogue/credits/ufrmCadServicoTipoOS.h"
#include "catalogue/credits/ufrmDefinirCreditos.h"
#include "catalogue/provided/ufrmCadServicoPrestado.h"
#include "catalogue/small/ufrmCadBanco.h"
#include "catalogue/small/ufrmCadFormaPagamento.h"
#include "catalogue/small/ufrmCadFunConvenio.h"
#include "catalogue/small/ufrmCadItemAuxiliar.h"
#include "catalogue/small/ufrmCadStatusOS.h"
#include "catalogue/small/ufrmCadTipoAjudaDeCusto.h"
#include "catalogue/small/ufrmCadTipoFalecido.h"
#include "catalogue/small/ufrmDefinirCausaMorteDpvat.h"
#include "catalogue/small/ufrmListaFiliaisSemPisoCerimonial.h"

// Returns the list by value, built anew at each call, so a caller should keep the result and not
// call again for each lookup.
Area catalogueArea()
{
    // The two paths that several rows share are named once, so that rows meant for one menu cannot
    // drift apart by a typing slip.
    const QString tables = "Cadastros > Tabelas";
    const QString catalogue = "Cadastros > Catálogo";
    // Rows are grouped by path and, within a path, sorted by caption; a new one is best put in its
    // alphabetical place.
    return {{
        entry<TfrmCadCoberturaPlano>(catalogue, "Coberturas dos Serviços", 113052342),
        entry<TfrmCadComponente>(catalogue, "Componentes", 102040900),
        entry<TfrmDefinirCreditos>(catalogue, "Definir valores dos Créditos", 104310000),
        entry<TfrmCadDescontoGrupo>(catalogue, "Desconto Por Grupo", 113052218),
        entry<TfrmCadGrupoComponente>(catalogue, "Grupos de Componentes", 102041000),
        entry<TfrmCadServicoPrestado>(catalogue, "Serviço Prestado", 106290000),
        entry<TfrmCadServicoTipoOS>(catalogue, "Serviços por Tipo de OS", 102040800),
        entry<TfrmCadBanco>(tables, "Bancos", 113052254),
        entry<TfrmCadFunConvenio>(tables, "Convênios", 113052377),
        entry<TfrmDefinirCausaMorteDpvat>(tables, "DPVAT Causa Mortes Permitidas", 113052258),
        entry<TfrmCadFormaPagamento>(tables, "Formas de Pagamento", 102041100),
        entry<TfrmCadItemAuxiliar>(tables, "Itens Auxiliares", 113052060),
        entry<TfrmCadStatusOS>(tables, "Status de OS", 102040600),
        entry<TfrmCadTipoFalecido>(tables, "Tipo de Falecido", 102041200),
        entry<TfrmCadTipoAjudaDeCusto>(tables, "Tipos de de Ajuda de Custo", 113052338),
        entry<TfrmCadDescontoAcordoOS>("Acordos", "Desconto Acordos OS", 113052235),
        entry<TfrmListaFiliaisSemPisoCerimonial>("Cerimonial", "Filiais Sem Valor de Piso", 113052263),
    }};
}
