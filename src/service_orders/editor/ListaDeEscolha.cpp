/*
 * Reads the rows of choice lists in as few statements as it can, and reads a list again when it is
 * given a key it lacks. Every read goes through consultasJuntas, which looks for an answer in the
 * living ListasAdiantadas, drops repeated queries and sends what is left. The pointer adiantadas
 * links the two: each instance sets it once its rows are in and puts the earlier one back when it
 * is destroyed, so nested instances must end in reverse order.
 */
#include "service_orders/editor/ListaDeEscolha.h"

ListaDeEscolha* ListaDeEscolha::primeiroEhNenhum()
{
    firstRowIsNone = true;
    return this;
}

void ListaDeEscolha::monta()
{
    fill(consultaDeLista(query), firstItem);
}

namespace {

/// A cell as the statement below hands it over: its JSON type and its text.
Value valorDe(const QString& tipo, const QString& texto)
{
    if (tipo == "boolean")
        return texto == "true";
    if (tipo == "number") {
        // "12" becomes an integer; "12.50", or a number too long for 64 bits, fails that
        // conversion and is parsed as a Decimal.
        bool inteiro = false;
        const qlonglong numero = texto.toLongLong(&inteiro);
        return inteiro ? Value(numero) : Value(Decimal::parse(texto.toStdString()).value());
    }
    if (tipo == "null")
        return {};
    return texto;
}

} // namespace

namespace {

const ListasAdiantadas* adiantadas = nullptr;

bool mesmaConsulta(const Sql& a, const Sql& b)
{
    // Bound values count as well as the text: one text bound to 3 and to 4 makes two queries.
    return a.text() == b.text() && std::ranges::equal(a.values(), b.values(), [](const auto& x, const auto& y) {
               return x.kind == y.kind && x.value == y.value;
           });
}

} // namespace

ListasAdiantadas::ListasAdiantadas(std::vector<Sql> consultas) : consultas(std::move(consultas)), antes(adiantadas)
{
    // The read comes before the pointer is set, so an outer instance can still answer, this one is
    // not searched while its rows are missing, and a failed read leaves the pointer as it was.
    lidas = consultasJuntas(this->consultas);
    adiantadas = this;
}

ListasAdiantadas::~ListasAdiantadas()
{
    adiantadas = antes;
}

Rows consultaDeLista(const Sql& consulta)
{
    return consultasJuntas({consulta}).front();
}

std::vector<Rows> consultasJuntas(const std::vector<Sql>& consultas)
{
    std::vector<Rows> respostas(consultas.size());
    // The same query, such as the states of each address, is sent once and its rows given to each that asked.
    std::vector<size_t> enviada(consultas.size());
    std::vector<const Sql*> distintas;
    for (size_t consulta = 0; consulta < consultas.size(); ++consulta) {
        if (adiantadas) {
            const auto lida = std::ranges::find_if(
                adiantadas->consultas, [&](const Sql& outra) { return mesmaConsulta(outra, consultas[consulta]); });
            if (lida != adiantadas->consultas.end()) {
                respostas[consulta] = adiantadas->lidas[size_t(std::distance(adiantadas->consultas.begin(), lida))];
                enviada[consulta] = SIZE_MAX;
                continue;
            }
        }
        const auto igual = std::ranges::find_if(
            distintas, [&](const Sql* outra) { return mesmaConsulta(*outra, consultas[consulta]); });
        // With no equal query, this is the index that the query gets when it is pushed below: for
        // A, B, A the indexes are 0, 1, 0. SIZE_MAX above marks a query already answered, which
        // responde skips.
        enviada[consulta] = size_t(std::distance(distintas.begin(), igual));
        if (igual == distintas.end())
            distintas.push_back(&consultas[consulta]);
    }
    const auto responde = [&](const std::vector<Rows>& lidas) {
        for (size_t consulta = 0; consulta < consultas.size(); ++consulta)
            if (enviada[consulta] != SIZE_MAX)
                respostas[consulta] = lidas[enviada[consulta]];
        return respostas;
    };
    if (distintas.empty())
        return respostas;
    if (distintas.size() == 1)
        return responde({db.query(*distintas.front())});

    // Each query's rows become one row a cell, in the order of its columns, so that queries of any shape share the
    // statement and come back as they would from their own.
    Sql juntas("select lista, linha, coluna, nome, tipo, valor from (");
    // The type json, unlike jsonb, keeps the columns in their order, which E.ordinality then
    // numbers from 1.
    for (size_t lista = 0; lista < distintas.size(); ++lista)
        juntas.addIf(lista > 0, "union all")
            .add(R"(select ?::int as lista, R.linha, E.ordinality as coluna, E.key as nome,
                           json_typeof(E.value) as tipo, E.value #>> '{}' as valor
                    from (select to_json(q) as linha_json, row_number() over () as linha from (?) q) R,
                         json_each(R.linha_json) with ordinality E)",
                 int(lista), *distintas[lista]);
    juntas.add(") L order by lista, linha, coluna");

    std::vector<QStringList> colunas(distintas.size());
    std::vector<std::vector<std::vector<Value>>> linhas(distintas.size());
    for (const Record& celula : db.query(juntas)) {
        const auto lista = size_t(celula.integer("lista"));
        const int linha = celula.integer("linha");
        // Names are taken from the first row alone; a query without rows sends no cells and gets
        // an empty Rows.
        if (linha == 1 && celula.integer("coluna") > colunas[lista].size())
            colunas[lista] << celula.text("nome");
        // The sort keeps a row's cells together, so a row number above the count opens the next
        // row.
        if (int(linhas[lista].size()) < linha)
            linhas[lista].emplace_back();
        linhas[lista].back().push_back(valorDe(celula.text("tipo"), celula.text("valor")));
    }
    std::vector<Rows> lidas;
    for (size_t lista = 0; lista < distintas.size(); ++lista) {
        Rows& rows = lidas.emplace_back(colunas[lista]);
        for (std::vector<Value>& linha : linhas[lista])
            rows.append(std::move(linha));
    }
    return responde(lidas);
}

void ListaDeEscolha::montaJuntas(const std::vector<ListaDeEscolha*>& listas)
{
    std::vector<Sql> consultas;
    for (const ListaDeEscolha* lista : listas)
        consultas.push_back(lista->query);
    const std::vector<Rows> lidas = consultasJuntas(consultas);
    for (size_t lista = 0; lista < lidas.size(); ++lista)
        listas[lista]->fill(lidas[lista], listas[lista]->firstItem);
}

Value ListaDeEscolha::value() const
{
    return firstRowIsNone && currentIndex() == 0 ? Null : KeyedCombo::value();
}

void ListaDeEscolha::setValue(const Value& key)
{
    // A key below 1 never causes a new read. For others, findData gives -1 when the fresh rows
    // lack the key too, and that clears the selection.
    if (selectKey(key.integer()) || key.integer() < 1)
        return;
    monta();
    setCurrentIndex(findData(key.integer()));
}

void ListaDeEscolha::escolhe(int key)
{
    // The registry may have changed the table, so the list is read again even if it holds the key.
    // Qt does not emit activated for a selection made in code, hence the explicit signal.
    monta();
    setCurrentIndex(findData(key));
    emit activated(currentIndex());
}
