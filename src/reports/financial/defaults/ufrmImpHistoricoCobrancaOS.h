#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The collection notes that users wrote on orders in a period, with the requester's address and phones.
class TfrmImpHistoricoCobrancaOS : public TfrmRelatorio {
public:
    TfrmImpHistoricoCobrancaOS();

private:
    void FormShow() override;
    void Valida() override;
    Report MontaRelatorio() const;

    ComboFilter* cbbFilialAdm =
        comboFilter("Filial Administrativa", "-- SEM FILTRO POR FILIAL ADMINISTRATIVA --", listaFiliaisAdm());
    ComboFilter* CmbFilialRecebedora = comboFilter("Filial Recebedora", "-- SEM FILTRO POR FILIAL --", listaFiliais());
    ComboFilter* CmbUsuario;
    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia", Preset::freshToday);
};
