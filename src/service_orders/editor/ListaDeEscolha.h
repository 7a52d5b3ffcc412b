#pragma once

#include "core/uGeral.h"
#include "platform/widgets/widgets.h"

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
