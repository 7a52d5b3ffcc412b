#pragma once

#include "claims/exemptions/dispensa.h"
#include "core/forms/ufrmCad.h"

/// The form's current request, and all that its pages share.
struct ContextoDispensa {
    /// Its row of the list; the empty record while a new one is being typed, or when the list is empty.
    Record dispensa;
    TOperacao Op = TOperacao::b;
    /// These two follow what the user chooses.
    int idContrato = 0;
    Record motivo;
    /// An attachment is on its way to the store, or being removed from it.
    bool ArquivoEmProcesso = false;

    /// Another request, or none, is being shown, or the same in another state.
    Signal<> carregada;
    Signal<> mudouContrato, mudouMotivo;

    int idDispensa() const { return dispensa.integer("idDispensa"); }
    bool incluindo() const { return Op == TOperacao::i; }
    bool editando() const { return incluindo() || Op == TOperacao::u; }

    void exigeAnexosEmRepouso() const
    {
        require(!ArquivoEmProcesso, "O sistema está processando arquivos em anexo. Por favor aguarde.");
    }

    /// "Usuário solicitante: MARIA", or nothing when the request names nobody in that column.
    QString usuario(const QString& rotulo, const QString& coluna) const
    {
        return dispensa.isNull(coluna) ? QString() : rotulo + ' ' + dispensa.text(coluna).trimmed();
    }
};
