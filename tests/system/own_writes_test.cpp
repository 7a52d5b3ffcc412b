#include "core/forms/ufrmCad_SP.h"
#include "system/Sweep.h"

namespace {

/// What the database tells of its rows, for a sweep that knows no form's tables: which rows the transactions since a
/// moment wrote, a row's key, and a mark on a row that only a write of the whole row would undo.
const char* const tellsOfRows =
    R"(create function sweep_key(t regclass, r jsonb) returns jsonb language sql stable as $$
    select coalesce(jsonb_object_agg(a.attname, r -> a.attname::text), r)
    from pg_index i join pg_attribute a on a.attrelid = i.indrelid and a.attnum = any(i.indkey)
    where i.indrelid = t and i.indisprimary
$$;
--
create function sweep_written_since(since bigint) returns table(tabela text, linha text, chave jsonb)
language plpgsql stable as $$
declare t regclass;
begin
    for t in select c.oid::regclass from pg_class c join pg_namespace n on n.oid = c.relnamespace
             where c.relkind = 'r' and n.nspname = 'public' loop
        return query execute format(
            'select %1$L, ctid::text, sweep_key(%1$L, to_jsonb(r)) from %1$s r where xmin::text::bigint > $1', t)
            using since;
    end loop;
end $$;
--
create function sweep_mark(t regclass, chave jsonb) returns text language plpgsql as $$
declare col text;
begin
    for col in select a.attname from pg_attribute a
               where a.attrelid = t and a.attnum > 0 and not a.attisdropped
                 and a.atttypid in ('text'::regtype, 'varchar'::regtype, 'bpchar'::regtype)
                 and not exists (select from pg_index i where i.indrelid = t and a.attnum = any(i.indkey))
               order by a.attnum loop
        begin
            execute format('update %s r set %I = case when %I = ''x'' then ''y'' else ''x'' end '
                           'where to_jsonb(r) @> $1', t, col, col) using chave;
            return col;
        exception when others then
        end;
    end loop;
    return null;
end $$;
)";

struct Linha {
    QString tabela;
    QString chave;
};

/// Each form's save of a record altered with nothing typed. Every row that it updated is among those whose versions
/// it checked, or is written only in the columns that its user changed: another workstation's change of such a row
/// between "Altera" and "Grava" is kept, where a save that wrote the row whole would put back what its window read.
class SaveChecksWhatItWritesBack : public Sweep {
    using Sweep::Sweep;

    void TestBody() override
    {
        answersYes = true;
        for (const QString& definition : QString(tellsOfRows).split("\n--\n"))
            db.run(Sql::stored(definition, {}));
        withForm([this](TfrmSimples& window) {
            auto* form = dynamic_cast<TfrmCad_SP*>(&window);
            if (!form || !alterSomeRecord(*form))
                return;
            const std::vector<Linha> unchecked = writtenWithoutACheck(*form);
            if (unchecked.empty() || !alterSomeRecord(*form))
                return;
            const auto other = otherWorkstation();
            std::vector<std::pair<Linha, QString>> marked;
            for (const Linha& linha : unchecked)
                if (const Value column =
                        other->value("select sweep_mark(?::regclass, ?::jsonb)", linha.tabela, linha.chave);
                    !column.isNull())
                    marked.push_back({linha, column.text()});
            const auto valueOf = [&](const Linha& linha, const QString& column) {
                return other->value("select to_jsonb(r) ->> ? from ? r where to_jsonb(r) @> ?::jsonb", column,
                                    Sql::name(linha.tabela), linha.chave);
            };
            std::vector<Value> marks;
            for (const auto& [linha, column] : marked)
                marks.push_back(valueOf(linha, column));
            trying = "saving";
            user.click(*form, "Grava");
            for (size_t i = 0; i < marked.size(); ++i)
                EXPECT_EQ(valueOf(marked[i].first, marked[i].second), marks[i])
                    << marked[i].first.tabela.toStdString() << ' ' << marked[i].first.chave.toStdString() << " lost "
                    << marked[i].second.toStdString() << ": the save wrote back a row that it did not check";
        });
    }

    bool alterSomeRecord(TfrmCad_SP& form)
    {
        Grid& list = user.grid(form, "dbg");
        const Rows rows = list.rows();
        for (int row = 0; row < rows.size() && !form.editando() && user.canUse(form, "Altera"); ++row) {
            list.setRows(rows);
            list.select(rows[row]);
            user.click(form, "Altera");
        }
        return form.editando();
    }

    /// Saves the record as it was read, and gives the rows that the save updated and did not check, found from the
    /// database. A save that is refused gives none.
    std::vector<Linha> writtenWithoutACheck(TfrmCad_SP& form)
    {
        const Value since = db.value("select pg_current_xact_id()::text::bigint");
        std::vector<Sql> checked;
        VersoesLidas::registraVerificadas(&checked);
        trying = "saving";
        user.click(form, "Grava");
        VersoesLidas::registraVerificadas(nullptr);
        if (form.editando()) {
            user.click(form, "Cancela");
            return {};
        }
        QSet<QString> seen;
        for (const Sql& row : checked)
            for (const Record& each : db.query("select tableoid::regclass::text || ctid::text as linha from ?", row))
                seen << each.text("linha");
        std::vector<Linha> unchecked;
        for (const Record& each : db.query("select * from sweep_written_since(?) limit 40", since))
            if (!seen.contains(each.text("tabela") + each.text("linha")))
                unchecked.push_back({each.text("tabela"), each.text("chave")});
        return unchecked;
    }
};

const bool registered = sweepMenu<SaveChecksWhatItWritesBack>("SaveChecksWhatItWritesBack");

} // namespace
