#pragma once

// When a contract's monthly fees fall due, and what they come to.

#include "platform/values/Decimal.h"

/// The day in the month of `Data`, or that month's last. Raises for a day below 1.
QDate CorrigirData(int Dia, QDate Data);

/// The first day of a reference "mm/yyyy". Raises when it is no month.
QDate mesDaReferencia(const QString& cdReferencia);

/// What decides when a contract's fees begin.
struct InicioDaCobranca {
    /// Invalid when the contract has none.
    QDateTime dtAdesao;
    int ddVencimento;
    /// It was sold on terms that bill the month of the adhesion too.
    bool cobraMesDaAdesao = false;
    /// The reference of the last paid fee; empty when there is none.
    QString ultimaReferenciaPaga = {};
};

/// The first due date of a run that is asked to start at `dt_Inicial`.
QDate Data_inicial_para_lancamento(const InicioDaCobranca& contrato, const QDateTime& dt_Inicial, bool AposUltimaPaga);

/// One due date a month, from the first to the month of `DataFim`.
QList<QDate> vencimentosMensais(QDate primeiro, int ddVencimento, QDate DataFim);

/// A service with the prices at which it is billed.
struct ServicoCobrado {
    Decimal preco, precoDoAdicional;
    bool flPorDependente = false;
    /// The first and the last month of a temporary fee.
    std::optional<std::pair<QDate, QDate>> vigencia = {};

    bool cobradoEm(QDate vencimento) const;
};

/// Only the living count.
struct QtdDependentes {
    int todos = 0, adicionais = 0;
};

Decimal Valor_de_faturas_a_gerar(const std::vector<ServicoCobrado>& servicos, QtdDependentes dependentes,
                                 QDate VencimentoAGerar);
