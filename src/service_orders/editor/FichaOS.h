#pragma once

#include "service_orders/editor/PaginaMestre.h"
#include "service_orders/rules/validacao.h"

/// The order's own record as it is typed: the three master pages round their one draft, and the steps that take
/// it to the database.
class FichaOS {
public:
    FichaOS();

    void RetornaDados();
    void mostra(const Record& os, bool incluindo, bool alterando);
    void viraMembro();

    /// Refuses at the first rule that is broken, and takes the user to its field.
    void ValidaCampos();
    /// Sends a newly chosen certificate. This cannot be undone, so it comes last before the writes.
    void enviaCertidao() const;
    /// These write all that belongs to the order, in the caller's transaction. `insere` gives the new key.
    int insere() const;
    void altera(int idOS) const;

    RascunhoOS rascunho;
    PaginaMestre *const principal, *const solicitante, *const obito;

private:
    std::array<PaginaMestre*, 3> paginas() const { return {principal, solicitante, obito}; }
    std::vector<Field*> campos() const;
    Params valoresDigitados() const;
    Params parametros() const;
    [[noreturn]] void recusa(const PendenciaOS& pendencia) const;
    QString camposDasPessoasMudados(const Params& os) const;
    void travaPessoas(const Params& os, bool soAsTrocadas) const;

    /// What the fields of the order's people showed as the order was shown, and whose they were.
    std::map<QString, Value> pessoasMostradas;
    Value idSolicitanteMostrado, idFalecidoMostrado;
};
