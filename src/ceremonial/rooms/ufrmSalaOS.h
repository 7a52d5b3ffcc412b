#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The wake rooms booked for orders. A room may be booked for several orders on one day, and an order may book
/// several rooms: the bookings are days, without hours.
class TfrmSalaOS : public TfrmCad_SP {
public:
    TfrmSalaOS();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void ValidaCampos() override;
    void Foco() override { focusOn(cbbSala); }

    void escolheOS();

    KeyedCombo* cbbSala = choice("Filial - Nº Sala - Descrição da Sala", "idSala");
    LookupEdit* edtOS = named("edtOS", lookup("OS", "idOS", "dsOS", [this] { escolheOS(); }));
    DateEdit* medtData = date("Data do Velório", "dtVelorio");
    DateEdit* edtDtDesocupada = date("Data de Desocupação", "dtDesocupada");
};
