#pragma once

#include "catalogue/credits/creditos.h"
#include "core/forms/ufrmSimples.h"

/// The credits of all plans on all order types. Typing the full credit fills in the reduced ones.
class TfrmDefinirCreditos : public TfrmSimples {
public:
    TfrmDefinirCreditos();

private:
    class Editor;

    struct Celula {
        int linha, coluna;
        std::optional<Decimal> valor;
    };

    void FormShow() override;
    void MontaServicos();
    void MontaTiposOS();
    void MontaValores();
    void btnLocalizarClick();
    void btnDefinirClick();

    void digitou(int linha, int coluna, const QString& texto);
    void saiuDaCelula(int coluna, const QString& texto);
    std::vector<Celula> leCelulas();
    [[noreturn]] void recusa(const Celula& celula);
    void mostraProgresso(int feitas, int total);

    PeriodoDoCredito periodo() const { return PeriodoDoCredito(rdgValores->index()); }
    QString nomeDoTipo(int coluna) const { return tipos[coluna].text("nmTipoOS").trimmed(); }

    /// The lines and the columns of the grid.
    Rows servicos, tipos;
    TextEdit* edtServico = text("Localiza Por Serviços:");
    RadioGroup* rdgValores = radio("Listar valores dos créditos:", {}, {"Valor Antigo", "Valor Atual", "Valor Novo"});
    QTableWidget* stgCreditos = named("stgCreditos", new QTableWidget);
    QProgressBar* pgbProgresso = new QProgressBar;
    QLabel* lblPercentual = label("0%");
};
