#pragma once

#include "service_orders/editor/ListaDeEscolha.h"
#include "service_orders/editor/RascunhoOS.h"

/// One of the three pages that hold the order's own fields.
class PaginaMestre : public QWidget {
public:
    /// Shows a row of LeOS, or none. The draft has been started from the same row.
    void mostra(const Record& os);
    /// The lists that showing the row fills, to be read ahead with those of the other pages: those of its addresses,
    /// and any that the page adds.
    virtual std::vector<Sql> listasDe(const Record& os) const;

    /// The fields that make up the order: not those of a sheet that does not apply to it.
    std::vector<Field*> campos() const;
    /// Adds what the page knows of the order beyond its fields.
    virtual void completa(Params& /*valores*/) const {}
    /// The last chance to take in what is still being typed.
    virtual void antesDeGravar() {}

protected:
    explicit PaginaMestre(RascunhoOS& rascunho) : rascunho(rascunho) {}

    /// The fields whose column is in the row have their values, and the others are blank.
    virtual void carregou(const Record& os) = 0;
    virtual const QWidget* folhaSemUso() const { return nullptr; }

    RascunhoOS& rascunho;
};

/// A text that is shown and stored without its surrounding blanks, and is null when empty.
TextEdit* textoDaOS(const QString& caption, const QString& column, int maxLength);
/// The person's row of vwPessoa, with `documento`, the formatted CPF or CNPJ; the empty record for key 0.
Record pessoaDaOS(int idPessoa);
/// While it lives, pessoaDaOS gives the rows of these people as one statement read them all.
class PessoasDaOS {
public:
    explicit PessoasDaOS(const QList<int>& keys);
    PessoasDaOS(const PessoasDaOS&) = delete;
    ~PessoasDaOS();

private:
    friend Record pessoaDaOS(int idPessoa);

    QHash<int, Record> lidas;
    const PessoasDaOS* antes;
};
/// Refuses a person whose death is on record.
void recusaFalecida(const Record& pessoa);

/// The same row of whoever is picked in the registry; nothing when it is closed without a choice.
template <class Cadastro>
Record escolhePessoa(const LookupEdit* atual)
{
    return pessoaDaOS(Cadastro().EscolheAPartirDe(atual->key()).integer("idPessoa"));
}
