/*
 * Adds and deletes the instalments of a redemption, taking the lock on the redemption before
 * reading or changing them. Both operations go through Parcelamento, and a redemption that no
 * longer exists stops them in travaResgate.
 */
#include "agreements/redemption/resgate.h"

#include "billing/instalments/exclusao.h"

namespace {

Record travaResgate(const Parcelamento& parcelamento)
{
    const Record resgate = parcelamento.trava();
    require(bool(resgate), "Este resgate não existe mais.");
    return resgate;
}

} // namespace

int IncluiParcelaDoResgate(int idResgate, TParcela parcela, bool flGeraNumeroDocumento)
{
    const Parcelamento parcelamento = Parcelamento::doResgate(idResgate);
    Transaction transaction(db);
    const Record resgate = travaResgate(parcelamento);
    // Taken under the lock, so two workstations adding at once do not get the same reference; it
    // replaces the one the caller sent.
    parcela.cdReferencia = parcelamento.proximaReferencia();
    std::optional<qint64> nnDocumento;
    if (flGeraNumeroDocumento)
        nnDocumento = parcelamento.proximoDocumento(resgate.text("cdResgate").toLongLong());
    const int idFatura = parcelamento.insere(parcela, nnDocumento);
    transaction.commit();
    return idFatura;
}

void ExcluiParcelasDoResgate(int idResgate, const QList<int>& marcadas)
{
    const Parcelamento parcelamento = Parcelamento::doResgate(idResgate);
    std::vector<Record> ultimas;
    {
        // Checks the whole selection before anything is deleted, and ends without a commit as
        // nothing was written.
        Transaction transaction(db);
        travaResgate(parcelamento);
        TravaFaturas(marcadas);
        ultimas = ExigeExcluiveis(parcelamento.parcelas(), marcadas);
    }
    for (const Record& parcela : ultimas) {
        const int idFatura = parcela.integer("idFatura");
        Transaction transaction(db);
        travaResgate(parcelamento);
        TravaFaturas({idFatura});
        // The locks were released between transactions, so the instalment is checked again against
        // what is stored now.
        ExigeExcluiveis(parcelamento.parcelas(), {idFatura});
        parcelamento.exclui(idFatura);
        transaction.commit();
    }
}
