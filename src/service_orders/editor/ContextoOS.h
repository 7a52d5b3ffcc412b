#pragma once

#include "core/forms/ufrmCad.h"
#include "service_orders/ordem.h"

/// The editor's one current order, and all that its pages share. A write goes
///
///     Transaction transaction(db);
///     const Record os = contexto.trava();
///     ...
///     contexto.InsereHistoricoOS("...");
///     transaction.commit();
///     contexto.recarrega();
class ContextoOS {
public:
    /// The row of LeOS; the empty record while a new order is being typed, or when the list is empty.
    const Record& os() const { return row; }
    int idOS() const { return row.integer("idOS"); }
    int cdOS() const { return row.integer("cdOS"); }
    int idStatusOS() const { return row.integer("idStatusOS"); }
    TotaisOS totais() const { return totaisDe(row); }

    TOperacao Op() const { return op; }
    bool incluindo() const { return op == TOperacao::i; }
    bool editando() const { return incluindo() || op == TOperacao::u; }

    Record trava() const { return TravaOS(idOS()); }
    void InsereHistoricoOS(const QString& Descricao) const { ::InsereHistoricoOS(idOS(), Descricao); }

    /// Reads the order again after a write. The master pages and the detail page in view then show it anew.
    void recarrega();

    /// Another order, or none, has become the current one. Comes before `carregada`.
    Signal<> trocada;
    /// The row has been read, for the first time or again.
    Signal<> carregada;
    Signal<> mudouOperacao;
    Signal<> mudaramTotais;
    /// A save has been committed and the order read again; the argument says whether it is a new one.
    Signal<bool> gravada;

private:
    friend class TfrmCadOS;

    /// 0 for none.
    void carrega(int key);

    Record row;
    TOperacao op = TOperacao::b;
    Signal<> recarregada;
};
