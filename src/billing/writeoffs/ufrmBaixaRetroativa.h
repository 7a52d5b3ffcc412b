/*
 * Declares the form for late write-offs, whose fields are built by their initialisers before the
 * constructor arranges them.
 */
#pragma once

#include "core/forms/ufrmSimples.h"

/// Records payments that were received earlier, on their own date and in the name of whoever took them.
class TfrmBaixaRetroativa : public TfrmSimples {
public:
    TfrmBaixaRetroativa();

private:
    void FormShow() override;
    // Index 1 is "VENDA" in the list given to cmbTipo, so changing the order of that list would
    // make Localiza search the wrong table.
    bool deVenda() const { return cmbTipo->currentIndex() == 1; }
    void cmbTipoChange();
    void Localiza();
    void btnBaixarClick();
    void baixaComDocumentos();
    void baixaUmaAUma();
    void baixa(const Record& fatura);

    KeyedCombo* cmbTipo = options("Tipo a ser Baixo:", {}, {"OS", "VENDA"});
    // Holds the code of a sale too when that type is chosen; cmbTipoChange changes only the
    // caption.
    TIntegerEdt* EdtCdOs = named("EdtCdOs", integer("Código da OS:"));
    DisplayField* LblAssociado = named("LblAssociado", shown("Solicitante da OS:"));
    KeyedCombo* CmbUsuario = choice("Selecione o usuário para registrar a Baixa:");
    Grid* LsvFaturas = grid({{"cdReferencia", "Referência", 100},
                             {"vlFatura", "Valor", 120, Format::money},
                             {"dtVencimento", "Vencimento", 100, Format::date}});
    DateEdit* EdtDtBaixa = date("Data de Baixa:");
    CheckBox* chkDocumentos = flag("Registrar Documentos");
    QPushButton* btnBaixar = button("&Baixar", "dialog-ok-apply", [this] { btnBaixarClick(); });
};
