#pragma once

#include "service_orders/components/EditorDeSubComponentes.h"

/// The parts of one line of an order. Every change goes into the order's history.
class TfrmEditaSubComponente : public EditorDeSubComponentes {
public:
    TfrmEditaSubComponente(int IdOs, int idComponenteOs, int IdComponente, QString nmComponente);

private:
    Rows LeSubComponentes() const override;
    void Trava() override;
    void InsereSubComponente(const Record& parte, int quantidade) override;
    void AlteraSubComponente(const Record& parte, int quantidade) override;
    void ExcluiSubComponente(const Record& parte) override;
    void exigeInsercao() const override;
    void exigeLimpeza(const Rows& partes) const override;
    void Registra(Mudanca mudanca, const QString& nmSubComponente) override;

    const int IdOs, idComponenteOs, IdComponente;
    const QString nmComponente;
    /// As of the last Trava.
    int idStatusOS = 0;
};
