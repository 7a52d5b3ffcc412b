#include "service_orders/editor/ListaDeEscolha.h"

ListaDeEscolha* ListaDeEscolha::primeiroEhNenhum()
{
    firstRowIsNone = true;
    return this;
}

void ListaDeEscolha::monta()
{
    fill(db.query(query), firstItem);
}

namespace {

/// A cell as the statement below hands it over: its JSON type and its text.
Value valorDe(const QString& tipo, const QString& texto)
{
    if (tipo == "boolean")
        return texto == "true";
    if (tipo == "number") {
        bool inteiro = false;
        const qlonglong numero = texto.toLongLong(&inteiro);
        return inteiro ? Value(numero) : Value(Decimal::parse(texto.toStdString()).value());
    }
    if (tipo == "null")
        return {};
    return texto;
}

} // namespace

void ListaDeEscolha::montaJuntas(const std::vector<ListaDeEscolha*>& listas)
{
    if (listas.empty())
        return;
    // Each list's rows become one row a cell, in the order of its columns, so that lists of any shape share the
    // statement and come back as they would from their own: keys, texts and flags, which is what lists hold.
    Sql juntas("select lista, linha, coluna, nome, tipo, valor from (");
    for (size_t lista = 0; lista < listas.size(); ++lista)
        juntas.addIf(lista > 0, "union all")
            .add(R"(select ?::int as lista, R.linha, E.ordinality as coluna, E.key as nome,
                           json_typeof(E.value) as tipo, E.value #>> '{}' as valor
                    from (select to_json(q) as linha_json, row_number() over () as linha from (?) q) R,
                         json_each(R.linha_json) with ordinality E)",
                 int(lista), listas[lista]->query);
    juntas.add(") L order by lista, linha, coluna");

    std::vector<QStringList> colunas(listas.size());
    std::vector<std::vector<std::vector<Value>>> linhas(listas.size());
    for (const Record& celula : db.query(juntas)) {
        const auto lista = size_t(celula.integer("lista"));
        const int linha = celula.integer("linha");
        if (linha == 1 && celula.integer("coluna") > colunas[lista].size())
            colunas[lista] << celula.text("nome");
        if (int(linhas[lista].size()) < linha)
            linhas[lista].emplace_back();
        linhas[lista].back().push_back(valorDe(celula.text("tipo"), celula.text("valor")));
    }
    for (size_t lista = 0; lista < listas.size(); ++lista) {
        Rows rows(colunas[lista]);
        for (std::vector<Value>& linha : linhas[lista])
            rows.append(std::move(linha));
        listas[lista]->fill(rows, listas[lista]->firstItem);
    }
}

Value ListaDeEscolha::value() const
{
    return firstRowIsNone && currentIndex() == 0 ? Null : KeyedCombo::value();
}

void ListaDeEscolha::setValue(const Value& key)
{
    if (selectKey(key.integer()) || key.integer() < 1)
        return;
    monta();
    setCurrentIndex(findData(key.integer()));
}

void ListaDeEscolha::escolhe(int key)
{
    monta();
    setCurrentIndex(findData(key));
    emit activated(currentIndex());
}
