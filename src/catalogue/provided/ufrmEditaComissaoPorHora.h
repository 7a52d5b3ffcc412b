#pragma once

#include "core/forms/ufrmSimples.h"
#include "core/forms/versoes.h"

/// The bonus of a period of the day: a new row for each ticked weekday, or one row, whose weekday never changes.
class TfrmEditaComissaoPorHora : public TfrmSimples {
public:
    /// `idRegistro` is 0 for new rows.
    TfrmEditaComissaoPorHora(int idServicoPrestado, int idRegistro);

private:
    void FormShow() override;
    void btnOKClick();
    /// 1 is Sunday.
    QList<int> diasMarcados() const;

    int idServicoPrestado, idRegistro;
    /// Of the period altered, read before it: another workstation's change since refuses the write.
    VersoesLidas versao;
    std::vector<CheckBox*> dias{flag("Dom"), flag("Seg"), flag("Ter"), flag("Qua"),
                                flag("Qui"), flag("Sex"), flag("Sáb")};
    QGroupBox* grpDiaSemana = group("Dia da Semana", Table(7, {dias.begin(), dias.end()}));
    HourEdit* edtHoraInicio = hour("Hora Inicio", "hrInicio");
    HourEdit* edtHoraFim = hour("Hora Fim", "hrFim");
};
