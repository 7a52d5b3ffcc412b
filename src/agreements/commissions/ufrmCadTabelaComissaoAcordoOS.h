/*
 * Declares the register form whose bands the agreement commission report looks up by days late.
 */
#pragma once

#include "core/forms/ufrmCad_SP.h"

/// What each role earns of a paid agreement instalment, by bands of days late.
class TfrmCadTabelaComissaoAcordoOS : public TfrmCad_SP {
public:
    TfrmCadTabelaComissaoAcordoOS();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void tbsDadosShow() override;
    void ValidaCampos() override;
    void SetInsert() override;
    void SetUpdate() override;
    // Refills the list of active users; tbsDadosShow calls it before the base method.
    void MontaComissionados();
    void explicaSobreposicao(const Value& idComissaoAcordo) const;

    TextEdit* EdtDsDescricao = text("Descrição", "dsComissaoAcordo", 250)->shownTrimmed();
    // Percentages are held as written, 2.5 for 2.5 %, because the report divides by 100.
    TFloatEdt* edtExecutante = number("% Comissão Executante", "vlPercentualExecutante", 2);
    TFloatEdt* edtGerente = number("% Comissão Gerente", "vlPercentualGerente", 2);
    TFloatEdt* edtGeare = number("% Comissão Geare", "vlPercentualGeare", 2);
    // Both ends belong to the band, as the report searches with "between".
    TIntegerEdt* edtDe = integer("De", "qtdDe");
    TIntegerEdt* edtAte = integer("Até", "qtdAte");
    // The report pays this percentage to the superintendent.
    TFloatEdt* edtCustoOperacional = number("% Comissão", "vlCustoOperacional", 2);
    KeyedCombo* CmbComissionado = choice("Comissionado", "idUsuarioComissionado");
};
