#pragma once

#include "platform/values/Value.h"

/// A note of praise or complaint on an order, whichever window takes it down.
struct InformacaoExtra {
    int idOS = 0;
    int idTipoInclusao = 0;
    int idTipoAssunto = 0;
    QString nmCliente;
    QString dsInformacao;
    /// Null when the family gave none.
    Value vlNota;
    /// The author.
    int idUsuario = 0;
    /// The branch that the note concerns.
    Value idFilial;
};

/// Dated now. A refusal raises with the message.
void InsereInforExtra(const InformacaoExtra& nota, const QString& seRecusada = "Tentativa de inserir falhou!");
/// A changed note is dated anew.
void AlteraInforExtra(int idInforExtra, const InformacaoExtra& nota);
