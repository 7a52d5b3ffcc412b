#pragma once

// Points the settings of a DatabaseTest at peers. Until told otherwise its store is a folder of its own, and
// no other service is set up.

#include "support/peers.h"

void useWebServer(const WebServer& server, const QString& section, const QString& key);
void useMailServer(const MailServer& server, const QString& section = "Email.Pagamentos",
                   const QString& address = "pagamentos@example.com");
void useStore(const StoreAccount& account);

/// The store says no to everything, for as long as this lives.
class RefusingStore {
public:
    RefusingStore();
    ~RefusingStore();

private:
    WebServer server;
    QString usualEndpoint;
};

/// What the test's own store holds, in order: "exequor-os/250305101530250-a.pdf".
QStringList storedObjects();
void storeObject(const QString& name, const QByteArray& content);
/// Takes an object out of the store behind the program's back, as one lost would be.
void removeStoredObject(const QString& name);

/// Files that a viewer can show.
QByteArray samplePdf(int pages = 1);
QByteArray samplePicture(const char* format = "PNG");
