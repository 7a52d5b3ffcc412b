#pragma once

#include "core/forms/ufrmSimples.h"

/// The ceremonials of the user's branch that are about to happen, shown once after login.
class TfrmListaOsCerimoniais : public TfrmSimples {
public:
    explicit TfrmListaOsCerimoniais(const Rows& lista);

private:
    Grid* lsvLista = named("lsvLista", grid({{"cdOS", "OS", 60},
                                             {"nmPessoa", "Falecido", 240},
                                             {"nmComponente", "Cerimonial", 220},
                                             {"dtFalecimento", "Falecimento", 90},
                                             {"dtCerimonial", "Cerimônia", 90},
                                             {"QtdDias", "Qtd. Dias", 70}})
                                           ->lines(10));
};

/// The ceremonials of this branch that fall due soon, soonest first.
Rows cerimoniaisProximos(int idFilial);

/// At the first activation after login, and only when there is something to tell.
void VerificaAlertaCerimonial();
