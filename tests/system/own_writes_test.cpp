#include "core/forms/ufrmCad_SP.h"
#include "core/forms/versoes.h"
#include "system/Sweep.h"

#include <gtest/gtest-spi.h>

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
declare
    col record;
    tried boolean := false;
begin
    for col in select a.attname, a.atttypid::regtype::text as tipo from pg_attribute a
               where a.attrelid = t and a.attnum > 0 and not a.attisdropped
                 and not exists (select from pg_index i
                                 where i.indrelid = t and i.indisunique and a.attnum = any(i.indkey))
               order by a.atttypid not in ('text'::regtype, 'varchar'::regtype, 'bpchar'::regtype), a.attnum loop
        tried := true;
        begin
            execute format('update %s r set %I = %s where to_jsonb(r) @> $1', t, col.attname,
                           case when col.tipo in ('text', 'character varying', 'character')
                                    then format('case when %1$I = ''x'' then ''y'' else ''x'' end', col.attname)
                                when col.tipo = 'boolean' then format('not coalesce(%I, false)', col.attname)
                                when col.tipo in ('smallint', 'integer', 'bigint', 'numeric')
                                    then format('coalesce(%I, 0) + 1', col.attname)
                                when col.tipo in ('date', 'timestamp without time zone')
                                    then format('coalesce(%I, ''2000-01-01'') + interval ''1 day''', col.attname)
                           end)
                using chave;
            return col.attname;
        exception when others then
        end;
    end loop;
    -- A row of keys alone has nothing to write back.
    return case when tried then null else '' end;
end $$;
)";

struct Linha {
    QString tabela;
    QString chave;
};

void defineTheQuestions()
{
    for (const QString& definition : QString(tellsOfRows).split("\n--\n"))
        db.run(Sql::stored(definition, {}));
}

/// The rows that the transactions since `since` wrote, and that are none of those that were checked.
std::vector<Linha> uncheckedSince(const Value& since, const std::vector<Sql>& checked)
{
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

/// Another workstation marks the rows, and the check after the write says whether each mark is still there.
class Marks {
public:
    Marks(Database& other, const std::vector<Linha>& rows) : other(other)
    {
        for (const Linha& linha : rows) {
            // In a transaction: outside one, the connection would refuse the mark's writes, which the mark catches.
            Transaction marking(other);
            const Value column = other.value("select sweep_mark(?::regclass, ?::jsonb)", linha.tabela, linha.chave);
            marking.commit();
            // A row that takes no mark would let the sweep pass blind.
            EXPECT_FALSE(column.isNull()) << linha.tabela.toStdString() << ' ' << linha.chave.toStdString()
                                          << " was written unchecked and takes no mark";
            if (!column.text().isEmpty())
                marked.push_back({linha, column.text(), {}});
        }
        for (Marked& each : marked)
            each.value = valueOf(each);
    }

    void expectKept(const QString& trying)
    {
        for (Marked& each : marked)
            EXPECT_EQ(valueOf(each), each.value) << trying.toStdString() << ": " << each.linha.tabela.toStdString()
                                                 << ' ' << each.linha.chave.toStdString() << " lost "
                                                 << each.column.toStdString() << ", written back without a check";
    }

private:
    struct Marked {
        Linha linha;
        QString column;
        Value value;
    };
    Value valueOf(const Marked& each) const
    {
        return other.value("select to_jsonb(r) ->> ? from ? r where to_jsonb(r) @> ?::jsonb", each.column,
                           Sql::name(each.linha.tabela), each.linha.chave);
    }

    Database& other;
    std::vector<Marked> marked;
};

/// Each form's save of a record altered with nothing typed. Every row that it updated is among those whose versions
/// it checked, or is written only in the columns that its user changed: another workstation's change of such a row
/// between "Altera" and "Grava" is kept, where a save that wrote the row whole would put back what its window read.
class SaveChecksWhatItWritesBack : public Sweep {
    using Sweep::Sweep;

    void TestBody() override
    {
        answersYes = true;
        defineTheQuestions();
        withForm([this](TfrmSimples& window) {
            auto* form = dynamic_cast<TfrmCad_SP*>(&window);
            if (!form || !alterSomeRecord(*form))
                return;
            const std::vector<Linha> unchecked = writtenWithoutACheck(*form);
            if (unchecked.empty() || !alterSomeRecord(*form))
                return;
            const auto other = otherWorkstation();
            Marks marks(*other, unchecked);
            trying = "saving";
            user.click(*form, "Grava");
            marks.expectKept(trying);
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
        return uncheckedSince(since, checked);
    }
};

/// Each dialog that a form's buttons and the menus of its toolbar open over the first rows of its lists, written at
/// once ("Gravar", "Salvar", "Confirmar" or "OK"), as it showed its rows.
/// Every row that its write updated is among those whose versions it checked, or is written only in what its user
/// changed: another workstation's change of such a row while the dialog is open is kept.
class DialogChecksWhatItWritesBack : public Sweep {
    using Sweep::Sweep;

    void TestBody() override
    {
        defineTheQuestions();
        const auto otherwise = user.otherwise;
        user.otherwise = [this, otherwise](QDialog& window) {
            auto* dialog = dynamic_cast<TfrmSimples*>(&window);
            if (!dialog || classNameOf(typeid(window)) == entry.form || inside > 0)
                return otherwise(window);
            const QScopedValueRollback nested(inside, inside + 1);
            writeAsShown(*dialog);
            if (window.isVisible())
                window.done(QDialog::Rejected);
        };
        withForm([this](TfrmSimples& form) {
            const auto press = [&](const QString& what, const std::function<void()>& act) {
                unchecked.clear();
                marks.reset();
                for (int pass = 0; pass < 2 && (pass == 0 || !unchecked.empty()); ++pass) {
                    for (Grid* list : inView<Grid>(form))
                        list->selectFirst();
                    trying = what;
                    act();
                    User::settle();
                }
            };
            onEachPage(form, [&] {
                static const QRegularExpression closes("^(OK|Fechar|Sair|Cancelar|Voltar|Grava|Cancela)$");
                for (QPushButton* each : inView<QPushButton>(form))
                    if (!each->menu() && !closes.match(each->text().remove('&')).hasMatch())
                        press(each->text().remove('&'), [each] {
                            if (each->isVisible() && each->isEnabled())
                                each->click();
                        });
            });
            // The actions of the toolbar's menus, on the list's first row.
            for (QToolButton* button : inView<QToolButton>(form))
                if (QMenu* menu = button->menu())
                    for (QAction* action : menu->actions())
                        if (!action->isSeparator() && !action->menu() && action->isVisible())
                            press(button->text().remove('&') + " > " + action->text().remove('&'), [action] {
                                if (action->isEnabled())
                                    action->trigger();
                            });
        });
    }

    /// The first pass finds what the write updated without a check; the second marks that before it writes again.
    void writeAsShown(TfrmSimples& dialog)
    {
        static const QRegularExpression writes("^(Gravar|Salvar|Confirmar|OK)$");
        const std::vector<QPushButton*> buttons = inView<QPushButton>(dialog);
        const auto write = std::ranges::find_if(
            buttons, [](QPushButton* each) { return writes.match(each->text().remove('&')).hasMatch(); });
        if (write == buttons.end())
            return;
        const QString what = trying + " > " + classNameOf(typeid(dialog)) + " > " + (*write)->text().remove('&');
        if (!unchecked.empty()) {
            other = otherWorkstation();
            marks = std::make_unique<Marks>(*other, unchecked);
            (*write)->click();
            User::settle();
            marks->expectKept(what);
            return;
        }
        const Value since = db.value("select pg_current_xact_id()::text::bigint");
        std::vector<Sql> checked;
        VersoesLidas::registraVerificadas(&checked);
        (*write)->click();
        User::settle();
        VersoesLidas::registraVerificadas(nullptr);
        unchecked = uncheckedSince(since, checked);
    }

    int inside = 0;
    std::vector<Linha> unchecked;
    std::unique_ptr<Database> other;
    std::unique_ptr<Marks> marks;
};

const bool registered = sweepMenu<SaveChecksWhatItWritesBack>("SaveChecksWhatItWritesBack") &&
                        sweepMenu<DialogChecksWhatItWritesBack>("DialogChecksWhatItWritesBack");

} // namespace

namespace {

class UnlockedWrites : public DatabaseTest {};

const char* const renamesAType = "update funTipoOS set nmTipoOS = nmTipoOS where idTipoOS = 6";

/// A write of the program's as the user acts.
void programRuns(const std::function<void()>& write)
{
    DatabaseTest::commitsBeforeUserActed = DatabaseTest::programCommits();
    ++DatabaseTest::userActing;
    const auto done = qScopeGuard([] { --DatabaseTest::userActing; });
    write();
}

} // namespace

// The check of unlocked writes tells the program's writes from the case's own set-up, now that a statement sent by
// itself commits as a transaction of its own: the test's set-up passes, and the program's statement sent alone, or
// its transaction that took no lock, fails the test that ran it.
TEST_F(UnlockedWrites, TellTheProgramsWritesFromTheCasesOwn)
{
    db.run(renamesAType);
    {
        Transaction transaction(db);
        travaLinha(linhaGravada("funTipoOS", "idTipoOS", 6));
        db.run(renamesAType);
        transaction.commit();
    }
    EXPECT_NONFATAL_FAILURE(programRuns([] { db.run(renamesAType); }),
                            "A statement that the program sent by itself updated");
    EXPECT_NONFATAL_FAILURE(programRuns([] {
                                Transaction transaction(db);
                                db.run(renamesAType);
                                transaction.commit();
                            }),
                            "without its lock");
}

// A row deleted from a table that windows hold is one that the transaction locked, and a row of a set that a page shows
// is added or removed under its parent's lock, as an update is checked; a set that the list of the test support misses
// is named where the transaction saves it whole.
TEST_F(UnlockedWrites, CoverDeletesAndTheRowsOfSets)
{
    const auto newProfession = [] {
        return db.value("insert into tbgProfissao (nmProfissao) values ('Coveiro') returning idProfissao").integer();
    };
    int profissao = newProfession();
    const auto inTransaction = [](const std::function<void()>& writes) {
        return [writes] {
            Transaction transaction(db);
            writes();
            transaction.commit();
        };
    };
    const auto deletesTheProfession = [&] { db.run("delete from tbgProfissao where idProfissao = ?", profissao); };
    const auto addsAPlan = [] {
        db.run("insert into cntServicoReferenciaPlano (idReferenciaPlano, idServicoPlano) values (1, 2)");
    };
    const auto locksTheService = [] { travaLinha(linhaGravada("cntServico", "idServico", 1)); };

    EXPECT_NONFATAL_FAILURE(programRuns(inTransaction(deletesTheProfession)), "deleted tbgprofissao");
    EXPECT_NONFATAL_FAILURE(programRuns(inTransaction(addsAPlan)), "to a set without its parent's lock");
    profissao = newProfession();
    EXPECT_NONFATAL_FAILURE(programRuns(deletesTheProfession), "A statement that the program sent by itself deleted");
    EXPECT_NONFATAL_FAILURE(programRuns(inTransaction([] {
                                db.run("delete from funTipoOSEmpresa where idTipoOS = 1");
                                db.run("insert into funTipoOSEmpresa (idTipoOS, idEmpresa) values (1, 1)");
                            })),
                            R"(add "funtipoosempresa: idtipoos -> funtipoos")");

    profissao = newProfession();
    programRuns(inTransaction([&] {
        travaLinha(linhaGravada("tbgProfissao", "idProfissao", profissao));
        deletesTheProfession();
    }));
    programRuns(inTransaction([&] {
        locksTheService();
        addsAPlan();
    }));
    programRuns(inTransaction([&] {
        locksTheService();
        db.run("delete from cntServicoReferenciaPlano where idReferenciaPlano = 1");
    }));
    EXPECT_EQ(count("tbgProfissao where nmProfissao = 'Coveiro'"), 0);
    EXPECT_EQ(count("cntServicoReferenciaPlano where idReferenciaPlano = 1"), 0);
}
