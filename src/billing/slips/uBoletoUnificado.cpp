#include "billing/slips/uBoletoUnificado.h"

#include "billing/accounts/uFinBoleto.h"
#include "billing/slips/bancos.h"

namespace {

enum class Situacao { Pendente, SoNoSistema, NaRua };

/// Locks the slip and its movements, so that nobody prints or sends it while it is being judged.
Situacao situacaoDoBoleto(int idBanco, int idBoleto, int& idEntradaNaoEnviada)
{
    const Sql consulta("select flImpresso from cntBoleto where idBanco = ? and idBoleto = ? for update", idBanco,
                       idBoleto);
    const Record boleto = db.first(Geral.SalvaTextoSQL(consulta, "BoletoUnificado_CancelarBoletos.SQL"));
    if (!boleto)
        return Situacao::Pendente;

    bool enviado = false;
    for (const Record& entrada :
         db.query("select * from cntBoletoArquivoRemessa where idBoleto = ? and cdMovimento in (?, ?) for update",
                  idBoleto, MovimentoDeBoleto::Entrada, MovimentoDeBoleto::EntradaComPix)) {
        if (!entrada.isNull("idArquivoRemessa"))
            enviado = true;
        else if (entrada.text("cdMovimento") == MovimentoDeBoleto::Entrada)
            idEntradaNaoEnviada = entrada.integer("idBoletoArquivoRemessa");
    }
    if (boleto.flag("flImpresso") || enviado)
        return Situacao::NaRua;
    return idEntradaNaoEnviada ? Situacao::SoNoSistema : Situacao::Pendente;
}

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

} // namespace

Emissao GeraBoleto(int idBanco, const PedidoDeBoleto& pedido, const QString& PrefixoParametro)
{
    const auto emite = [&](const Gerador& gerador, const char* palavra) {
        return EmiteBoleto(gerador, pedido,
                           [&] { return CedenteDosParametros(PrefixoParametro + palavra, pedido.idFilialEmite); });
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
    case BancoBoleto::BMP: return GeraBoletoConta(ContaBancaria::BMP, pedido);
    case BancoBoleto::BV: return GeraBoletoConta(ContaBancaria::BV, pedido);
    case BancoBoleto::QI: return GeraBoletoConta(ContaBancaria::QI, pedido);
    default: return {};
    }
}

Cancelamento CancelarBoletos(int idBanco, int idBoleto)
{
    return TentaCancelar([&] {
        if (!db.exists("select from cntBoletoTabela where idBanco = ?", idBanco))
            return Cancelamento::NadaACancelar;
        int idEntrada = 0;
        switch (emitidoPorOutroSistema(idBanco) ? Situacao::NaRua : situacaoDoBoleto(idBanco, idBoleto, idEntrada)) {
        case Situacao::Pendente: return Cancelamento::NadaACancelar;
        case Situacao::NaRua: IncluiMovimentoCancelamento(idBanco, idBoleto); break;
        case Situacao::SoNoSistema: ExcluiBoletoArquivoRemessa(idBanco, idEntrada); ExcluiBoleto(idBanco, idBoleto);
        }
        return Cancelamento::Cancelado;
    });
}

void MarcaBoletoImpresso(int idBanco, int idBoleto)
{
    db.call("SPU_Boleto_flImpresso", {{"@idBanco", idBanco}, {"@idBoleto", idBoleto}, {"@flImpresso", 1}},
            "O boleto não existe mais.");
}
