#pragma once

// The checks of a motive: commands that the audit keeps in the database, each compared with an expected value.

#include "core/uGeral.h"

/// Compares as numbers when neither value holds anything but digits, "," and ".", and raises if one is then no number.
bool ComparaValores(const QString& encontrado, const QString& operador, const QString& esperado);

/// Whom a check is about.
struct AlvoDasVariaveis {
    /// 0 while the request is being typed.
    int idDispensa;
    int idContrato;
    int idMotivo;
    int idUsuario;
    /// What a manager answered; nothing while none has.
    std::optional<bool> autorizacaoEspecial = {};
};

/// The command with its values. They go by position, not by name: the first parameter is the contract, unless the
/// first of :idPessoa, :idContrato2, :idDispensa and :idMotivo that the command mentions says otherwise.
Sql ComandoDaVariavel(const QString& dsComando, const AlvoDasVariaveis& alvo);

/// A manager who can give a special authorisation.
struct AlcadaEspecial {
    int idVariavel;
    int direito;
    const char* titulo;
};

struct VariavelAvaliada {
    enum Veredito { Aprovada, Reprovada, AprovacaoManual, AutorizacaoEspecial };

    int idVariavelMotivo;
    QString nmVariavel, encontrado, operador, esperado;
    Veredito veredito;
    /// The variable's key when it takes a special authorisation, else 0.
    int idVariavelEspecial = 0;
};

/// The checks of one request. An approval by hand lives only here, until the execution stores it.
class AvaliacaoDaDispensa {
public:
    /// Reads the stored checks of an executed request, or else runs the commands. When one fails it raises, and
    /// the evaluation stays unfinished with the checks that came before.
    void MontaVariaveis(const AlvoDasVariaveis& alvo);
    /// Refuses a check that is not waiting for it.
    void aprovaManualmente(int idVariavelMotivo);
    /// Inside the execution's transaction.
    void GravaVariaveisDispensa(int idDispensa) const;

    const std::vector<VariavelAvaliada>& variaveis() const { return itens; }
    bool concluida() const { return terminou; }
    bool temPendente() const;
    bool dependeDeAutorizacao() const;
    /// The idVariavelMotivo of each failed check.
    QStringList idsNegados() const;
    /// The highest manager that a check asks for, whose answer stands for all of them.
    std::optional<AlcadaEspecial> alcada() const;

private:
    std::vector<VariavelAvaliada> itens;
    bool terminou = false, jaGravada = false;
};
