#pragma once

#include "core/uGeral.h"
#include "platform/widgets/widgets.h"

/// Runs several queries in one statement, since each statement is a round trip, and gives their rows in order. Their
/// cells may be keys, texts, flags and numbers, which is what lists hold; a date would come back as its text. A query
/// given twice is sent once, and one that ListasAdiantadas has read is not sent at all.
std::vector<Rows> consultasJuntas(const std::vector<Sql>& consultas);
/// The rows of one such query, as consultasJuntas gives them; alone, it is sent as it is.
Rows consultaDeLista(const Sql& consulta);

/// While it lives, consultasJuntas answers these queries from the one statement that read them all: the lists that the
/// fields of a record fill one by one, when it is shown, are read in a single round trip.
class ListasAdiantadas {
public:
    explicit ListasAdiantadas(std::vector<Sql> consultas);
    ListasAdiantadas(const ListasAdiantadas&) = delete;
    ~ListasAdiantadas();

private:
    friend std::vector<Rows> consultasJuntas(const std::vector<Sql>& consultas);

    std::vector<Sql> consultas;
    std::vector<Rows> lidas;
    const ListasAdiantadas* antes;
};

/// A combo box that knows its query, and runs it again when it is given a key that it lacks.
class ListaDeEscolha : public KeyedCombo {
public:
    ListaDeEscolha(const QString& caption, const QString& column, const char* query, QString firstItem = {})
        : KeyedCombo(caption, column), query(query), firstItem(std::move(firstItem))
    {
    }

    /// For a table whose own first row stands for "not informed".
    ListaDeEscolha* primeiroEhNenhum();
    /// Adds the button that opens the table's registry and selects the row picked there, as if the user had chosen it.
    template <class Cadastro>
    ListaDeEscolha* comCadastro()
    {
        addButton("Localizar/cadastrar", [this] {
            if (Geral.CriaFormSP<Cadastro>())
                escolhe(Geral.Coringa.toInt());
        });
        return this;
    }

    void monta();
    /// Fills every one of the lists from a single statement, since each statement is a round trip.
    static void montaJuntas(const std::vector<ListaDeEscolha*>& listas);
    Value value() const override;
    /// A key that is no longer offered leaves nothing selected.
    void setValue(const Value& key) override;

private:
    void escolhe(int key);

    Sql query;
    QString firstItem;
    bool firstRowIsNone = false;
};
