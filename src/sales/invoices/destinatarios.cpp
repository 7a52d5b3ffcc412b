#include "sales/invoices/destinatarios.h"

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
        db.first("select flEmitida from fisDestinatarioNFSe where idDestinatarioNFSe = ? for update",
                 marcada.idDestinatarioNFSe);
    require(bool(destinatario), "Este destinatário não existe mais.");
    return destinatario.flag("flEmitida");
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
