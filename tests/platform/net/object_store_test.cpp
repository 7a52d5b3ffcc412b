/*
 * Holds two kinds of ObjectStore, an S3 service and a plain folder, to one contract, and checks
 * how refusals read and how requests are signed. ObjectStore::open picks the kind from the
 * account's endpoint. StoreServer plays a service that keeps objects, while WebServer gives canned
 * answers and records requests, so that signatureOf can work out the signatures again from what
 * arrived. A refusal by the store is a StoreRefusal; a lost connection is a NetworkError.
 */
#include "support/peers.h"
#include "support/printing.h"

using namespace testing;

namespace {

// Runs the same steps on whichever store the account opens, and expects that store to start
// without buckets.
void expectToKeepObjects(const StoreAccount& account)
{
    const auto store = ObjectStore::open(account, {});
    // Space, +, %, # and ? have a meaning in URLs, so the name survives only if it is escaped on
    // its way to the service.
    const QString name = "exequor-os/Certidão de óbito + 50% #1?.pdf";
    QByteArray content;
    for (int i = 0; i < 2'000'000; ++i)
        content += char(i * 7);

    EXPECT_THAT(store->buckets(), IsEmpty());
    // A put does not create its bucket: the same call succeeds once createBucket has run.
    EXPECT_THROW(store->put("arquivos", name, content), StoreRefusal);
    store->createBucket("arquivos");
    EXPECT_THAT(store->buckets(), ElementsAre("arquivos"));

    store->put("arquivos", name, content);
    store->put("arquivos", "empty", {});
    EXPECT_EQ(store->get("arquivos", name), content);
    EXPECT_EQ(store->get("arquivos", "empty"), "");

    // Both stores refuse an empty name, a name that ends in a slash and steps to a parent folder,
    // with backslashes counted as separators too.
    for (const char* bad : {"", "exequor-os/", "../outside", "a/..\\..\\outside"}) {
        EXPECT_THROW(store->put("arquivos", bad, "x"), StoreRefusal) << bad;
        EXPECT_THROW(store->remove("arquivos", bad), StoreRefusal) << bad;
    }

    store->remove("arquivos", name);
    // Removing an object that is already gone succeeds, so a removal can be repeated.
    store->remove("arquivos", name);
    EXPECT_THAT([&] { store->get("arquivos", name); }, ThrowsMessage<StoreRefusal>(HasSubstr("NoSuchKey")));
    // Whoever reads a missing object can tell it from any other refusal, in its own words.
    try {
        store->get("arquivos", name);
    } catch (const StoreRefusal& refusal) {
        EXPECT_TRUE(refusal.isMissingObject());
    }
    try {
        store->put("nenhum", "a", "x");
    } catch (const StoreRefusal& refusal) {
        EXPECT_FALSE(refusal.isMissingObject());
        EXPECT_EQ(refusal.code, "NoSuchBucket");
    }
}

/// The signature as the service works it out from what it received.
QString signatureOf(const WebServer::Request& request, const QString& signedHeaders, const StoreAccount& account)
{
    const auto sha256 = [](const QByteArray& bytes) {
        return QString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    };
    // The third line is the query string; it is left empty, so the result holds for requests
    // without a query.
    QStringList canonical{request.method, request.target, ""};
    for (const QString& name : signedHeaders.split(';'))
        canonical << name + ':' + request.header(name).value();
    canonical << "" << signedHeaders << sha256(request.body);

    const QString time = request.header("x-amz-date").value();
    // The scope starts with the date cut from the time stamp: 20250301T120000Z gives 20250301.
    const QStringList scope{time.left(8), account.region, "s3", "aws4_request"};
    const QStringList toSign{"AWS4-HMAC-SHA256", time, scope.join('/'), sha256(canonical.join('\n').toUtf8())};
    QByteArray key = "AWS4" + account.secretKey.toUtf8();
    // Each result is the key of the next round: date, region, s3 and aws4_request derive the
    // signing key, and the fifth round, over the text to sign, gives the signature itself.
    for (const QString& step : scope + QStringList{toSign.join('\n')})
        key = QMessageAuthenticationCode::hash(step.toUtf8(), key, QCryptographicHash::Sha256);
    return key.toHex();
}

} // namespace

TEST(ObjectStore, KeepsObjectsInAnS3Service)
{
    // The temporary server lives until the end of the full expression, so it is still there while
    // the helper runs.
    expectToKeepObjects(StoreServer().account());
}

TEST(ObjectStore, KeepsObjectsInAFolder)
{
    const QTemporaryDir folder;
    // Nothing has made the folder "store" yet, so a missing root must count as a store without
    // buckets.
    expectToKeepObjects({.endpoint = folder.filePath("store")});
}

TEST(ObjectStore, TellsARefusalFromAnError)
{
    StoreServer server;
    StoreAccount stranger = server.account();
    stranger.accessKey = stranger.secretKey = "SEGREDO";
    const auto store = ObjectStore::open(stranger, {});
    EXPECT_THAT([&] { store->buckets(); },
                ThrowsMessage<StoreRefusal>(AllOf(HasSubstr("InvalidAccessKeyId"), Not(HasSubstr("SEGREDO")))));

    server.stop();
    EXPECT_THROW(store->buckets(), NetworkError);
}

/// Whoever reads a refusal is told what is wrong and what to do, and the store's code follows for whoever supports
/// the firm.
TEST(ObjectStore, TellsEachRefusalInWordsThatSayWhatToDo)
{
    // Runs a request that must be refused and checks the message and the code. A code such as
    // NoSuchBucket must also stand in the message, in parentheses; an empty one means that the
    // refusal carries none.
    const auto expectRefusal = [](const std::function<void()>& request, const QString& words, const QString& code) {
        try {
            request();
            ADD_FAILURE() << "no refusal for " << code;
        } catch (const StoreRefusal& refusal) {
            EXPECT_TRUE(messageOf(refusal).startsWith("O armazenamento de arquivos recusou a operação: "));
            EXPECT_THAT(messageOf(refusal), HasText(words));
            EXPECT_THAT(messageOf(refusal), HasText(code.isEmpty() ? "" : '(' + code + ")."));
            EXPECT_EQ(refusal.code, code);
        }
    };

    StoreServer server;
    StoreAccount stranger = server.account();
    stranger.accessKey = "ESTRANHA";
    expectRefusal([&] { ObjectStore::open(stranger, {})->buckets(); },
                  "ele não reconhece a chave de acesso da empresa; confira a chave de acesso nas configurações",
                  "InvalidAccessKeyId");
    const QTemporaryDir folder;
    // Both stores alike, whatever is asked of the bucket: a removal that went through would take the row of a file
    // that stays in the bucket that the settings should have named.
    for (const auto& store : {ObjectStore::open(server.account(), {}), ObjectStore::open({folder.path()}, {})}) {
        expectRefusal([&] { store->get("nenhum", "a.pdf"); },
                      "ele não tem o bucket \"nenhum\"; confira o nome do bucket nas configurações", "NoSuchBucket");
        expectRefusal([&] { store->remove("nenhum", "a.pdf"); },
                      "ele não tem o bucket \"nenhum\"; confira o nome do bucket nas configurações", "NoSuchBucket");
    }

    // A folder stands where the file would be, so that the system cannot delete it; its own words stay out.
    QDir(folder.path()).mkpath("arquivos/a.pdf/dentro");
    // A directory under the root is a bucket, so the path made above gives both the bucket and a
    // non-empty directory in the object's place. No service answered here, so the code is empty.
    expectRefusal([&] { ObjectStore::open({folder.path()}, {})->remove("arquivos", "a.pdf"); },
                  "não foi possível apagar o arquivo da sua pasta; confira as permissões das pastas do armazenamento.",
                  "");

    WebServer other;
    const auto store = ObjectStore::open({other.url(), "us-east-2", "chave", "segredo"}, {});
    // The status and code to answer with, and words that the message must then contain. The last
    // code has no explanation of its own and gets the general request to report it.
    const std::tuple<int, const char*, const char*> answers[] = {
        {403, "SignatureDoesNotMatch", "a chave secreta não corresponde à chave de acesso; confira a chave secreta"},
        {403, "AccessDenied", "não tem permissão para esta operação; peça ao administrador do armazenamento"},
        {403, "RequestTimeTooSkewed", "acerte a data, a hora e o fuso horário deste computador"},
        {400, "AuthorizationHeaderMalformed", "o bucket \"arquivos\" não está na região configurada; confira a região"},
        {400, "EntityTooLarge", "o arquivo é maior do que ele aceita"},
        {409, "QuotaDaEmpresa", "informe ao suporte o código entre parênteses"},
    };
    for (const auto& [status, code, words] : answers) {
        // The answer for / also serves /arquivos/a.pdf, and setting it again replaces the one
        // before.
        other.answer("/", {.status = status, .body = QString("<Error><Code>%1</Code></Error>").arg(code).toUtf8()});
        expectRefusal([&] { store->put("arquivos", "a.pdf", "x"); }, words, code);
    }
    // Without a body the code comes from the status: 403 is read as AccessDenied, while 400 gives
    // no code and the message quotes the status line instead.
    other.answer("/", {.status = 403});
    expectRefusal([&] { store->get("arquivos", "a.pdf"); }, "não tem permissão", "AccessDenied");
    other.answer("/", {.status = 400});
    expectRefusal([&] { store->get("arquivos", "a.pdf"); }, "400 Bad Request\"; informe-o ao suporte", "");
}

TEST(ObjectStore, SignsWhatItSends)
{
    WebServer server(WebServer::tls);
    server.answer("/", {});
    // The endpoint names no scheme and the peer speaks TLS, so the store has to choose TLS by
    // itself.
    const StoreAccount account{QString("127.0.0.1:%1").arg(server.port()), "us-east-2", "KEY", "se+cr/et"};
    const auto store = ObjectStore::open(account, trustingPeers());
    store->createBucket("arquivos");
    store->put("arquivos", "os/Certidão (1).pdf", QByteArray("a\0b", 3));
    store->buckets();
    store->remove("arquivos", "os/a b");

    // The indexes below follow the order of the calls above: 0 created the bucket and 1 put the
    // object.
    const auto requests = server.requests();
    EXPECT_EQ(requests.at(0).header("x-amz-acl"), "private");
    EXPECT_THAT(QString(requests.at(0).body), HasText("<LocationConstraint>us-east-2<"));
    EXPECT_EQ(requests.at(1).target, "/arquivos/os/Certid%C3%A3o%20%281%29.pdf");
    for (const auto& request : requests) {
        // The list of signed headers is taken from the request itself, so the check does not
        // depend on which headers the client chooses to sign.
        const auto parts = QRegularExpression("Credential=KEY/.*SignedHeaders=(.*), *Signature=(.*)")
                               .match(request.header("Authorization").value());
        EXPECT_THAT(parts.captured(1), HasText("x-amz-content-sha256"));
        EXPECT_EQ(parts.captured(2), signatureOf(request, parts.captured(1), account)) << request.target;
    }
}
