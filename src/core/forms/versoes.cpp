#include "core/forms/versoes.h"

namespace {

std::map<std::pair<QString, QObject*>, std::function<void(int key)>>& listeners()
{
    static std::map<std::pair<QString, QObject*>, std::function<void(int key)>> each;
    return each;
}

} // namespace

void avisaTrava(const QString& table, int key)
{
    for (const auto& [heard, listener] : std::map(listeners()))
        if (heard.first == table)
            listener(key);
}

void ouveTravas(QObject* owner, const QString& table, std::function<void(int key)> listener)
{
    listeners()[{table, owner}] = std::move(listener);
    QObject::connect(owner, &QObject::destroyed, [owner, table] { listeners().erase({table, owner}); });
}

Sql linhaGravada(const QString& table, const QString& keyColumn, const Value& key)
{
    return Sql("? where ? = ?", Sql::name(table), Sql::name(keyColumn), key);
}

/// One statement for all the rows; locked, each is held until the transaction ends.
std::vector<Value> VersoesLidas::atuais(bool locked) const
{
    Sql query("select");
    for (size_t i = 0; i < rows.size(); ++i)
        query.add(i == 0 ? "(select xmin::text from ? ?)" : ", (select xmin::text from ? ?)", rows[i],
                  locked ? Sql("for update") : Sql());
    const Rows read = db.query(query);
    std::vector<Value> values;
    for (size_t i = 0; i < rows.size(); ++i)
        values.push_back(read.at(0, int(i)));
    return values;
}

void VersoesLidas::le(std::vector<Sql> lidas)
{
    rows = std::move(lidas);
    versions = rows.empty() ? std::vector<Value>{} : atuais(false);
}

void VersoesLidas::esquece()
{
    rows.clear();
    versions.clear();
}

void VersoesLidas::exige() const
{
    if (rows.empty())
        return;
    const std::vector<Value> now = atuais(true);
    for (size_t i = 0; i < rows.size(); ++i)
        // A row that is gone cannot be written over; the write itself says what becomes of it.
        require(now[i] == versions[i] || now[i].isNull(), alteradoPorOutro);
}

void VersoesLidas::releu(const std::vector<Sql>& lidas)
{
    if (rows.empty() || lidas.empty())
        return;
    VersoesLidas agora;
    agora.le(lidas);
    for (size_t i = 0; i < lidas.size(); ++i) {
        const auto mesma = std::ranges::find_if(rows, [&](const Sql& row) { return row.trace() == lidas[i].trace(); });
        if (mesma == rows.end()) {
            rows.push_back(lidas[i]);
            versions.push_back(agora.versions[i]);
        } else {
            versions[size_t(mesma - rows.begin())] = agora.versions[i];
        }
    }
}

void VersoesLidas::acompanha()
{
    if (rows.empty())
        return;
    const std::vector<Value> now = atuais(true);
    db.beforeCommit([this, now, held = rows.size()] {
        // The window may have let go of its versions, or read others, by the time the action commits.
        if (rows.size() != held)
            return;
        const std::vector<Value> after = atuais(true);
        for (size_t i = 0; i < rows.size(); ++i)
            if (now[i] == versions[i])
                versions[i] = after[i];
    });
}
