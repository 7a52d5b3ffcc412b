#pragma once

#include "platform/values/Signal.h"
#include "sales/venda.h"

/// The editor's one current sale, and all that its pages share.
class ContextoVenda {
public:
    /// The row of LeVenda; the empty record while a new sale is being typed, or when the list is empty.
    const Record& venda() const { return row; }
    int idVenda() const { return row.integer("idVenda"); }

    /// 0 for none.
    void carrega(int key);
    /// Runs a write and then shows the sale as it is stored, after a refusal too: another workstation's write may
    /// be its cause. Once the write has committed, what fails after it is told as such. True when the write came to
    /// its end.
    bool grava(const std::function<void()>& escrita, const QString& prefixoDoErro = "ACONTECEU UM ERRO: \r");

    /// Another sale, or none, has become the current one.
    Signal<> trocada;
    /// The sale has been read again after a write.
    Signal<> recarregada;
    /// Its instalments have been generated.
    Signal<> faturada;

private:
    Record row;
};
