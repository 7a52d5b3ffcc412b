#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// The delivery of a ceremonial component of an order or a sale: its costs and its ceremonialists.
class TfrmCadCerimonial : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadCerimonial();

private:
    enum Tipo { OS, Venda };

    Sql MontaQry(bool PreencherCampos) const override;
    void Limpa() override;
    void SetFields() override;
    void Foco() override { focusOn(EdtNumero); }
    void ValidaCampos() override;
    void SetInsert() override;
    void SetUpdate() override;
    void tbtGravaClick() override;
    void tbtCancelaClick() override;

    void rgTipoClick();
    void escolheOrigem();
    void MontaOS(int idOS);
    void MontaVenda(int idVenda);
    void MontaComponente();
    void cmbComponenteChosen();
    void exigeSemCerimonialistas() const;
    void travaOrigem(bool travada);
    void incluiEContinua();
    Value chaveSe(Tipo tipo) const { return rgTipo->index() == tipo ? EdtNumero->value() : Null; }

    int idFilial = 0;
    /// The last of those saved since "Inclui" for one order or sale, which the list does not show yet.
    int idIncluido = 0;

    RadioGroup* rgTipo = radio("Tipo", {}, {"OS", "Venda"})->onChosen([this] { rgTipoClick(); });
    LookupEdit* EdtNumero = named("EdtNumero", lookup("Número da OS", {}, {}, [this] { escolheOrigem(); }));
    DateEdit* edtDt = unsaved(date("Data do Cerimonial", "dtCerimonial"));
    DisplayField* lblNmFilialVenda = shown("Venda realizada em:", "nmFilial");
    KeyedCombo* cmbComponente = choice("Componente", "idComponente")->onChosen([this] { cmbComponenteChosen(); });
    QGroupBox* custos =
        group("Custos do Cerimonial",
              Row{money("Gráfica", "vlGrafica"), money("Rosalve", "vlRosalve"), money("Adornos", "vlAdornos"),
                  money("Desl. do Celebrante", "vlDeslocamentoPadre"), money("Outros Custos", "vlOutrosCustos")});
};
