#pragma once

#include "core/forms/ufrmCad_SP.h"

/// The order types, which decide how much of the plan's credit a family gets, and the companies that use each.
class TfrmCadTipoOS : public TfrmCad_SP {
public:
    /// Anyone may look a type up; changing one takes this right.
    static constexpr int direitoDeEditar = 102040750;

    TfrmCadTipoOS();

private:
    /// The days of membership for which the type applies. Blank, it is never chosen by days.
    struct Faixa {
        Faixa(const char* firstColumn, const char* lastColumn);
        void valida() const;

        TextEdit *de, *ate;
    };

    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void Limpa() override;
    void SetFields() override;
    void ValidaCampos() override;
    Params parametros() const override;
    void SetInsert() override;
    void SetUpdate() override;
    void gravaEmpresas();
    void exigeMarcaDasOS();

    TextEdit* edtNome = text("Tipo de OS", "nmTipoOS", 100)->nullWhenBlank();
    TFloatEdt* edtTaxa = unsaved(number("Taxa (%)", "prcTaxaPercentual", 2));
    CheckBox* chkAssociado = flag("Associado", "flAssociado");
    Faixa carencia{"qtDiasCarenciaDe", "qtDiasCarenciaAte"};
    Faixa carencia180{"qtDiasCarencia180De", "qtDiasCarencia180Ate"};
    CheckList* lstEmpresas = checkList("Empresas que usam este tipo", "Marcar todas");
    /// The companies that the record showed ticked, as they were stored.
    QList<int> empresasMostradas;
};
