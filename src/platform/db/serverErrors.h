#pragma once

struct pg_conn;
struct pg_result;

/// A failure as the server, or libpq for it, tells it. The clerk reads words by its class (SQLSTATE) that say what to
/// do, and the server's own text, in its own language, goes to the log ("exequor.database"): only a refusal that the
/// database's routines raise (P0001) is shown as they wrote it.
struct ServerError {
    /// Of a statement that failed. The connection gives the text when the result has none.
    static ServerError of(const pg_result* result, pg_conn* connection);
    /// Of a connection that could not be made, from libpq's message in its verbose form.
    static ServerError ofConnecting(pg_conn* connection);

    /// What the clerk reads, the server's text written to the log first.
    QString told() const;
    /// The same for a connection that could not be made to the database so named.
    QString toldOnConnecting(const QString& database) const;

    /// Empty when libpq gave none, as when the line fell or no server answered.
    QByteArray state;
    /// The server ends the connection after it.
    bool fatal = false;
    /// The server's primary message, or libpq's whole one, in its own language.
    QString text;
    /// libpq gave up waiting for the server to answer the connection.
    bool timedOut = false;
    /// The server asked for a password that this workstation does not have.
    bool neededPassword = false;

private:
    /// The class and the text from libpq's message, which names the class in its verbose form.
    void readMessageOf(pg_conn* connection);
};

/// Connects as PQconnectdbParams does, "connect_timeout" included, for each address of each server in turn, but with
/// the server's errors in their verbose form from the start: libpq's message is all that is left of a failed
/// connection, and only that form names the class. Gives the connection made, or raises ConnectionLost in words for the
/// clerk.
pg_conn* connectOrTell(const char* const* keys, const char* const* values, const QString& database);
