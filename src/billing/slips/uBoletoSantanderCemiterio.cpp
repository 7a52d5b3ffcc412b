/*
 * Issues the Santander slips of the cemetery account, with an optional discount and an optional
 * PIX charge. Each issuing function builds a generator and hands it to the shared issuing code,
 * together with a callback that supplies the issuer from the parameter store or from a bank
 * account. The generator's hooks then set the portfolio, choose the kind of entry and store the
 * discount and the charge against the slip's id. One issuer switch, `pix.ligado`, governs both the
 * kind of entry and the call to the web service.
 */
#include "billing/slips/uBoletoSantanderCemiterio.h"

#include "billing/slips/bancos.h"
#include "billing/slips/webServicePix.h"

namespace {

constexpr int ParametroDoWebServicePix = 8938;

Cedente cedenteDosParametros(const QString& prefixo)
{
    const ParametrosDoCedente parametros(prefixo);
    const Record pix = parametros["PIX "], servico = LeParametro(ParametroDoWebServicePix);
    Cedente cedente = parametros.cedente();
    // Two records meet here: the issuer's gives the key, its type and the switch, while the
    // service's gives the message and the address. The address is trimmed because the request's
    // fields are appended straight to it.
    cedente.pix = {.chave = pix.text("vlTexto").trimmed(),
                   .ligado = pix.flag("vlBoolean"),
                   .tipoDaChave = pix.text("vlInteger"),
                   .mensagem = servico.text("vlTexto").trimmed(),
                   .webService = servico.text("vlMemo").trimmed()};
    return cedente;
}

/// The kind of document is the one linked to the account, not the account's own.
Cedente cedenteDaConta(int idContaBancaria)
{
    Cedente cedente = CedenteDaConta(idContaBancaria);
    const Record especie = db.first(R"(
        select E.sgEspecie, E.cdEspecie
        from finEspecieDocBanco EB
        join finEspecieDoc E on E.idEspecieDoc = EB.idEspecieDoc
        where EB.idBancoEspecie = ?)",
                                    cedente.conta["idBancoEspecie"]);
    // Without this row the slip would go on with a blank kind of document.
    require(bool(especie), QString("A conta bancária %1 não tem espécie de documento.").arg(idContaBancaria));
    cedente.cdEspecieDoc = especie.text("sgEspecie").trimmed();
    cedente.nnEspecieDoc = especie.integer("cdEspecie");
    return cedente;
}

void ajusta(Boleto& boleto)
{
    // Replaces whatever portfolio the issuer came with, so that both sources of issuer end in the
    // same one.
    boleto.cedente.cdCarteira = CarteiraSantander;
    boleto.cdUFSacado = boleto.sgEstado;
}

// Rests on the same switch as the call for the charge in `gerador`: the two must change together,
// or an entry would announce a PIX charge that nobody asked for.
EntradaDoBoleto entrada(const Boleto& boleto)
{
    return boleto.cedente.pix.ligado ? EntradaDoBoleto::ComPix : EntradaDoBoleto::Remessa;
}

/// Inside the slip's transaction: without its charge there is no slip.
void gravaPix(const Boleto& boleto)
{
    // A refusal raises here, before anything of the charge is stored.
    const CobrancaPix pix = ChamaWebServicePix(boleto.cedente.pix.webService, PedidoAoWebServicePix(boleto));
    db.call("SPUsanBoletoCemiterio_PIX",
            {{"@idBoleto", boleto.idBoleto}, {"@codQrCode", pix.codQrcode}, {"@codUrlQrCode", pix.codUrlQrcode}});
}

Gerador gerador(Decimal vlDesconto, const QDateTime& dtLimiteDesconto)
{
    // Captured by value, because the hook runs after `gerador` has returned and its arguments are
    // gone.
    const auto completa = [=](const Boleto& boleto) {
        // Either part is enough: a discount of 0 with a valid date stores a null value and the
        // date. With neither, the procedure is not called.
        if (vlDesconto > 0 || dtLimiteDesconto.isValid())
            db.call("SPUsanBoletoCemiterio", {{"@idBoleto", boleto.idBoleto},
                                              {"@vlDesconto", vlDesconto > 0 ? vlDesconto : Null},
                                              {"@dtLimiteDesconto", dtLimiteDesconto}});
        if (boleto.cedente.pix.ligado)
            gravaPix(boleto);
    };
    return {.tabela = "sanBoletoCemiterio",
            .cdBanco = "033",
            .digitosDoNossoNumero = 7,
            .campos = CamposSantander,
            .arquivoSQL = "BoletoSantanderCemiterioVenda.sql",
            .faturas = "cntFatura",
            .ajusta = ajusta,
            .entrada = entrada,
            .completa = completa,
            .umAUm = true};
}

} // namespace

Emissao GerarBoleto(const PedidoDeBoleto& pedido, const QString& PrefixoParametro, Decimal vlDesconto,
                    const QDateTime& dtLimiteDesconto)
{
    return EmiteBoleto(gerador(vlDesconto, dtLimiteDesconto), pedido,
                       [&] { return cedenteDosParametros(PrefixoParametro); });
}

Emissao GerarBoletoContaBancaria(const PedidoDeBoleto& pedido, int idContaBancaria)
{
    // `front` relies on there being one answer for each request.
    return GerarBoletosContaBancaria({pedido}, idContaBancaria).front();
}

std::vector<Emissao> GerarBoletos(const std::vector<PedidoDeBoleto>& pedidos, const QString& PrefixoParametro)
{
    // 0 and an empty date stand for no discount, so `completa` skips that procedure for the whole
    // batch.
    return EmiteBoletos(gerador(0, {}), pedidos, [&] { return cedenteDosParametros(PrefixoParametro); });
}

std::vector<Emissao> GerarBoletosContaBancaria(const std::vector<PedidoDeBoleto>& pedidos, int idContaBancaria)
{
    return EmiteBoletos(gerador(0, {}), pedidos, [&] { return cedenteDaConta(idContaBancaria); });
}

int ContaHomologada(int idTipoFatura, int idFilial)
{
    // `min` settles on the lowest id when several accounts qualify, and still yields a row,
    // holding null, when none does.
    const Sql consulta(R"(
        select min(C.idContaBancaria)
        from finContaBancaria C
        join finContaBancariaTipoFatura CT on CT.idContaBancaria = C.idContaBancaria and CT.idTipoFatura = ?
        join finContaBancariaFilial CF on CF.idContaBancaria = C.idContaBancaria and CF.idFilial = ?
        where C.flHomologada)",
                       idTipoFatura, idFilial);
    return db.value(consulta).integer();
}
