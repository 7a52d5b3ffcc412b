#include "sales/invoices/destinatarios.h"

#include "core/forms/versoes.h"
#include "sales/venda.h"
#include "service_orders/ordem.h"

namespace {

/// Gives whether it was issued, read under a lock. The order or the sale is locked first, as their saves lock it before
/// its recipient, and the line of its history needs it.
bool trava(const NFSeMarcada& marcada)
{
    if (marcada.flTipo == TipoNFSe::Venda)
        TravaVenda(marcada.idRegistro);
    else
        TravaOS(marcada.idRegistro);
    const Record destinatario =
        travaLinha(linhaGravada("fisDestinatarioNFSe", "idDestinatarioNFSe", marcada.idDestinatarioNFSe));
    require(bool(destinatario), "Este destinatário não existe mais.");
    return destinatario.flag("flEmitida");
}

/// The order's and the sale's saves lock the record before its recipient, so a correction takes it first too. It is not
/// told to a window altering the record, as the record's own actions are: the correction is no change of that window's.
void travaDono(const NFSeMarcada& marcada)
{
    const bool venda = marcada.flTipo == TipoNFSe::Venda;
    db.run(Sql("select from ? where ? = ? for update", Sql::name(venda ? "funVenda" : "funOS"),
               Sql::name(venda ? "idVenda" : "idOS"), marcada.idRegistro));
}

/// Only the newest row of the order or the sale is its recipient.
bool eORecente(const NFSeMarcada& marcada)
{
    const QString dono = marcada.flTipo == TipoNFSe::Venda ? "idVenda" : "idOS";
    return db.value(Sql("select max(idDestinatarioNFSe) from fisDestinatarioNFSe where ? = ?", Sql::name(dono),
                        marcada.idRegistro))
               .integer() == marcada.idDestinatarioNFSe;
}

void marca(const NFSeMarcada& marcada, bool emitida)
{
    db.call("SPUfisDestinatarioNFSe_Emitida", {{"@idDestinatarioNFSe", marcada.idDestinatarioNFSe},
                                               {"@flEmitida", emitida},
                                               {"@idUsuarioEmitiu", emitida ? Value(Geral.idUsuario) : Null}});
    const QString linha = emitida ? "NFS-e Marcada como Emitida" : "NFS-e Marcada como Não Emitida";
    if (marcada.flTipo == TipoNFSe::Venda)
        InsereHistoricoVenda(marcada.idRegistro, linha);
    else
        InsereHistoricoOS(marcada.idRegistro, linha);
}

} // namespace

int MarcaComoEmitidas(const std::vector<NFSeMarcada>& marcadas)
{
    Transaction transaction(db);
    int quantas = 0;
    for (const NFSeMarcada& marcada : marcadas) {
        if (trava(marcada))
            continue;
        marca(marcada, true);
        ++quantas;
    }
    transaction.commit();
    return quantas;
}

void MarcaComoNaoEmitida(const NFSeMarcada& marcada)
{
    Transaction transaction(db);
    require(trava(marcada), "Registro Já se Encontra como Não Emitido!");
    marca(marcada, false);
    transaction.commit();
}

void GravaDestinatario(const NFSeMarcada& marcada, const VersoesLidas& lida, const Params& dados)
{
    Transaction transaction(db);
    travaDono(marcada);
    lida.exige();
    require(eORecente(marcada), VersoesLidas::alteradoPorOutro);
    db.call("SPUfisDestinatarioNFSe", Params(dados).set("@idDestinatarioNFSe", marcada.idDestinatarioNFSe));
    transaction.commit();
}
