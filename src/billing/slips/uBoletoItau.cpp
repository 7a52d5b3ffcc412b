#include "billing/slips/bancos.h"
#include "billing/slips/uBoletoPIX.h"

namespace {

constexpr int ParametroRegistraOnline = 9054;

EntradaDoBoleto entrada(const Boleto&)
{
    const Record parametro = LeParametro(ParametroRegistraOnline);
    require(bool(parametro), QString("O parâmetro %1 não está cadastrado.").arg(ParametroRegistraOnline));
    return parametro.flag("vlBoolean") ? EntradaDoBoleto::Online : EntradaDoBoleto::Remessa;
}

Emissao registra(const Boleto& boleto)
{
    uBoletoPIX::TBoletoPIX cliente;
    return RegistraOnline(boleto, "itauBoleto", "SPUitauBoleto_PIX2", cliente, [&] {
        cliente.GetTokenPIX();
        cliente.preenche(boleto);
        cliente.PostBoletoPIX();
    });
}

} // namespace

const Gerador GeradorItau{.tabela = "itauBoleto",
                          .cdBanco = "341",
                          .digitosDoNossoNumero = 8,
                          .campos = CamposItau,
                          .linhaDigitavel = LinhaDigitavelItau,
                          .entrada = entrada,
                          .registra = registra};

CamposDoBanco CamposItau(const Cedente& cedente, const QString& nnNossoNumero)
{
    const QString &agencia = cedente.cdAgencia, &carteira = cedente.cdCarteira;
    const QString conta = AntesDoHifen(cedente.cdConta);
    const QString numero = ComZeros(nnNossoNumero, 8);
    const QString dac = Modulo10(agencia + conta + carteira + numero);
    return {.dsAgenciaCodCedente = ComZeros(agencia, 4) + "/" + ComZeros(cedente.cdConta, 7),
            .dsNossoNumero = carteira + "/" + numero + "-" + dac,
            .campoLivre = carteira + numero + dac + ComZeros(agencia, 4) + ComZeros(conta, 5) +
                          Modulo10(agencia + conta) + "000"};
}

/// The typed line takes the number's check digit from the padded fields, and the account's from the setting. With
/// settings that agree with each other, both are those of the barcode.
QString LinhaDigitavelItau(const QString& cdCodBarras, const Cedente& cedente)
{
    const QString carteiraENumero = cdCodBarras.mid(19, 11), agenciaEConta = cdCodBarras.mid(31, 9);
    return LinhaDigitavel(cdCodBarras.left(19) + carteiraENumero + Modulo10(agenciaEConta + carteiraENumero) +
                          agenciaEConta + cedente.cdConta.mid(6, 1) + cdCodBarras.right(3));
}
