/*
 * Builds the menu entries of this area as one value: each entry ties a form class to a menu path,
 * a caption and a number. The forms fall into registers under "Acordos" and "Cadastros" and
 * printed reports under "Impressão". Nothing is kept between calls, so a form is reached from this
 * menu when it has an entry here and its header is included above.
 */
#include "agreements/area.h"

#include "agreements/commissions/ufrmCadGrupoComissao.h"
#include "agreements/commissions/ufrmCadTabelaComissaoAcordoOS.h"
#include "agreements/commissions/ufrmImpAjudaDeCusto.h"
#include "agreements/commissions/ufrmImpComissaoAcordoOS.h"
#include "agreements/commissions/ufrmImpComissaoAtendente.h"
#include "agreements/commissions/ufrmImpComissaoAtendenteDetalhado.h"
#include "agreements/commissions/ufrmImpComissaoVendaComponente.h"
#include "agreements/commissions/ufrmImpServicosPrestados.h"
#include "agreements/debt/ufrmAcordo.h"
#include "agreements/debt/ufrmConfigurarAcordoPAI.h"
#include "agreements/goals/ufrmCadMetaComissaoAdimplencia.h"
#include "agreements/goals/ufrmImpAcompanhamentoMeta.h"
#include "agreements/redemption/ufrmCadResgatePromissoria.h"

Area agreementsArea()
{
    // Eight report entries share this path, with " > " between the menu levels. Keeping it in one
    // place stops a change of wording from splitting them over two menus.
    const QString premios = "Impressão > Financeiro > Ajuda de Custo e/ou Prêmio";
    // The class in the angle brackets decides which form an entry stands for, and the compiler
    // can't tell a wrong pairing of class, caption and number. Executante, Auxiliar,
    // Tanatopraxista and Diárias are four classes from the one header ufrmImpAjudaDeCusto.h.
    return {{
        entry<TfrmConfigurarAcordoPAI>("Acordos", "Acordo de OS", 104230001).onToolBar("document-sign", "Acordo de OS"),
        entry<TfrmAcordo>("Acordos", "Consulta Acordo OS", 104230002).onToolBar("edit-find", "Consulta Acordo OS"),
        entry<TfrmCadResgatePromissoria>("Acordos", "Resgate de Promissórias", 103131000),
        entry<TfrmCadTabelaComissaoAcordoOS>("Acordos", "Tabela de Comissão de Acordo de OS", 104310001),
        entry<TfrmCadGrupoComissao>("Cadastros > Administrativos", "Grupo de Comissão", 106291100),
        entry<TfrmCadMetaComissaoAdimplencia>("Cadastros > Administrativos > Comissão", "Inadimplência", 113052239),
        entry<TfrmImpComissaoAcordoOS>(premios, "Premiação Acordo", 113052086),
        entry<TfrmImpComissaoAtendente>(premios, "Premiação Atendente", 106000000),
        entry<TfrmImpComissaoAtendenteDetalhado>(premios, "Premiação Atendente Detalhado", 113052062),
        entry<TfrmImpComissaoVendaComponente>(premios, "Premiação Venda de Componente ", 113052117),
        entry<TfrmImpComissaoExecutante>(premios, "Executante", 106270000),
        entry<TfrmImpComissaoAuxiliar>(premios, "Auxiliar", 113052073),
        entry<TfrmImpComissaoTanatopraxista>(premios, "Tanatopraxista", 113052074),
        entry<TfrmImpComissaoDiaria>(premios, "Diárias", 113052075),
        entry<TfrmImpServicosPrestados>(premios, "Tabela de Comissionamento", 113052077),
        entry<TfrmImpAcompanhamentoMeta>("Impressão > Acordo de OS", "Acompanhamento de Meta", 113052240),
    }};
}
