/*
 * Turns settings into what the program connects with: network options, an HTTP client, service
 * addresses, a mailbox and an object store. Nothing is kept here between calls, so each file
 * operation opens its own store or client. The same network options reach the store, HTTP and mail
 * alike, and the store functions all work in the one configured bucket.
 */
#include "core/documents/services.h"

#include "core/uGeral.h"
#include "platform/net/ObjectStore.h"
#include "platform/values/files.h"

namespace {

void requireValid(bool valid, const QString& section, const QString& key)
{
    require(valid, QString("A configuração \"%1\" na seção [%2] do arquivo %3 é inválida.")
                       .arg(key, section, Geral.Ini.FileName()));
}

int positiveSetting(const QString& section, const QString& key, int fallback)
{
    const QString text = Geral.Ini.ReadString(section, key);
    // Only an empty text takes the fallback. A text that is no number becomes 0 and is refused
    // below, just as a 0 or a negative number is.
    const int number = text.isEmpty() ? fallback : parseInteger(text).value_or(0);
    requireValid(number > 0, section, key);
    return number;
}

QString storeSetting(const QString& key)
{
    return Geral.Ini.RequireString("Armazenamento", key);
}

std::unique_ptr<ObjectStore> openStore()
{
    StoreAccount account{.endpoint = storeSetting("Endereco")};
    // A folder needs no more than its address; asking for the region and the keys would raise for
    // settings that it has no use for.
    if (!account.isFolder()) {
        account.region = storeSetting("Regiao");
        account.accessKey = storeSetting("ChaveDeAcesso");
        account.secretKey = storeSetting("ChaveSecreta");
    }
    return ObjectStore::open(account, networkOptions());
}

} // namespace

NetworkOptions networkOptions()
{
    NetworkOptions options{.extraCaFile = Geral.Ini.ReadString("Rede", "ArquivoCA")};
    // The timeout that NetworkOptions starts with is the fallback when the setting is empty.
    options.timeout = std::chrono::seconds(positiveSetting("Rede", "TempoLimite", int(options.timeout.count())));
    return options;
}

HttpClient httpClient()
{
    return HttpClient(networkOptions());
}

QString serviceUrl(const QString& section, const QString& key, const QString& path)
{
    const QString base = Geral.Ini.RequireString(section, key);
    requireValid(base.startsWith("https://") || base.startsWith("http://"), section, key);
    // Drops one closing slash, since the path brings its own: "x/" and "/a" give "x/a".
    return (base.endsWith('/') ? base.chopped(1) : base) + path;
}

Mailbox configuredMailbox(const QString& section)
{
    // Matched in upper case, so "tls" works too. The choice also sets the port that an empty
    // "Porta" stands for.
    const QString security = Geral.Ini.ReadString(section, "Seguranca", "STARTTLS").toUpper();
    requireValid(security == "STARTTLS" || security == "TLS", section, "Seguranca");
    const bool implicit = security == "TLS";
    return {.host = Geral.Ini.RequireString(section, "Servidor"),
            .port = positiveSetting(section, "Porta", implicit ? 465 : 587),
            .security = implicit ? Mailbox::implicitTls : Mailbox::startTls,
            .address = Geral.Ini.RequireString(section, "Endereco"),
            .password = Geral.Ini.RequireString(section, "Senha")};
}

void sendMail(const Mailbox& from, const Mail& mail)
{
    sendMail(from, mail, networkOptions());
}

void AWS_S3_EnviarArquivo(const QString& nmArquivoLocal, const QString& nmArquivoNaNuvem)
{
    const auto store = openStore();
    const QString bucket = storeSetting("Bucket");
    // Read before the store is changed, so a local file that cannot be read does not leave a new
    // bucket behind.
    const QByteArray content = readFile(nmArquivoLocal);
    if (!store->buckets().contains(bucket))
        store->createBucket(bucket);
    store->put(bucket, nmArquivoNaNuvem, content);
}

QByteArray AWS_S3_LerArquivo(const QString& nmArquivoNaNuvem)
{
    return openStore()->get(storeSetting("Bucket"), nmArquivoNaNuvem);
}

void AWS_S3_BaixarArquivo(const QString& nmArquivoNaNuvem, const QString& nmArquivoLocal)
{
    // The whole content is fetched before writeFile starts, so a failed fetch never touches the
    // local file.
    writeFile(nmArquivoLocal, AWS_S3_LerArquivo(nmArquivoNaNuvem));
}

void AWS_S3_DeletarArquivo(const QString& nmArquivoNaNuvem)
{
    openStore()->remove(storeSetting("Bucket"), nmArquivoNaNuvem);
}

void BaixarArquivo(const QString& URLOrigem, const QString& ArquivoDestino)
{
    writeFile(ArquivoDestino, httpClient().download(URLOrigem));
}
