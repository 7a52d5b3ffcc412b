/*
 * Declares the component form and the controls its methods share. The type decides which list
 * fills the combo and which key is saved, and the traslado box decides whether the two limits
 * count.
 */
#pragma once

#include "catalogue/components/opcoes.h"
#include "core/Alteracoes.h"
#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// What an order, a budget or a sale carries as a line: a stock item or a service, with the rules for selling it.
class TfrmCadComponente : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadComponente();

private:
    // The values are positions in the captions of rdgTipo, 0 for "Item" and 1 for "Serviço", so
    // both orders must change together.
    enum Tipo { item, servico };

    Item paginaPrincipal();
    void montaBarra();
    void MontaCamposHistorico();

    Sql MontaQry(bool PreencherCampos) const override;
    void registroMostrado() override;
    void MontaComponente();
    void habilitaLimites();

    void ValidaCampos() override;
    Params parametros() const override;
    void SetInsert() override;
    void SetUpdate() override;

    void imprime();
    void duplica();
    void mostraHistorico();

    Alteracoes alteracoes;
    CheckBox* chkSomenteAtivos = flag("Somente Ativos");
    RadioGroup* rdgTipo = radio("Tipo", {}, {"Item", "Serviço"});
    // Has no column name, since its key is sent as @idItem or as @idServico depending on the type.
    KeyedCombo* cmbComponente = named("cmbComponente", choice("Componente"));
    TIntegerEdt* edtQtdDias = integer("Qtd. Dias Restante Para Aviso", "qtdDiasRestanteAviso");
    CaixaDeOpcao* chkItemOs = new CaixaDeOpcao(OpcoesDoComponente::itemOS);
    CheckBox* chkLimitaTraslado = flag("Limita Translado ", "flLimitaTranslado");
    TIntegerEdt* edtDe = integer("Limite De", "nnQtdDe");
    TIntegerEdt* edtAte = integer("Até", "nnQtdAte");
};
