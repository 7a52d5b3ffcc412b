/*
 * Builds the menu of the ceremonial area: which forms it offers, under which path and caption, and
 * with which number. Each form is named as a template argument, so nothing is created here by name
 * at run time. The list also carries one alert check, handed over next to the entries.
 */
#include "ceremonial/area.h"

#include "ceremonial/reports/ufrmImpComissaoCerimonial.h"
#include "ceremonial/reports/ufrmImpComissaoCerimonialista.h"
#include "ceremonial/reports/ufrmImpComissaoGestaoCerimonial.h"
#include "ceremonial/reports/ufrmImpCustosCerimonial.h"
#include "ceremonial/reports/ufrmImpOSVendaCerimonial.h"
#include "ceremonial/reports/ufrmImpSalaVelorio.h"
#include "ceremonial/reports/ufrmUsoCerimonial.h"
#include "ceremonial/rooms/ufrmCadSala.h"
#include "ceremonial/rooms/ufrmImpMensagem.h"
#include "ceremonial/rooms/ufrmListaPresenca.h"
#include "ceremonial/rooms/ufrmSalaOS.h"
#include "ceremonial/ufrmCadCerimonial.h"
#include "ceremonial/ufrmCadCerimonialista.h"
#include "ceremonial/ufrmCadComissaoCerimonial.h"
#include "ceremonial/ufrmCadComissaoComponente.h"
#include "ceremonial/ufrmCadGerenteServico.h"
#include "ceremonial/ufrmListaOsCerimoniais.h"

// A new screen needs its header among the includes and an entry in the list. The numbers differ
// from entry to entry, so one copied from a neighbour has to be changed.
Area ceremonialArea()
{
    // Shared by the three award reports, so that they land under the same path; a different
    // spelling in one of them would set it apart from the others.
    const QString premios = "Impressão > Financeiro > Ajuda de Custo e/ou Prêmio";
    // The first list holds the entries. The second pairs a number with VerificaAlertaCerimonial,
    // which is passed on and not called at this point.
    return {
        {
            entry<TfrmCadCerimonial>("Cerimonial", "Cerimonial", 113052103),
            entry<TfrmCadCerimonialista>("Cerimonial", "Cerimonialista", 113052102),
            entry<TfrmCadComissaoComponente>("Cerimonial", "Comissão Componente Cerimonial", 113052104),
            entry<TfrmCadGerenteServico>("Cerimonial", "Regional de Serviço", 113052108),
            entry<TfrmCadComissaoCerimonial>("Cerimonial", "Ajuda de Custo / Prêmio Cerimonial", 113052219),
            entry<TfrmCadSala>("Cerimonial", "Salas", 113052112),
            entry<TfrmSalaOS>("Cerimonial", "Sala / OS", 113052113),
            entry<TfrmImpMensagem>("Cerimonial", "Mensagens para Familiares do Falecido", 113052123),
            entry<TfrmListaPresenca>("Cerimonial", "Relatório da Lista de Presentes", 113052124),
            entry<TfrmImpSalaVelorio>("Cerimonial", "Locações Salas de Velório", 113052221),
            entry<TfrmUsoCerimonial>("Cerimonial", "Uso do Cerimonial", 113052131),
            entry<TfrmImpComissaoCerimonial>(premios, "Premiações Cerimonial", 113052106),
            entry<TfrmImpComissaoCerimonialista>(premios, "Premiação Cerimonialistas", 113052105),
            entry<TfrmImpComissaoGestaoCerimonial>(premios, "Participações no Resultado", 113052220),
            entry<TfrmImpCustosCerimonial>("Impressão > Financeiro", "Relatório de Custos Cerimonial", 113052119),
            entry<TfrmImpOSVendaCerimonial>("Impressão > Cerimonial", "OS e Venda de Serviço Cerimonial", 106294000),
        },
        {{40, VerificaAlertaCerimonial}}};
}
