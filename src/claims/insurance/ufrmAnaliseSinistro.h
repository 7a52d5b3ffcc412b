/*
 * Declares the analyst's window, whose state is the filter last applied and the claim being
 * attended. Most controls are created here by their initialisers, while those that need queries or
 * a layout are built in the constructor.
 */
#pragma once

#include "core/forms/ufrmSimples.h"
#include "reports/frame/listas.h"

/// The analyst's list of claims, where each step with the insurer is recorded.
class TfrmAnaliseSinistro : public TfrmSimples {
public:
    TfrmAnaliseSinistro();

private:
    void FormShow() override;
    void btnAtualizarClick();
    void MontaLista();
    // Raises when no claim is being attended and no row is selected, so callers may use the result
    // unchecked.
    Record exigeSelecionada() const;
    // Switches the whole window between browsing and attending; opening needs a selected row, as
    // it copies the current one.
    void ExibeAtendimento(bool exibir);
    void btnAtendimentoClick();
    void btnGravarClick();
    void btnAnexosClick();

    /// As of the last "Atualizar".
    Sql filtroDaLista;
    /// The claim whose panel is open; empty while none is.
    Record emAtendimento;

    ComboFilter* cbbStatus;
    ComboFilter* cbbRegional;
    ComboFilter* cbbFilial;
    // Starts without dates, and either end may stay open.
    PeriodFilter* periodo =
        periodFilter("Data Inicial da O.S.", "Data Final da O.S.", Preset::none)->optionalStart()->optionalEnd();
    TIntegerEdt* edtCodOs = integer("Código O.S.");
    TextEdit* edtNome = text("Nome do Falecido(a)");
    QWidget* pnlFiltros;
    Grid* lvAnalise = grid({{"dtAtualizado", "Solicitação", 95, Format::date},
                            {"cdOS", "O.S.", 55},
                            {"nmFalecido", "Falecido(a)", 250},
                            {"dtOS", "Data O.S.", 80, Format::date},
                            {"dtFalecimento", "Falecimento", 80, Format::date},
                            {"dsDescricao", "Descrição", 380}})
                          ->keyedBy("idAnaliseSinistro")
                          ->lines(11);
    // Its icon is left empty because ExibeAtendimento sets it together with the caption.
    QPushButton* btnAtendimento = button("Atendimento", {}, [this] { btnAtendimentoClick(); });
    QWidget* pnlAtendimento;
    QLabel* lblOS = heading();
    RadioGroup* rgOpcoes = radio("Opções de Atendimento", {},
                                 {"Com Pendência", "Na Seguradora", "Cartão Enviado", "Seguro Pago", "Encerrado"});
    MemoEdit* edtObs = memo("Observação", {}, 300, 3);
};
