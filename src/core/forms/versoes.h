#pragma once

#include "core/uDM.h"

/// A row that a save writes, as "table where key column = key".
Sql linhaGravada(const QString& table, const QString& keyColumn, const Value& key);
/// The same row, named by a key that the statement reads, such as an order's requester.
Sql linhaGravada(const QString& table, const QString& keyColumn, const Sql& key);

/// Locks the row until the open transaction ends and reads it as it is now, as an action does before it writes the
/// record. What the action then writes to that row is this workstation's own: a window that is altering the record and
/// read the row as the lock found it takes the version that the action commits for its own. The empty record when the
/// row is gone. `lock` is "for update" or "for no key update".
Record travaLinha(const Sql& row, const char* lock = "for update");
/// The same for every row of `table` that `condition` names, in one statement, in the order of their keys.
void travaLinhas(const QString& table, const QString& keyColumn, const Sql& condition, const char* lock = "for update");

/// The versions of the rows that a window writes back, as it read them: a save's at "Altera", a dialog's when it
/// showed the row. Another workstation's write in between must not be written over: the write is decided on these
/// versions, read again under a lock.
///
/// A row's version is PostgreSQL's `xmin` with the row's place, which every update of the row changes and a lock
/// leaves alone. This workstation's own writes are known without being told: each lock taken by `exige` or
/// `travaLinha` keeps the version that it found, and as its transaction commits, every window holding that same
/// version of the row takes the one committed. So a version that moved only through this workstation's locked writes
/// is followed, and one that another workstation moved in between is not, and still refuses the write.
///
/// Whose write it was decides the rest. The window's own actions and dialogs, which lock through `travaLinha` or a
/// `VersoesLidas` of their own, write for the window in front, where the user acts. A save of another window that
/// holds the row as its own, such as the registry of a person whom a dialog of the order's corrected, is refused, in
/// words that blame nobody. A row of others (`alheias`: the people of an order, say), which the window writes only in
/// the columns that its user changed, takes any of this workstation's writes as they came.
class VersoesLidas {
public:
    static inline const QString alteradoPorOutro =
        "Este registro foi alterado por outro usuário.\r\r"
        "Nada foi gravado. Cancele e altere-o novamente para ver o que o outro usuário gravou.";
    static inline const QString alteradoEmOutraJanela =
        "Este registro foi alterado em outra janela.\r\r"
        "Nada foi gravado. Cancele e altere-o novamente para ver o que foi gravado nela.";

    /// A dialog's, which writes for the window under it.
    VersoesLidas() : VersoesLidas(nullptr) {}
    /// Those of `janela`, the window whose writes these are.
    explicit VersoesLidas(const void* janela);
    VersoesLidas(const VersoesLidas&) = delete;
    ~VersoesLidas();

    /// Reads the versions of these rows as they are now, in one statement. A row that is missing has none.
    /// `alheias` are rows of others, written only in the columns that the window's user changed.
    void le(std::vector<Sql> proprias, std::vector<Sql> alheias = {});
    void esquece();
    /// Whether one of the rows is held at this version.
    bool guarda(const Value& versao) const;

    /// In the write's transaction: locks the rows and refuses when one of them changed since it was read, except by
    /// this workstation's own writes as above.
    void exige() const;
    /// The window has just read these rows of others itself, as when it takes a person from the registry into the
    /// record, where the user may have saved that person: their versions are those of now, and a row that was not
    /// read before is added. Nothing while no versions are held.
    void releu(const std::vector<Sql>& lidas);

    /// From now on, each row that a check or a lock takes is added here, as "table where ...", until this is called
    /// with none: what a sweep compares with the rows that a write updated.
    static void registraVerificadas(std::vector<Sql>* onde);
    /// Hears of each row that `exige` or `travaLinha` locks, as it locks it: what a test compares with the rows of
    /// windows that a transaction updated.
    static inline std::function<void(const Sql&)> aoTravar;
    /// The rows whose versions the windows and dialogs hold now, their own and those of others.
    static std::vector<Sql> guardadas();

private:
    struct Linha {
        Sql row;
        Value version;
        bool alheia = false;
        /// The version that another window of this workstation committed over the one read.
        Value deOutraJanela = {};
    };

    friend void seguirEscritas();
    void acompanha(const Value& antes, const Value& depois, const void* escritor, const void* frente);
    void reaparece(size_t linha, const Value& depois, const void* escritor, const void* frente);
    /// Whether a write for `escritor`, made with `frente` in front, is this window's own.
    bool escreveuPorEla(const void* escritor, const void* frente) const;

    const void* janela;
    std::vector<Linha> rows;
};
