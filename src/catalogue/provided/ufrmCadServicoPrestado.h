#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// The work that the staff do for an order or a sale, and its bonus: fixed, by distance, or by weekday and hour.
class TfrmCadServicoPrestado : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadServicoPrestado();

private:
    Item paginaPrincipal();
    Sql MontaQry(bool PreencherCampos) const override;
    void registroMostrado() override;
    void aplicaTipoDePremiacao();

    CheckBox* chbComissaoPorFaixas = flag("Comissão calculada por Faixas de Km", "flComissaoPorFaixas");
    CheckBox* chkPorHora = flag("Comissão Calculada Por Dia / Hora", "flComissaoPorHora");
    QWidget* pnlPremiacaoFixa;
};
