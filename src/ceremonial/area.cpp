#include "ceremonial/area.h"

#include "ceremonial/ufrmCadCerimonial.h"
#include "ceremonial/ufrmCadCerimonialista.h"
#include "ceremonial/ufrmCadComissaoComponente.h"
#include "ceremonial/ufrmCadGerenteServico.h"

Area ceremonialArea()
{
    return {{
        entry<TfrmCadCerimonial>("Cerimonial", "Cerimonial", 113052103),
        entry<TfrmCadCerimonialista>("Cerimonial", "Cerimonialista", 113052102),
        entry<TfrmCadComissaoComponente>("Cerimonial", "Comissão Componente Cerimonial", 113052104),
        entry<TfrmCadGerenteServico>("Cerimonial", "Regional de Serviço", 113052108),
    }};
}
