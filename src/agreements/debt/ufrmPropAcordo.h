/*
 * Displays a single agreement, fixed at construction, and reads its data each time the window is
 * shown.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

/// One agreement and its instalments, only to look at.
class TfrmPropAcordo : public TfrmSimples {
public:
    explicit TfrmPropAcordo(int idAcordo);

private:
    void FormShow() override;
    void MontaQry();
    void MontaFaturas();

    int idAcordo;
    // The field names must match the aliases in MontaFaturas, where dtVencimento is the agreed
    // date and dtVencimentoOriginal that of the invoice.
    Grid* LsvFaturas = grid({{"cdReferencia", "Referência", 70},
                             {"dtVencimento", "Vencimento", 85, Format::date},
                             {"vlFaturaAcordo", "Valor Acordo", 85, Format::money},
                             {"dtVencimentoOriginal", "Vencimento Original", 85, Format::date},
                             {"vlFatura", "Valor Original", 85, Format::money},
                             {"dtPago", "Data Pagamento", 85, Format::date},
                             {"vlPago", "Valor Pago", 85, Format::money},
                             {"dsJustificativa", "Justificativa", 160}});
};
