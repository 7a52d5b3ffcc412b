#pragma once

#include "core/forms/ufrmImpPAI.h"
#include "core/relatorios.h"
#include "reports/frame/listas.h"

/// The analysis requests on orders served out of the firm's area, with where the body is and how each stands, and a
/// sheet of them with the orders of each branch by month and the share of each state.
class TfrmImpOSForaDeAtuacao : public TfrmImpPAI {
public:
    TfrmImpOSForaDeAtuacao();

private:
    void FormShow() override;
    void btnVisualizarClick() override;
    void btnExportarParaExcelClick();
    /// In no order; the list and the summaries of the sheet are made from it.
    Sql MontaQry() const;
    Workbook planilha(const Rows& meses, const Rows& resumo, const Rows& estados) const;

    ComboFilter* cmbRegional = comboFilter("Regional", "-- TODAS AS REGIONAIS", listaRegionais());
    ComboFilter* cmbFilialAdministrativa =
        comboFilter("Filial Administrativa", "-- TODAS AS FILIAIS ADMINISTRATIVAS --", listaFiliaisAdm());
    CheckFilter* clbFilial = checkFilter("Filial", listaFiliais(), "Marcar todas");
    ComboFilter* cmbFiliaiUsuario = comboFilter("Filial do Usuário", "-- TODAS AS FILIAIS --", listaFiliais());
    PeriodFilter* solicitacao = periodFilter("Dt. Solicitação De", "Até", Preset::none);
    PeriodFilter* atendimento = periodFilter("Dt. Atendimento De", "Até", Preset::none);
    TIntegerEdt* edtCdContrato = integer("Contrato");
    TIntegerEdt* edtCdOS = integer("Nº da OS");
    Grid* lsvSolicitacoes = grid();

    /// The query of the rows in the list.
    Sql listada;
};
