/*
 * Keeps buckets of named objects behind one interface, either in an S3 service over HTTP or in a
 * folder on disk. The account's endpoint decides which of the two is opened. Both stores build
 * object paths through the same check of names, and both word their coded refusals from the same
 * table. A missing object is thus told by the same code in either, so callers need not know which
 * store they hold. Trouble other than a refusal leaves as a different Error.
 */
#include "platform/net/ObjectStore.h"

#include "platform/net/Http.h"
#include "platform/values/files.h"

namespace {

// Without a code the StoreRefusal keeps an empty one, and isMissingObject is then false.
[[noreturn]] void refuse(const QString& reason, const QString& code = {})
{
    throw StoreRefusal(QString("O armazenamento de arquivos recusou a operação: %1").arg(reason), code);
}

/// What the store's code means, and what to do about it, in the words of whoever keeps the settings.
QString reasonFor(const QString& code, const QString& bucket)
{
    const QString checkBucket = "confira o nome do bucket nas configurações do armazenamento";
    if (code == "NoSuchBucket")
        return QString("ele não tem o bucket \"%1\"; %2").arg(bucket, checkBucket);
    if (code == "InvalidBucketName")
        return QString("\"%1\" não é um nome de bucket válido; %2").arg(bucket, checkBucket);
    if (code == "BucketAlreadyExists")
        return QString("o nome de bucket \"%1\" já pertence a outra conta; escolha outro nas configurações do "
                       "armazenamento")
            .arg(bucket);
    if (code == "NoSuchKey")
        return "o arquivo não está nele";
    if (code == "InvalidAccessKeyId")
        return "ele não reconhece a chave de acesso da empresa; confira a chave de acesso nas configurações do "
               "armazenamento";
    if (code == "SignatureDoesNotMatch")
        return "a chave secreta não corresponde à chave de acesso; confira a chave secreta nas configurações do "
               "armazenamento";
    // Also reached with a code that send fills in itself, for a 403 that names none.
    if (code == "AccessDenied" || code == "AllAccessDisabled" || code == "AccountProblem")
        return "a chave de acesso da empresa não tem permissão para esta operação; peça ao administrador do "
               "armazenamento que a conceda";
    if (code == "RequestTimeTooSkewed")
        return "o relógio deste computador está longe do relógio do armazenamento; acerte a data, a hora e o fuso "
               "horário deste computador";
    // Four codes with one cause for the user: the request went to, or asked for, a region that
    // does not match the bucket.
    if (code == "AuthorizationHeaderMalformed" || code == "PermanentRedirect" ||
        code == "IllegalLocationConstraintException" || code == "InvalidLocationConstraint")
        return QString("o bucket \"%1\" não está na região configurada; confira a região nas configurações do "
                       "armazenamento")
            .arg(bucket);
    if (code == "EntityTooLarge")
        return "o arquivo é maior do que ele aceita";
    // The parentheses it speaks of are added by refuseWithCode, so this text must not be used
    // without them.
    return "ele deu um motivo que este programa não conhece; informe ao suporte o código entre parênteses";
}

/// A refusal that the store gave in one of its codes, which follows the words, as whoever supports the firm knows it,
/// and is kept apart for whoever must tell one refusal from another.
[[noreturn]] void refuseWithCode(const QString& code, const QString& bucket)
{
    // For "NoSuchKey" the message ends in "o arquivo não está nele (NoSuchKey)."
    refuse(QString("%1 (%2).").arg(reasonFor(code, bucket), code), code);
}

/// "bucket/object". Names come from the database, and none may stand for the bucket itself or lead out of it.
QString pathOf(const QString& bucket, const QString& object)
{
    // The backslash counts as a separator in the check alone, because Windows takes it for one;
    // the path returned keeps it. With the bucket "docs", "2024/a.pdf" passes, while "", "/a",
    // "a//b" and "..\a" are refused, the first three because they leave an empty element.
    const QString path = bucket + '/' + object;
    for (const QString& element : QString(path).replace('\\', '/').split('/'))
        if (element.isEmpty() || element == "." || element == "..")
            refuse(QString("o nome \"%1\" é inválido.").arg(object));
    return path;
}

// Gathers the elements of that name at any depth, in document order and whatever their namespace.
// Empty input gives an empty list, and input that is not well-formed ends the loop at the error,
// as atEnd is then true.
QStringList textsOf(const QByteArray& xml, const QString& element)
{
    QStringList texts;
    for (QXmlStreamReader reader(xml); !reader.atEnd();)
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element)
            texts << reader.readElementText();
    return texts;
}

class S3Store : public ObjectStore {
public:
    S3Store(const StoreAccount& account, const NetworkOptions& options) : account(account), http(options) {}

    // The empty path addresses the service itself, which answers with one Name element per bucket.
    QStringList buckets() const override { return textsOf(send("GET", ""), "Name"); }

    void createBucket(const QString& bucket) override
    {
        // The service's first region is the one that must not be named.
        const QString place = account.region == "us-east-1"
                                  ? QString()
                                  : QString("<CreateBucketConfiguration><LocationConstraint>%1"
                                            "</LocationConstraint></CreateBucketConfiguration>")
                                        .arg(account.region);
        // For the region "sa-east-1" the body is the XML that names it; for "us-east-1" it is
        // empty.
        send("PUT", bucket, {{"Content-Type", "application/xml"}, {"x-amz-acl", "private"}}, place.toUtf8());
    }

    void put(const QString& bucket, const QString& object, const QByteArray& content) override
    {
        // The type follows from the extension alone, so the content is not examined. An unknown
        // extension gives Qt's default type, application/octet-stream.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(object, QMimeDatabase::MatchExtension);
        send("PUT", pathOf(bucket, object), {{"Content-Type", type.name()}}, content);
    }

    QByteArray get(const QString& bucket, const QString& object) const override
    {
        return send("GET", pathOf(bucket, object));
    }

    // S3 answers the deletion of an absent key with success, which is what the interface promises.
    void remove(const QString& bucket, const QString& object) override { send("DELETE", pathOf(bucket, object)); }

private:
    QString urlOf(const QString& path) const
    {
        // An endpoint without a scheme is taken for a host and gets https. In the path the slashes
        // stay as they are and the rest is encoded: "docs/a b.pdf" becomes "docs/a%20b.pdf".
        const QString base = account.endpoint.contains("://") ? account.endpoint : "https://" + account.endpoint;
        return (base.endsWith('/') ? base : base + '/') + QUrl::toPercentEncoding(path, "/");
    }

    // Each operation of this store ends here, so signing and the telling of refusals from failures
    // have a single place.
    QByteArray send(const QString& method, const QString& path, const HttpFields& headers = {},
                    const QByteArray& body = {}) const
    {
        const HttpResponse response =
            http.send({.method = method,
                       .url = urlOf(path),
                       .headers = headers,
                       .body = body,
                       .signedWith = AwsCredentials{account.accessKey, account.secretKey, account.region, "s3"}});
        // Only the code is passed on: the rest of a refusal may quote the access key. An answer with no body, as to a
        // HEAD, has its status alone.
        if (!response.succeeded() && response.status < 500) {
            // Empty when the body holds no such element.
            const QString code = textsOf(response.body, "Code").value(0);
            // The bucket is the first element, "docs" in "docs/2024/a.pdf", and is empty when the
            // buckets are listed.
            const QString bucket = path.section('/', 0, 0);
            if (!code.isEmpty())
                refuseWithCode(code, bucket);
            if (response.status == 403)
                refuseWithCode("AccessDenied", bucket);
            // No code is passed on here, since the store gave none.
            refuse(QString("ele respondeu \"%1\"; informe-o ao suporte.").arg(response.statusText));
        }
        // Reached by successes and by statuses from 500 up. The latter mean that the store failed,
        // not that it said no, so they must not become a StoreRefusal.
        return response.requireSuccess().body;
    }

    StoreAccount account;
    HttpClient http;
};

/// A bucket is a sub-folder, and an object a file in it.
class FolderStore : public ObjectStore {
public:
    explicit FolderStore(const QString& folder) : root(folder) {}

    // Files that lie directly in the root belong to no bucket and are not listed.
    QStringList buckets() const override { return QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

    void createBucket(const QString& bucket) override
    {
        // An existing folder is no error to mkpath, so creating a bucket twice succeeds here.
        makeFolder(root.filePath(bucket));
        // Only the owner gets in, as the interface promises a private bucket. On Unix a folder
        // needs the execute right to be entered.
        QFile::setPermissions(root.filePath(bucket), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void put(const QString& bucket, const QString& object, const QByteArray& content) override
    {
        // The name is checked before anything on the disk is touched.
        const QString file = fileOf(bucket, object);
        // Must come before makeFolder, which would otherwise create the missing bucket on the way,
        // without its restricted permissions.
        if (!root.exists(bucket))
            refuseWithCode("NoSuchBucket", bucket);
        // An object's name may hold slashes: "2024/a.pdf" needs the sub-folder "2024" first.
        makeFolder(QFileInfo(file).path());
        writeFile(file, content);
    }

    QByteArray get(const QString& bucket, const QString& object) const override
    {
        const QString file = fileOf(bucket, object);
        if (!root.exists(bucket))
            refuseWithCode("NoSuchBucket", bucket);
        // A name that leads to a folder, as "2024" does once "2024/a.pdf" is stored, counts as
        // missing too.
        if (!QFileInfo(file).isFile())
            refuseWithCode("NoSuchKey", bucket);
        return readFile(file);
    }

    void remove(const QString& bucket, const QString& object) override
    {
        QFile file(fileOf(bucket, object));
        if (!root.exists(bucket))
            refuseWithCode("NoSuchBucket", bucket);
        // An absent file passes without complaint. Sub-folders left empty by a removal stay.
        if (file.exists() && !file.remove())
            refuse(
                "não foi possível apagar o arquivo da sua pasta; confira as permissões das pastas do armazenamento.");
    }

private:
    QString fileOf(const QString& bucket, const QString& object) const { return root.filePath(pathOf(bucket, object)); }

    static void makeFolder(const QString& path)
    {
        if (!QDir().mkpath(path))
            throw Error(QString("Não foi possível criar a pasta %1.").arg(path));
    }

    QDir root;
};

} // namespace

std::unique_ptr<ObjectStore> ObjectStore::open(const StoreAccount& account, const NetworkOptions& options)
{
    // A folder needs neither keys, region nor network options, so they are dropped here.
    if (account.isFolder())
        return std::make_unique<FolderStore>(account.endpoint);
    return std::make_unique<S3Store>(account, options);
}
