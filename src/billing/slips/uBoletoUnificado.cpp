/*
 * Issues slips for whichever bank is asked, and cancels or marks as printed those that exist.
 * Issuing picks a generator by bank and reads the issuer from the parameters, or goes through a
 * fixed bank account. Cancelling locks the slip and judges whether it may have left the system: if
 * so it gets a cancellation movement, and if only an unsent entry holds it, both are deleted. For
 * BV the bank is also asked online, once the movement has been stored.
 */
#include "billing/slips/uBoletoUnificado.h"

#include "billing/accounts/registro.h"
#include "billing/accounts/uFinBoleto.h"
#include "billing/slips/bancos.h"

namespace {

// What decides between a cancellation movement and a deletion. With both members at their defaults
// there is nothing to cancel.
struct Situacao {
    /// A payer may hold it, or the bank may know it.
    bool saiuDoSistema = false;
    // The entry to delete along with the slip; 0 when no plain entry waits.
    int idEntradaNaoEnviada = 0;
};

/// Locks the slip and its movements, so that nobody prints or sends it while it is being judged. An entry with a PIX
/// charge that still waits is neither sent nor unsent: the remittance process decides what it means.
Situacao situacaoDoBoleto(int idBanco, int idBoleto)
{
    const Sql consulta("select flImpresso from cntBoleto where idBanco = ? and idBoleto = ? for update", idBanco,
                       idBoleto);
    const Record boleto = db.first(Geral.SalvaTextoSQL(consulta, "BoletoUnificado_CancelarBoletos.SQL"));
    if (!boleto)
        return {};

    Situacao situacao{.saiuDoSistema = boleto.flag("flImpresso")};
    // The `tableoid` condition keeps to the queue table that `slip_queue` gives for the slip's own
    // table.
    for (const Record& entrada :
         db.query(R"(select M.* from cntBoletoArquivoRemessa M
                     join cntBoleto B on B.idBoleto = M.idBoleto and M.tableoid = slip_queue(B.tableoid)
                     where B.idBanco = ? and B.idBoleto = ? and M.cdMovimento in (?, ?)
                     for update of M)",
                  idBanco, idBoleto, MovimentoDeBoleto::Entrada, MovimentoDeBoleto::EntradaComPix)) {
        // One sent entry, of either kind, is enough. An unprinted slip whose only entry is an
        // unsent `EntradaComPix` passes both branches and ends as `NadaACancelar`.
        if (!entrada.isNull("idArquivoRemessa"))
            situacao.saiuDoSistema = true;
        else if (entrada.text("cdMovimento") == MovimentoDeBoleto::Entrada)
            situacao.idEntradaNaoEnviada = entrada.integer("idBoletoArquivoRemessa");
    }
    return situacao;
}

// Returns the new movement's id, by which `cancelaNoBV` later marks it as carried out.
int IncluiMovimentoCancelamento(int idBanco, int idBoleto)
{
    Params movimento = NovoMovimento(idBoleto, MovimentoDeBoleto::Cancelamento, Geral.DataServidor());
    return db.call("SPI_BoletoArquivoRemessa", movimento.set("@idBanco", idBanco).set("@idContaBancaria", 0))
        .integer("@idBoletoArquivoRemessa");
}

void ExcluiBoletoArquivoRemessa(int idBanco, int idBoletoArquivoRemessa)
{
    db.call("SPD_BoletoArquivoRemessa", {{"@idBanco", idBanco}, {"@idBoletoArquivoRemessa", idBoletoArquivoRemessa}});
}

void ExcluiBoleto(int idBanco, int idBoleto)
{
    db.call("SPD_Boleto", {{"@idBanco", idBanco}, {"@idBoleto", idBoleto}});
}

/// Other systems issue these, so only they know what became of a slip.
bool emitidoPorOutroSistema(int idBanco)
{
    return idBanco == BancoBoleto::ItauQuietela || idBanco == BancoBoleto::SantanderQuietela ||
           idBanco == BancoBoleto::Caixa;
}

/// The movement counts as carried out only once the bank has agreed. Until then it waits for a remittance file.
Cancelamento cancelaNoBV(int idBoleto, int idCancelamento)
{
    try {
        CancelaBoletoPIX_BV(idBoleto);
        // `FeitoOnline` takes the place of a remittance file's id, so the movement no longer
        // counts as unsent.
        db.call("SPUfinBoletoArquivoRemessa",
                {{"@idBoletoArquivoRemessa", idCancelamento}, {"@idArquivoRemessa", MovimentoDeBoleto::FeitoOnline}});
        return Cancelamento::Cancelado;
    } catch (const MayBeStored&) {
        // The movement may be stored as carried out: told so by the guard, never as one that failed.
        throw;
    } catch (const std::exception& erro) {
        AvisaErroDeCobranca(messageOf(erro));
        return Cancelamento::Erro;
    }
}

} // namespace

Emissao GeraBoleto(int idBanco, const PedidoDeBoleto& pedido, const QString& PrefixoParametro)
{
    return GeraBoletos(idBanco, {pedido}, PrefixoParametro).front();
}

std::vector<Emissao> GeraBoletos(int idBanco, const std::vector<PedidoDeBoleto>& pedidos,
                                 const QString& PrefixoParametro)
{
    // `front` below must not be called on an empty list.
    if (pedidos.empty())
        return {};
    // The first request's branch serves for the whole batch, so all requests must share it.
    const int idFilialEmite = pedidos.front().idFilialEmite;
    // The bank's word completes the prefix, leading blank included: "BOLETO ADM" and " ITAU" give
    // "BOLETO ADM ITAU".
    const auto emite = [&](const Gerador& gerador, const char* palavra) {
        return EmiteBoletos(gerador, pedidos,
                            [&] { return CedenteDosParametros(PrefixoParametro + palavra, idFilialEmite); });
    };
    // For banks that issue through a fixed bank account: one request at a time, in the order
    // given, and `PrefixoParametro` plays no part.
    const auto umAUm = [&](int idContaBancaria) {
        std::vector<Emissao> emissoes;
        for (const PedidoDeBoleto& pedido : pedidos)
            emissoes.push_back(GeraBoletoConta(idContaBancaria, pedido));
        return emissoes;
    };
    switch (idBanco) {
    case BancoBoleto::Bradesco: return emite(GeradorBradesco, " BRADESCO");
    case BancoBoleto::Itau: return emite(GeradorItau, " ITAU");
    case BancoBoleto::BancoDoBrasil: return emite(GeradorBB, " BB");
    case BancoBoleto::Santander: return emite(GeradorSantander, " SANTANDER");
    case BancoBoleto::Grafeno: return emite(GeradorGrafeno, " GRAFENO");
    case BancoBoleto::Safra: return emite(GeradorSafra, " SAFRA");
    case BancoBoleto::Sofisa: return emite(GeradorSofisa, " SOFISA");
    case BancoBoleto::C6: return emite(GeradorC6, " C6");
    case BancoBoleto::BMP: return umAUm(ContaBancaria::BMP);
    case BancoBoleto::BV: return umAUm(ContaBancaria::BV);
    case BancoBoleto::QI: return umAUm(ContaBancaria::QI);
    // An empty answer for each request, so that the result still matches the requests and
    // `GeraBoleto` can take its first.
    default: return std::vector<Emissao>(pedidos.size());
    }
}

Cancelamento CancelarBoletos(int idBanco, int idBoleto)
{
    // Stays 0 unless a movement is queued; after the attempt this tells a queued cancellation from
    // a deleted slip.
    int idCancelamento = 0;
    const Cancelamento resultado = TentaCancelar([&] {
        if (!db.exists("select from cntBoletoTabela where idBanco = ?", idBanco))
            return Cancelamento::NadaACancelar;
        // A slip of another system is neither read nor locked here: it is taken as having left.
        const Situacao situacao =
            emitidoPorOutroSistema(idBanco) ? Situacao{.saiuDoSistema = true} : situacaoDoBoleto(idBanco, idBoleto);
        // Tested first, so that a printed slip is never deleted, even while its entry is still
        // unsent.
        if (situacao.saiuDoSistema) {
            idCancelamento = IncluiMovimentoCancelamento(idBanco, idBoleto);
        } else if (situacao.idEntradaNaoEnviada) {
            // The entry goes before the slip it refers to.
            ExcluiBoletoArquivoRemessa(idBanco, situacao.idEntradaNaoEnviada);
            ExcluiBoleto(idBanco, idBoleto);
        } else {
            return Cancelamento::NadaACancelar;
        }
        return Cancelamento::Cancelado;
    });

    // A BV slip that was deleted has no movement to carry out, so the bank is not asked about it.
    if (idBanco != BancoBoleto::BV || resultado != Cancelamento::Cancelado || !idCancelamento)
        return resultado;
    if (!db.inTransaction())
        return cancelaNoBV(idBoleto, idCancelamento);
    // Inside a caller's transaction the bank must wait for the commit: a rollback would undo the
    // movement but not the bank's cancellation. The ids are copied because the callback outlives
    // this call, and its result cannot reach the caller, who is told `Cancelado` beforehand.
    db.afterCommit([=] { cancelaNoBV(idBoleto, idCancelamento); });
    return Cancelamento::Cancelado;
}

void MarcaBoletoImpresso(int idBanco, int idBoleto)
{
    MarcaBoletosImpressos({idBanco}, {idBoleto});
}

void MarcaBoletosImpressos(const QList<int>& idBancos, const QList<int>& idBoletos)
{
    db.call("SPU_Boletos_flImpresso", Params().set("@idBanco", idBancos).set("@idBoleto", idBoletos),
            "O boleto não existe mais.");
}
