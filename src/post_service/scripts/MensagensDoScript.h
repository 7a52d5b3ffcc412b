#pragma once

#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// The eight slots of a script, each with its question or none.
class MensagensDoScript : public DetailPage {
public:
    /// `idScript` is the registry's current key, read at each use.
    explicit MensagensDoScript(const int& idScript);

    void refresh() override;

private:
    /// Runs the action, and then shows the messages again, as after a commit when one was made.
    Handler mostrandoDepois(void (MensagensDoScript::*acao)());
    void btnAddMensagemClick();
    void btnEditarClick();
    void btnDelMensagemClick();

    const int& idScript;
    Grid* lsvMensagem =
        named("lsvMensagem",
              grid({{"nnSequencia", "Ordem", 50}, {"nmTopico", "Tópico", 120}, {"nmPergunta", "Mensagem", 560}}));
};
