#pragma once

/// The keys of tbgBanco that have slips.
namespace BancoBoleto {
enum : int {
    Bradesco = 2,
    Itau = 3,
    BancoDoBrasil = 4,
    Santander = 5,
    BradescoCemiterio = 6,
    SantanderCemiterio = 7,
    Grafeno = 9,
    Safra = 13,
    Sofisa = 14,
    C6 = 15,
    ItauQuietela = 17,
    SantanderQuietela = 18,
    Caixa = 19,
    BMP = 26,
    BV = 27,
    QI = 28,
};
}

/// Which invoice a slip collects, from whom, and for which branch.
struct PedidoDeBoleto {
    int idFatura = 0;
    /// The payer's street.
    int idLogradouro = 0;
    bool flPessoaFisica = true;
    QString nmSacado, cdCPFCNPJ, nnEndereco;
    int idFilialEmite = 0;
};

/// How the issue of a slip went. No issuer raises: what to show of `Erro` is up to the caller.
///
/// An issuer works in a transaction of its own, a savepoint inside the caller's. A bank hears only of what is
/// committed, so inside a caller's transaction the online registration, and the box that reports its failure,
/// wait for that commit.
struct [[nodiscard]] Emissao {
    bool emitido = false;
    /// Empty for a bank or an account that has no issuer.
    QString Erro;

    explicit operator bool() const { return emitido; }
};
