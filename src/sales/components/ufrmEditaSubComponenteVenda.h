#pragma once

#include "service_orders/components/EditorDeSubComponentes.h"

/// The parts delivered with one line of a sale.
class TfrmEditaSubComponenteVenda : public EditorDeSubComponentes {
public:
    /// A row of LeLinhasDaVenda.
    explicit TfrmEditaSubComponenteVenda(Record linha);

private:
    Rows LeSubComponentes() const override;
    void Trava() override;
    void InsereSubComponente(const Record& parte, int quantidade) override;
    void AlteraSubComponente(const Record& parte, int quantidade) override;
    void ExcluiSubComponente(const Record& parte) override;
    void exigeInsercao() const override;

    const Record linha;
};
