#pragma once

// The keys that the follow-up gives a meaning to.

namespace StatusPosOS {
enum : int {
    /// The order has no call yet, or its call has no status.
    Nenhum = 0,
    Concluido = 1,
    Pendente = 2,
    NaoAtende = 3,
    TelefoneInvalido = 4,
    CaixaPostal = 5,
    Rejeitado = 6,
    ConcluidoSemQuestionario = 7,
    Reagendado = 8,
};
}

namespace TopicoScript {
enum : int { Apresentacao = 14, Dialogo = 15, Questionario = 16, Despedida = 17 };
}

inline constexpr int idTipoScriptPosServico = 1;

inline constexpr int idTipoAssuntoSemReclamacao = 9;
inline constexpr int idTipoInclusaoElogio = 1;
inline constexpr int idTipoInclusaoReclamacao = 2;
