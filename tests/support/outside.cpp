/*
 * Writes the addresses and accounts of the test's peers into Geral.Ini, where the program looks up
 * its services. Stored objects are handled without the program: while the store's address is a
 * folder, the bucket is a folder inside it, and its files are listed, written and removed
 * directly. It also makes small PDF and picture samples in memory.
 */
#include "support/outside.h"

#include "core/uGeral.h"
#include "platform/values/files.h"

namespace {

void trustPeers()
{
    Geral.Ini.WriteString("Rede", "ArquivoCA", trustingPeers().extraCaFile);
}

QDir bucketFolder()
{
    return QDir(Geral.Ini.ReadString("Armazenamento", "Endereco"))
        .filePath(Geral.Ini.ReadString("Armazenamento", "Bucket"));
}

} // namespace

void useWebServer(const WebServer& server, const QString& section, const QString& key)
{
    trustPeers();
    Geral.Ini.WriteString(section, key, server.url());
}

void useMailServer(const MailServer& server, const QString& section, const QString& address)
{
    trustPeers();
    const Mailbox mailbox = server.mailbox(address);
    Geral.Ini.WriteString(section, "Servidor", mailbox.host);
    Geral.Ini.WriteString(section, "Porta", QString::number(mailbox.port));
    Geral.Ini.WriteString(section, "Seguranca", mailbox.security == Mailbox::implicitTls ? "TLS" : "STARTTLS");
    Geral.Ini.WriteString(section, "Endereco", mailbox.address);
    Geral.Ini.WriteString(section, "Senha", mailbox.password);
}

void useStore(const StoreAccount& account)
{
    Geral.Ini.WriteString("Armazenamento", "Endereco", account.endpoint);
    Geral.Ini.WriteString("Armazenamento", "Regiao", account.region);
    Geral.Ini.WriteString("Armazenamento", "ChaveDeAcesso", account.accessKey);
    Geral.Ini.WriteString("Armazenamento", "ChaveSecreta", account.secretKey);
}

// The address is read before the body replaces it with the server's URL. While this object lives
// there is no bucket folder, so the functions for stored objects belong before or after it.
RefusingStore::RefusingStore() : usualEndpoint(Geral.Ini.ReadString("Armazenamento", "Endereco"))
{
    server.answer("/", {.status = 403, .body = "<Error><Code>AccessDenied</Code></Error>"});
    useStore({server.url(), "us-east-2", "chave", "segredo"});
}

RefusingStore::~RefusingStore()
{
    Geral.Ini.WriteString("Armazenamento", "Endereco", usualEndpoint);
}

QStringList storedObjects()
{
    const QDir bucket = bucketFolder();
    QStringList names;
    for (QDirIterator files(bucket.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        names << bucket.relativeFilePath(files.next());
    // The iterator promises no order, so the names are sorted to let tests compare whole lists.
    names.sort();
    return names;
}

void storeObject(const QString& name, const QByteArray& content)
{
    const QFileInfo file(bucketFolder(), name);
    // A name may contain folders: "exequor-os/a.pdf" needs "exequor-os" to exist before the file
    // can be written.
    QDir().mkpath(file.path());
    writeFile(file.filePath(), content);
}

void removeStoredObject(const QString& name)
{
    QFile::remove(bucketFolder().filePath(name));
}

QByteArray samplePdf(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.setFont(QFont("Liberation Serif", 24));
    for (int page = 1; page <= pages; ++page) {
        // The writer starts with a page of its own, so three pages take two calls.
        if (page > 1)
            writer.newPage();
        painter.drawText(1000, 1500, QString("Certidão de óbito, folha %1").arg(page));
    }
    // Ending the painter completes the PDF, so the buffer must not be read before.
    painter.end();
    return buffer.data();
}

QByteArray samplePicture(const char* format)
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    // The temporary painter ends with this statement, before the image is saved.
    QPainter(&image).fillRect(image.rect(), QGradient(QGradient::MorpheusDen));
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}
