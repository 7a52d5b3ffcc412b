/*
 * Keeps an order's death certificate in the file store and its record in funArquivoOS. The file is
 * sent first and registered second, so a failed upload stops GravaCertidao before its transaction
 * begins.
 */
#include "service_orders/certidao.h"

#include "platform/widgets/ownWords.h"
#include "service_orders/ordem.h"

void EnviaCertidaoObito(const Attachment& file)
{
    inOwnWords(
        db, [&] { Anexos::OS.upload(file, "Erro ao anexar arquivo."); },
        [](const Error& error) { return Refusal("ERRO: " + messageOf(error)); });
}

void RegistraCertidao(int idOS, const Attachment& file)
{
    Transaction transaction(db);
    TravaOS(idOS);
    const Record former =
        db.first("select * from funArquivoOS where idOS = ? and idTipoArquivo = ? order by idArquivoOS desc limit 1",
                 idOS, TipoArquivoOS::CertidaoDeObito);
    if (former)
        db.call("SPDfunArquivoOS", {{"@idArquivoOS", former["idArquivoOS"]}});
    db.call("SPIfunArquivoOS", {{"@idOS", idOS},
                                {"@nmArquivo", file.storedName},
                                {"@dsTamanho", file.size},
                                {"@idTipoArquivo", TipoArquivoOS::CertidaoDeObito}});
    // The old file goes after the commit, since a rollback would still need it. When both records
    // bear the same stored name it is kept, because discarding it would take the new certificate's
    // file.
    if (const QString name = former.text("nmArquivo"); former && name != file.storedName)
        db.afterCommit([name] { Anexos::OS.discard(name); });
    transaction.commit();
}

void GravaCertidao(int idOS, const Attachment& file, const Handler& alongside)
{
    EnviaCertidaoObito(file);
    Transaction transaction(db);
    RegistraCertidao(idOS, file);
    alongside();
    transaction.commit();
}
