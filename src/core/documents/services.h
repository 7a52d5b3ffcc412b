#pragma once

// The services outside the program, as Config.ini sets them up. Config.example.ini describes each setting.
// One that is missing raises a Refusal that names it.

#include "platform/net/Http.h"
#include "platform/net/Mail.h"

NetworkOptions networkOptions();

HttpClient httpClient();
/// The address that a setting holds, followed by a path that begins with "/".
QString serviceUrl(const QString& section, const QString& key, const QString& path);

/// The mailbox of a section such as "Email.Pagamentos".
Mailbox configuredMailbox(const QString& section);
void sendMail(const Mailbox& from, const Mail& mail);

// These raise when they fail, a StoreRefusal when the store says no. A failed download leaves no file, and
// keeps one that was there. Forms use them through Attachments.

/// Creates the bucket when the store does not list it.
void AWS_S3_EnviarArquivo(const QString& nmArquivoLocal, const QString& nmArquivoNaNuvem);
QByteArray AWS_S3_LerArquivo(const QString& nmArquivoNaNuvem);
void AWS_S3_BaixarArquivo(const QString& nmArquivoNaNuvem, const QString& nmArquivoLocal);
void AWS_S3_DeletarArquivo(const QString& nmArquivoNaNuvem);
void BaixarArquivo(const QString& URLOrigem, const QString& ArquivoDestino);
