/*
 * Issues slips for bank accounts: GeraBoletoConta picks the bank's generator by account number,
 * and each generator comes back through EmiteBoletoDaConta. That function adds the shared
 * numbering, storage and choice of entry before EmiteBoleto does the work.
 */
#include "billing/accounts/uFinBoleto.h"

namespace {

void numera(Boleto& boleto)
{
    // Each account has its own sequence: account 5 draws from SEQ_nnNossoNumero_idContaBancaria5.
    // A number drawn is not given back if the slip fails later.
    const QString sequencia = "SEQ_nnNossoNumero_idContaBancaria" + boleto.cedente.conta.text("idContaBancaria");
    boleto.nnNossoNumero = db.value("select nextval(?::text)::text", sequencia).text();
}

void grava(Boleto& boleto, Params colunas)
{
    for (const QString coluna : {"idContaBancaria", "idBanco", "nmBanco", "cdBanco"})
        colunas.set("@" + coluna, boleto.cedente.conta[coluna]);
    // The new key is kept in the slip because registration sends it on.
    boleto.idBoleto = db.call("SPIfinBoleto", colunas).integer("@idBoleto");
}

EntradaDoBoleto onlineSeHaCredencial(const Boleto& boleto)
{
    // Asks only whether the credential's row exists, not whether it works.
    const bool haCredencial = db.exists("select from tbgTokenAPI where idToken = ?", boleto.cedente.conta["idToken"]);
    return haCredencial ? EntradaDoBoleto::Online : EntradaDoBoleto::Remessa;
}

} // namespace

Emissao GeraBoletoConta(int idContaBancaria, const PedidoDeBoleto& pedido)
{
    if (idContaBancaria >= ContaBancaria::PrimeiraItau && idContaBancaria <= ContaBancaria::UltimaItau)
        return GeraBoletoItau(idContaBancaria, pedido);
    switch (idContaBancaria) {
    case ContaBancaria::BMP: return GeraBoletoBMP(idContaBancaria, pedido);
    case ContaBancaria::BV: return GeraBoletoBV(idContaBancaria, pedido);
    case ContaBancaria::QI: return GeraBoletoQI(idContaBancaria, pedido);
    default: return {};
    }
}

Emissao EmiteBoletoDaConta(Gerador gerador, int idContaBancaria, const PedidoDeBoleto& pedido)
{
    gerador.tabela = "finBoleto";
    gerador.numera = numera;
    gerador.grava = grava;
    // A generator with no registration function, such as BMP's, keeps its own entry setting.
    if (gerador.registra)
        gerador.entrada = onlineSeHaCredencial;
    return EmiteBoleto(gerador, pedido, [&] { return CedenteDaConta(idContaBancaria); });
}

QString FormataAgenciaConta(const QString& agencia, const QString& conta)
{
    // The hyphen counts among the eight characters, so "5207-9" gets two zeros.
    return ComZeros(agencia, 4) + "/" + ComZeros(conta, 8);
}
