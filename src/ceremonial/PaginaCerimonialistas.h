#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// Who took part in a ceremonial, and what each one earns.
class PaginaCerimonialistas : public DetailPage {
public:
    explicit PaginaCerimonialistas(const TfrmCad_SP& cadastro);

    void refresh() override;

private:
    void escolhe();
    void MontaDetalhes(int idComponente, int idCerimonialista);
    void mostraComissao();
    void btnAdicionarClick();
    void btnExcluirClick();

    const TfrmCad_SP& cadastro;
    /// The chosen ceremonialist, with the commission of their function for the ceremonial's component.
    Record escolhido;

    LookupEdit* EdtPessoa = lookup("Nome: ", {}, {}, [this] { escolhe(); });
    TFloatEdt* vlComissao = money("Comissão:")->limitedAs("vlComissao");
    CheckBox* chkNaoComissionado = flag("Cerimonialista Não Comissionado")->onClicked([this] { mostraComissao(); });
    Grid* lsvCerimonialistas = grid({{"nmPessoa", "Nome", 250},
                                     {"nmTipoFuncao", "Função", 200},
                                     {"vlComissao", "Comissão", 100, Format::money},
                                     {"flComissionado", "Comissionado", 80, Format::yesNo}});
};
