/*
 * Evaluates the checks that a motive demands of a request and keeps a verdict for each.
 * MontaVariaveis has to run first: it loads the stored checks or, when there are none, runs each
 * check's command and compares the result with the expected value. Manual approval then changes a
 * verdict in memory, the queries sum the verdicts up for the decision, and GravaVariaveisDispensa
 * stores them when the request is decided.
 */
#include "claims/exemptions/variaveis.h"

namespace {

using enum VariavelAvaliada::Veredito;

// The order is a precedence, not a sort: alcada() takes the first row that matches. A request
// whose checks include both 14 and 35 goes to the row of 14.
constexpr AlcadaEspecial alcadas[] = {
    {15, 103082000, "Autorização Especial da Dispensa - Diretor Administrativo"},
    {14, 103082100, "Autorização Especial da Dispensa - Superintendente"},
    {16, 103082200, "Autorização Especial da Dispensa - Gerente Comercial"},
    {35, 103082300, "Autorização Especial da Dispensa - Gerente Administrativo"},
    {69, 106400058, "Autorização Especial do Coordenador de Cobrança"},
};

/// Commas and blanks part the elements, except between double quotes.
QStringList elementosDe(const QString& lista)
{
    // For SP, "Rio, Capital" RJ the elements are SP, then Rio, Capital as one, then RJ. A doubled
    // quote inside quotes stands for one quote, two commas in a row give an empty element, and the
    // lookahead keeps the end of the text from adding another.
    static const QRegularExpression elemento(R"re(\s*(?!$)(?:"((?:[^"]|"")*)"?|([^\s,]*))\s*,?)re");
    QStringList elementos;
    for (const QRegularExpressionMatch& achado : elemento.globalMatch(lista.trimmed()))
        elementos << (achado.hasCaptured(1) ? achado.captured(1).replace("\"\"", "\"") : achado.captured(2));
    return elementos;
}

Decimal numeroDe(const QString& texto)
{
    const std::optional<Decimal> numero = parseNumber(texto);
    if (!numero)
        throw Error(QString("'%1' não é um valor numérico válido.").arg(texto));
    return *numero;
}

template <class T>
bool compara(const T& a, const QString& operador, const T& b)
{
    // An operator outside this table gives false, so the check fails instead of passing unnoticed.
    const QHash<QString, bool> resultados{{"=", a == b},  {"<", a < b},   {">", a > b},
                                          {"<=", a <= b}, {">=", a >= b}, {"<>", a != b}};
    return resultados.value(operador, false);
}

Rows variaveisGravadas(int idDispensa)
{
    // The operator and the expected value come from the stored row, so a later change to the
    // motive's checks does not rewrite what was decided.
    const Sql query(R"(select D.*, V.nmVariavel
                       from audVariavelDispensa D
                       join audVariavelMotivo M on M.idVariavelMotivo = D.idVariavelMotivo
                       join audVariavel V on V.idVariavel = M.idVariavel
                       where D.idDispensa = ?
                       order by V.nmVariavel, D.idVariavelDispensa)",
                    idDispensa);
    return db.query(Geral.SalvaTextoSQL(query, "Dispensa_MontaVariaveis.SQL"));
}

/// The audit's tools store the checks in force with flAtivo off.
Rows variaveisDoMotivo(int idMotivo)
{
    const Sql query(R"(select V.*, M.idVariavelMotivo, trim(M.cdOperador) as cdOperador, M.dsValorEsperado
                       from audVariavelMotivo M
                       join audVariavel V on V.idVariavel = M.idVariavel
                       where M.idMotivo = ? and not M.flDesativado and not V.flAtivo
                       order by V.flAutorizacaoManual, V.nmVariavel, M.idVariavelMotivo)",
                    idMotivo);
    return db.query(Geral.SalvaTextoSQL(query, "Dispensa_MontaVariaveis.SQL"));
}

VariavelAvaliada itemDe(const Record& variavel, const QString& encontrado, bool aprovada)
{
    return {variavel.integer("idVariavelMotivo"), variavel.text("nmVariavel"),      encontrado,
            variavel.text("cdOperador"),          variavel.text("dsValorEsperado"), aprovada ? Aprovada : Reprovada};
}

VariavelAvaliada avalia(const Record& variavel, const AlvoDasVariaveis& alvo)
{
    const QString encontrado = db.first(ComandoDaVariavel(variavel.text("dsComando"), alvo)).text("resultado");
    VariavelAvaliada item =
        itemDe(variavel, encontrado,
               ComparaValores(encontrado, variavel.text("cdOperador"), variavel.text("dsValorEsperado")));
    // A flag overrides the comparison, whose found value is still kept for display and storage.
    // Special authorisation comes before manual approval: no answer leaves the check pending, and
    // an answer passes or fails it. idVariavelEspecial stays set after the answer, so alcada() can
    // still tell whose it is.
    if (variavel.flag("flAutorizacaoEspecial")) {
        item.idVariavelEspecial = variavel.integer("idVariavel");
        item.veredito = !alvo.autorizacaoEspecial   ? AutorizacaoEspecial
                        : *alvo.autorizacaoEspecial ? Aprovada
                                                    : Reprovada;
    } else if (variavel.flag("flAutorizacaoManual")) {
        item.veredito = AprovacaoManual;
    }
    return item;
}

} // namespace

bool ComparaValores(const QString& encontrado, const QString& operador, const QString& esperado)
{
    static const QRegularExpression naoNumerico("[^0-9,.]");
    // One character other than a digit, comma or point on either side makes both compare as text.
    // So 100 < 20 is false as numbers, while 100A < 20 is true, because text compares character by
    // character.
    const bool comoTexto = encontrado.contains(naoNumerico) || esperado.contains(naoNumerico);
    if (operador == "Está em")
        return comoTexto && elementosDe(esperado).contains(encontrado);
    return comoTexto ? compara(encontrado, operador, esperado)
                     : compara(numeroDe(encontrado), operador, numeroDe(esperado));
}

Sql ComandoDaVariavel(const QString& dsComando, const AlvoDasVariaveis& alvo)
{
    const auto menciona = [&](const char* nome) { return dsComando.contains(nome, Qt::CaseInsensitive); };
    // Values go by position, not by name: the first distinct name in the command gets the first
    // value. With :idContrato, :idDispensa and :IDCONTRATO in that order, the third reuses the
    // contract's key, as case is ignored. A command with :idDispensa must therefore name the
    // contract before it. The first mention that matches here picks the list.
    const QList<Value> valores = menciona(":idPessoa")      ? QList<Value>{alvo.idUsuario}
                                 : menciona(":idContrato2") ? QList<Value>{alvo.idContrato, alvo.idContrato}
                                 : menciona(":idDispensa")  ? QList<Value>{alvo.idContrato, alvo.idDispensa}
                                 : menciona(":idMotivo")    ? QList<Value>{alvo.idMotivo}
                                                            : QList<Value>{alvo.idContrato};
    QStringList nomes;
    const Sql comando = Sql::stored(dsComando, [&](const QString& nome) {
        if (!nomes.contains(nome.toLower()))
            nomes << nome.toLower();
        return valores.value(nomes.indexOf(nome.toLower()));
    });
    // A lone :idDispensa would get the contract's key, and check some other request.
    if (valores.size() == 2 && nomes.size() < 2)
        throw Error("O comando da variável deveria ter dois parâmetros: " + dsComando);
    return comando;
}

void AvaliacaoDaDispensa::MontaVariaveis(const AlvoDasVariaveis& alvo)
{
    *this = {};
    // Stored checks win and no command runs again, so a decided request keeps showing the values
    // it was decided on.
    for (const Record& gravada : variaveisGravadas(alvo.idDispensa))
        itens.push_back(itemDe(gravada, gravada.text("dsValorEncontrado"), gravada.flag("flAprovada")));
    jaGravada = !itens.empty();
    if (!jaGravada)
        for (const Record& variavel : variaveisDoMotivo(alvo.idMotivo))
            itens.push_back(avalia(variavel, alvo));
    // Reached only when no command raised; after an error the evaluation stays unfinished,
    // whatever items it had gathered.
    terminou = true;
}

void AvaliacaoDaDispensa::aprovaManualmente(int idVariavelMotivo)
{
    const auto item = std::ranges::find(itens, idVariavelMotivo, &VariavelAvaliada::idVariavelMotivo);
    // The test on the verdict keeps a failed check, or one waiting for special authorisation, from
    // being passed this way.
    require(item != itens.end() && item->veredito == AprovacaoManual, "Selecione uma Variável com Aprovação Manual!");
    item->veredito = Aprovada;
}

void AvaliacaoDaDispensa::GravaVariaveisDispensa(int idDispensa) const
{
    // Checks that were loaded from the database are not inserted a second time.
    if (jaGravada)
        return;
    for (const VariavelAvaliada& item : itens)
        db.call("SPIaudVariavelDispensa", {{"@idVariavelMotivo", item.idVariavelMotivo},
                                           {"@idDispensa", idDispensa},
                                           {"@cdOperador", item.operador},
                                           {"@dsValorEsperado", item.esperado},
                                           {"@dsValorEncontrado", item.encontrado},
                                           {"@flAprovada", item.veredito == Aprovada}});
}

bool AvaliacaoDaDispensa::temPendente() const
{
    return std::ranges::any_of(itens, [](const VariavelAvaliada& item) {
        return item.veredito == AprovacaoManual || item.veredito == AutorizacaoEspecial;
    });
}

bool AvaliacaoDaDispensa::dependeDeAutorizacao() const
{
    // The key itself is the condition, nonzero only for a check evaluated with special
    // authorisation. Checks loaded from storage do not carry it.
    return std::ranges::any_of(itens, &VariavelAvaliada::idVariavelEspecial);
}

QStringList AvaliacaoDaDispensa::idsNegados() const
{
    QStringList ids;
    for (const VariavelAvaliada& item : itens)
        if (item.veredito == Reprovada)
            ids << QString::number(item.idVariavelMotivo);
    return ids;
}

std::optional<AlcadaEspecial> AvaliacaoDaDispensa::alcada() const
{
    // Walks the table and not the items, so the order of the checks has no say in who must
    // authorise.
    for (const AlcadaEspecial& alcada : alcadas)
        if (std::ranges::count(itens, alcada.idVariavel, &VariavelAvaliada::idVariavelEspecial))
            return alcada;
    return {};
}
