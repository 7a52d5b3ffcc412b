#include "ceremonial/area.h"

#include "ceremonial/reports/ufrmImpSalaVelorio.h"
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

Area ceremonialArea()
{
    return {{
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
            },
            {{40, VerificaAlertaCerimonial}}};
}
