#pragma once

#include "platform/values/Signal.h"
#include "service_orders/budget/orcamento.h"

/// The budget form's one current budget, and what its pages share: the stored row and lines, and what the form knows
/// of them beyond that.
class ContextoOrcamento {
public:
    const Record& orcamento() const { return row; }
    int idOrcamento() const { return row.integer("idOrcamento"); }
    const Rows& linhas() const { return lines; }
    TotaisOS totais() const { return totaisDoOrcamento(lines, estado); }

    /// Shows a stored budget, or none with 0. The type and the member's standing of another budget are forgotten.
    void carrega(int key);
    /// A new budget: nothing of the last one stays.
    void limpa();
    /// The budget being typed has been stored under this key, and its state is still what was typed.
    void gravado(int key);
    /// Reads the budget again after a write of its lines, which may have moved its fee credit.
    void recarrega();
    /// The contract that the window holds keeps what was worked out for it. The stored one, picked again before the
    /// deceased is, brings its stored credits back, since its lines raised their part under it; any other contract,
    /// or none, starts without credits.
    void escolheContrato(int idContrato, const QString& cdContrato);

    EstadoDoOrcamento estado;

    /// The row, the lines or the state have changed.
    Signal<> mudou;

private:
    void le(int key);
    /// The state of the stored budget, with what the last pick of its deceased made known.
    EstadoDoOrcamento guardado() const;

    Record row;
    Rows lines;
    /// What the last pick of a deceased made known, and of which budget (0 for a new one).
    struct Sessao {
        int idOrcamento = -1;
        int idTipoOS = 0;
        bool titularFalecido = false, flAssociado = false;
    };
    Sessao sessao;
};
