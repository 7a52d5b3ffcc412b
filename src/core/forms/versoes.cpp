#include "core/forms/versoes.h"

#include "platform/widgets/events.h"

#include <set>

namespace {

/// Where the row lies and which transaction wrote it: any update moves both, and a lock neither.
const char* const versaoDaLinha = "tableoid::text || ':' || ctid::text || ':' || xmin::text";

/// A lock of this connection's open transaction, with the version that it found.
struct Travada {
    Sql row;
    Value antes;
    const void* escritor;
    /// The versions whose check took the lock, which need not follow it: their window has written what it read.
    const VersoesLidas* origem;
};

std::set<VersoesLidas*>& vivas()
{
    static std::set<VersoesLidas*> each;
    return each;
}

std::vector<Travada>& aSeguir()
{
    static std::vector<Travada> each;
    return each;
}

std::vector<Sql>*& registro()
{
    static std::vector<Sql>* onde = nullptr;
    return onde;
}

/// One statement for all the rows; locked, each is held until the transaction ends.
std::vector<Value> versoesDe(const std::vector<Sql>& rows, bool locked)
{
    if (rows.empty())
        return {};
    Sql query("select");
    for (size_t i = 0; i < rows.size(); ++i)
        query.add(i == 0 ? "(select ? from ? ?)" : ", (select ? from ? ?)", Sql(versaoDaLinha), rows[i],
                  locked ? Sql("for update") : Sql());
    const Rows read = db.query(query);
    std::vector<Value> values;
    for (size_t i = 0; i < rows.size(); ++i)
        values.push_back(read.at(0, int(i)));
    return values;
}

/// The table of a row named as "table where ...".
QString tabelaDe(const Sql& row)
{
    static const QRegularExpression space("\\s");
    return row.text().trimmed().section(space, 0, 0).remove('"').toLower();
}

bool alguemSegue(const Travada& travada)
{
    return std::ranges::any_of(
        vivas(), [&](const VersoesLidas* each) { return each != travada.origem && each->guarda(travada.antes); });
}

} // namespace

/// Runs as the last step before the commit, when the transaction's writes are all made and its locks still held, so
/// that the versions read are those that it commits. Nothing is read when no window holds what the locks found, nor a
/// row of their tables that it read as absent by a condition of its own (an order's recipient while it is issued,
/// say): a write under these locks that makes such a row present again is this workstation's own too.
void seguirEscritas()
{
    std::vector<Travada> feitas = std::exchange(aSeguir(), {});
    std::set<QString> tabelas;
    for (const Travada& each : feitas)
        tabelas.insert(tabelaDe(each.row));
    std::vector<std::pair<VersoesLidas*, size_t>> ausentes;
    for (VersoesLidas* each : vivas())
        for (size_t i = 0; i < each->rows.size(); ++i)
            if (each->rows[i].version.isNull() && each->rows[i].deOutraJanela.isNull() &&
                tabelas.contains(tabelaDe(each->rows[i].row)))
                ausentes.emplace_back(each, i);
    if (ausentes.empty())
        std::erase_if(feitas, [](const Travada& each) { return !alguemSegue(each); });
    if (feitas.empty())
        return;
    std::vector<Sql> rows;
    for (const Travada& each : feitas)
        rows.push_back(each.row);
    for (const auto& [versoes, linha] : ausentes)
        rows.push_back(versoes->rows[linha].row);
    const std::vector<Value> depois = versoesDe(rows, false);
    const void* frente = windowInFront();
    for (size_t i = 0; i < feitas.size(); ++i)
        if (depois[i] != feitas[i].antes && !depois[i].isNull())
            for (VersoesLidas* each : std::set(vivas()))
                each->acompanha(feitas[i].antes, depois[i], feitas[i].escritor, frente);
    for (size_t j = 0; j < ausentes.size(); ++j) {
        const Value& agora = depois[feitas.size() + j];
        for (size_t i = 0; i < feitas.size() && !agora.isNull(); ++i)
            if (depois[i] == agora && agora != feitas[i].antes) {
                ausentes[j].first->reaparece(ausentes[j].second, agora, feitas[i].escritor, frente);
                break;
            }
    }
}

namespace {

/// The lock's version is followed only if what was written under it is committed: a savepoint that is rolled back
/// takes its part of the commit's work with it.
void segueAoGravar(const Sql& row, const Value& antes, const void* escritor, const VersoesLidas* origem)
{
    if (std::vector<Sql>* onde = registro())
        onde->push_back(row);
    if (VersoesLidas::aoTravar)
        VersoesLidas::aoTravar(row);
    if (antes.isNull())
        return;
    db.beforeCommit([row, antes, escritor, origem] {
        if (aSeguir().empty())
            db.beforeCommit(seguirEscritas);
        aSeguir().push_back({row, antes, escritor, origem});
    });
}

} // namespace

Sql linhaGravada(const QString& table, const QString& keyColumn, const Value& key)
{
    return Sql("? where ? = ?", Sql::name(table), Sql::name(keyColumn), key);
}

Sql linhaGravada(const QString& table, const QString& keyColumn, const Sql& key)
{
    return Sql("? where ? = (?)", Sql::name(table), Sql::name(keyColumn), key);
}

Record travaLinha(const Sql& row, const char* lock)
{
    const Record lida = db.first("select *, ? as \"versaoTravada\" from ? ?", Sql(versaoDaLinha), row, Sql(lock));
    segueAoGravar(row, lida["versaoTravada"], nullptr, nullptr);
    return lida;
}

void travaLinhas(const QString& table, const QString& keyColumn, const Sql& condition, const char* lock)
{
    const Rows lidas = db.query("select ? as chave, ? as \"versaoTravada\" from ? where ? order by 1 ?",
                                Sql::name(keyColumn), Sql(versaoDaLinha), Sql::name(table), condition, Sql(lock));
    for (const Record& lida : lidas)
        segueAoGravar(linhaGravada(table, keyColumn, lida["chave"]), lida["versaoTravada"], nullptr, nullptr);
}

VersoesLidas::VersoesLidas(const void* janela) : janela(janela)
{
    vivas().insert(this);
}

VersoesLidas::~VersoesLidas()
{
    vivas().erase(this);
}

void VersoesLidas::le(std::vector<Sql> proprias, std::vector<Sql> alheias)
{
    rows.clear();
    const size_t quantasProprias = proprias.size();
    std::ranges::move(alheias, std::back_inserter(proprias));
    const std::vector<Value> versions = versoesDe(proprias, false);
    for (size_t i = 0; i < proprias.size(); ++i)
        rows.push_back({proprias[i], versions[i], i >= quantasProprias});
}

void VersoesLidas::esquece()
{
    rows.clear();
}

void VersoesLidas::exige() const
{
    std::vector<Sql> read;
    for (const Linha& linha : rows)
        read.push_back(linha.row);
    const std::vector<Value> now = versoesDe(read, true);
    for (size_t i = 0; i < rows.size(); ++i) {
        // A row that is gone cannot be written over; the write itself says what becomes of it.
        if (now[i].isNull() || now[i] == rows[i].version)
            continue;
        require(now[i] != rows[i].deOutraJanela, alteradoEmOutraJanela);
        throw Refusal(alteradoPorOutro);
    }
    for (size_t i = 0; i < rows.size(); ++i)
        segueAoGravar(rows[i].row, now[i], janela, this);
}

void VersoesLidas::releu(const std::vector<Sql>& lidas)
{
    if (rows.empty() || lidas.empty())
        return;
    const std::vector<Value> agora = versoesDe(lidas, false);
    for (size_t i = 0; i < lidas.size(); ++i) {
        const auto mesma =
            std::ranges::find_if(rows, [&](const Linha& linha) { return linha.row.trace() == lidas[i].trace(); });
        if (mesma == rows.end())
            rows.push_back({lidas[i], agora[i], true});
        else
            *mesma = {lidas[i], agora[i], mesma->alheia};
    }
}

/// Another of this workstation's locks found the row at `antes` and committed `depois` over it, for the window
/// `escritor` whose versions took the lock. A lock taken otherwise, by an action or a dialog, writes for the window in
/// front (`frente`), whose it was; a dialog's own versions take it as well.
void VersoesLidas::acompanha(const Value& antes, const Value& depois, const void* escritor, const void* frente)
{
    const bool daJanela = escreveuPorEla(escritor, frente);
    for (Linha& linha : rows) {
        if (linha.deOutraJanela == antes)
            linha.deOutraJanela = depois;
        else if (linha.version != antes)
            continue;
        else if (linha.alheia || daJanela)
            linha.version = depois;
        else
            linha.deOutraJanela = depois;
    }
}

bool VersoesLidas::escreveuPorEla(const void* escritor, const void* frente) const
{
    return escritor ? escritor == janela : !janela || !frente || frente == janela;
}

/// The row that was read as absent is present again by a write of this workstation's, as `acompanha` follows one.
void VersoesLidas::reaparece(size_t linha, const Value& depois, const void* escritor, const void* frente)
{
    Linha& lida = rows[linha];
    if (lida.alheia || escreveuPorEla(escritor, frente))
        lida.version = depois;
    else
        lida.deOutraJanela = depois;
}

bool VersoesLidas::guarda(const Value& versao) const
{
    return std::ranges::any_of(
        rows, [&](const Linha& linha) { return linha.version == versao || linha.deOutraJanela == versao; });
}

std::vector<Sql> VersoesLidas::guardadas()
{
    std::vector<Sql> each;
    for (const VersoesLidas* versoes : vivas())
        for (const Linha& linha : versoes->rows)
            each.push_back(linha.row);
    return each;
}

void VersoesLidas::registraVerificadas(std::vector<Sql>* onde)
{
    registro() = onde;
}
