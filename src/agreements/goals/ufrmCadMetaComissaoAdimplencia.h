/*
 * Holds the state of the goal screen: the debt total and the widgets, most of which are created by
 * member initialisers before the constructor's body places them on pages. The overrides answer the
 * steps of the base form, while the private handlers are run by page changes, buttons and double
 * clicks.
 */
#pragma once

#include "agreements/goals/metas.h"
#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// The collection goals of each month on the order debt in default: generated once, set as a percentage or a value,
/// split by band, regional and branch, and corrected by hand.
class TfrmCadMetaComissaoAdimplencia : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadMetaComissaoAdimplencia();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void Operacao(TOperacao op) override;
    void Limpa() override;
    void SetFields() override;
    void tbtIncluiClick() override;
    void tbtGravaClick() override;

    // Fills the band list and, with it, vlTotal. It has to run before tsMetaShow and the two
    // calculations, which read that total.
    void MontaIntervalos();
    void tsMetaShow();
    void MontaRegionais();
    void tsFiliaisShow();
    void btnCalculoVLPRClick();
    void edtCalculoPRVLClick();
    // Common end of both calculations, reached once the value is known to be above 0 and no
    // greater than the debt.
    void gravaMeta(Decimal percentual, Decimal valor);
    void lvPeriodoRegionaisDblClick();
    void lsvPeriodoFiliaisDblClick();
    // Uses no state of the form, so the initialisers of the grids below can call it while the form
    // is still being built.
    static std::vector<GridColumn> colunasDeMetas(const QString& primeira);

    /// The debt of the current competence.
    Decimal vlTotal;

    MonthEdit* edtCompetencia = month("Competência", "dtCompetencia");
    CheckList* clbRegionais = checkList("Regionais", "Marcar / Desmarcar Todos");
    Grid* lsv = named("lsv", grid({{"Inicio", "Dt. Inicio", 90, Format::date},
                                   {"Final", "Dt. Final", 90, Format::date},
                                   {"Periodo", "Período", 100},
                                   {"qtdOS", "Qtd. OS", 70},
                                   {"TotalVencido", "Valor Total", 110, Format::money}}));

    // This field and the two after it name no column; tsMetaShow sets their values.
    DisplayField* edtTotal = shown("Inadimplência", {}, Format::money);
    TFloatEdt* edtMetaPR = number("Meta (%)", {}, 2);
    TFloatEdt* edtMetaVl = money("Meta (R$)");
    // Indexed by band. The pointers are set by the constructor's loop and must not be read before
    // it.
    std::array<DisplayField*, qtdFaixas> edtFaixas;
    Grid* lvPeriodoRegionais =
        named("lvPeriodoRegionais", hinted("Duplo Clique na Regional pra Alterar os Dados da Mesma.",
                                           grid(colunasDeMetas("Regional"))->keyedBy("idCompetenciaRegional")));
    QLabel* lblTotalRegional = boldLabel("Total Regionais: R$ 0,00");
    Grid* lsvPeriodoFiliais =
        named("lsvPeriodoFiliais", hinted("Duplo Clique na Filial pra Alterar os Dados da Mesma.",
                                          grid(colunasDeMetas("Filial"))->keyedBy("idCompetenciaFilial")));
};
