#pragma once

// What the banks' web APIs have in common: credentials, tokens, the request and its outcome.

#include "core/documents/services.h"
#include "platform/db/Rows.h"
#include "platform/net/Json.h"

/// A row of tbgTokenAPI.
struct CredencialAPI {
    int idToken = 0;
    QString client_id, secret_id;

    /// Raises on the empty record.
    static CredencialAPI de(const Record& linha);
    static CredencialAPI de(int idToken);
};

struct TokenAPI {
    /// Empty when the bank gave none.
    QString texto;
    /// In seconds, as the bank gave it; 0 for a token that was in store.
    int validade = 0;
    QString erro;
};

/// The stored token while it has more than ten seconds to live, by the server's clock; else "".
QString ConsultaParametrosToken(int idToken);
void UpdateParametrosToken(const QString& token, const QString& client_id, int qtdValidade);
/// The stored token, which all workstations share, or else a new one from the bank.
TokenAPI ObterTokenAPI(const CredencialAPI& credencial, const QString& URL_Token, bool comCertificado);
ClientCertificate GeraCertificadoChave(int idToken);

/// A JSON body as the banks take it.
HttpRequest PedidoJson(const QString& url, const Json& corpo);

/// Calls to a bank under one token, and how the last one went.
struct ChamadaAPI {
    CredencialAPI credencial;
    QString dsToken;

    /// The bank took the call. It stays true if reading the answer raises afterwards.
    bool PostResult = false;
    QString PostError;
    /// The body of the last answer.
    QString GetResponseError;

    /// Starts a call. False, with the reason in PostError, when there is no token.
    bool temToken();
    /// The answer when its status is 200; on any other, nothing, and the reason in PostError.
    std::optional<QJsonValue> envia(HttpRequest pedido);
    /// A bank may quote the request back, so what it says passes through this before anyone reads it.
    QString semSegredos(QString texto) const;
};

/// A member of an answer, be it a text or a number; "" when it is missing or null.
QString TextoJson(const QJsonValue& membro);

/// Without the punctuation that the banks refuse.
QString SubstituirCaracteres(QString Texto);
/// The first `Tamanho` characters, or the last when `Direita`.
QString CortaString(const QString& Texto, int Tamanho, bool Direita = false);
/// In upper case, without braces.
QString GerarUUID();
