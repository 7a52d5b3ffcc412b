#pragma once

#include "core/uDM.h"

/// Tells, inside the transaction, that an action has locked this record of the table, as the order's and the sale's
/// actions do before they write. A window that is altering the record takes what that action writes as its own.
void avisaTrava(const QString& table, int key);
/// Hears of each such lock on the table until `owner` is gone.
void ouveTravas(QObject* owner, const QString& table, std::function<void(int key)> listener);

/// A row that a save writes, as "table where key column = key".
Sql linhaGravada(const QString& table, const QString& keyColumn, const Value& key);

/// The versions of the rows that a save writes, as its window read them at "Altera". Another workstation's save in
/// between must not be written over: the save is decided on these versions, read again under a lock.
///
/// A row's version is PostgreSQL's `xmin`, which every update of the row changes and a lock leaves alone.
class VersoesLidas {
public:
    static inline const QString alteradoPorOutro =
        "Este registro foi alterado por outro usuário. Localize-o novamente.";

    /// Reads the versions of these rows as they are now. A row that is missing has none.
    void le(std::vector<Sql> rows);
    void esquece();

    /// In the save's transaction: locks the rows and refuses when one of them changed since it was read.
    void exige() const;
    /// In the transaction of an action of the window itself, once that has its lock: what the window writes is no
    /// other's change, so the rows that nobody else changed meanwhile are read again as that action commits. A row
    /// that another workstation changed keeps the version that was read, and the save is still refused.
    void acompanha();
    /// The window has just read these rows itself, as when it takes a person from the registry into the record, where
    /// the user may have saved that person: their versions are those of now, and a row that the save did not write
    /// before is added to it. Nothing while the record is not being altered.
    void releu(const std::vector<Sql>& lidas);

private:
    std::vector<Value> atuais(bool locked) const;

    std::vector<Sql> rows;
    std::vector<Value> versions;
};
