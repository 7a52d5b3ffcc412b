#pragma once

// The stored agreement.

#include "billing/instalments/parcelas.h"
#include "core/uGeral.h"

/// What an order still owes.
struct DividaDaOS {
    /// The row of LeOS, and the unpaid rows of Parcelamento.
    Record os;
    Rows faturas;

    static DividaDaOS le(int idOS);

    int idOS() const { return os.integer("idOS"); }
    bool associado() const { return os.integer("idContrato") > 0; }
    Decimal vlTotalAberto() const { return faturas.sum("vlFatura"); }
    /// The order is in default, or was registered by the branch whose orders may always be renegotiated.
    bool qualificada(QDate hoje) const;
    LimitesDeBoleto limitesDeBoleto() const;
};

struct NovoAcordo {
    QDate dtAcordo;
    QString dsAcordo, dsObservacao;
    Decimal vlDesconto;
    int idFuncionarioExecutante, idUsuarioGerente;
    std::vector<TParcela> parcelas;
};

struct AcordoGravado {
    int idAcordo;
    /// The invoices that are to get a slip.
    QList<int> porBoleto;
};

/// Puts the agreement in the place of the debt and cancels the old slips, in one transaction. Refuses when the debt is
/// no longer the one that was negotiated.
[[nodiscard]] AcordoGravado GravaAcordo(const DividaDaOS& negociada, const NovoAcordo& acordo);

void ExigeAcordoExcluivel(int idAcordo);
/// Brings the replaced invoices back and cancels the agreement's slips, in one transaction.
void ExcluiAcordo(int idOS, int idAcordo);
