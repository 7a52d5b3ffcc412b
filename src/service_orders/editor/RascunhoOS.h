#pragma once

#include "core/documents/Attachments.h"
#include "platform/db/Rows.h"
#include "platform/values/Signal.h"
#include "service_orders/rules/credito.h"

/// What more than one master page needs to know of the order that is shown or being typed. The rest is in their fields.
struct EstadoDoRascunho {
    bool incluindo = false, alterando = false;
    bool OSAssociado = false, flOSDeMembro = false;
    /// The requester is no firm.
    bool flPessoaFisica = true;
    QDate dtOS;
    int idFilialDestino = 0;

    QString cdContrato;
    int idServicoUnicoOS = 0;
    /// The contract, and the deceased within it. A private order has only the person.
    Beneficiario falecido;
    int idParentescoFalecido = 0;
    /// The deceased of the order as it is stored.
    int idFalecidoGravado = 0;
    /// Its contract as it is stored, or 0.
    int idContratoGravado = 0;

    int idTipoOS = 0;
    Decimal vlCredito;
    /// The credit has been worked out anew in this window, and so is saved; else the stored one stands.
    bool creditoRecalculado = false;
    /// Chosen, and still to be sent.
    std::optional<Attachment> certidao;
};

class RascunhoOS : public EstadoDoRascunho {
public:
    /// Starts again from a row of LeOS, or from none.
    void comeca(const Record& os, bool incluindo, bool alterando);

    /// Takes the credit of a type, which may turn the order into one of half credit.
    void aplicaCreditoDe(int tipo);
    void zeraCredito();

    /// The type or the credit has been decided by a rule.
    Signal<> mudouCredito;
    /// The order has become one for a body member.
    Signal<> virouMembro;
    /// The user must be taken to the contract's number.
    Signal<> faltouContrato;
    /// A person has just been read into the order from the registry, where the user may have saved it.
    Signal<int> tomouPessoa;
};
