/*
 * Registers slips that also carry a PIX code, and supplies this bank's own parts to the shared
 * slip generator. GeraBoletoItau fills a Gerador and hands it to EmiteBoletoDaConta; its registra
 * step gets a token and then calls PostBoletoPIXItau. That method builds the JSON body, sends it
 * through EnviaAoItau and writes the bank's answer back into the same TBoletoPIX. The record is
 * thus the shared state: it gives the credential, the payer and the title, and takes the numbers,
 * the bar code and the QR code.
 */
#include "billing/accounts/registro.h"
#include "billing/accounts/uFinBoleto.h"
#include "billing/slips/bancos.h"

using uFinBoleto::TBoletoPIX;

namespace {

const QString fluxoDaEmpresa = "7C3F1A90-E25B-4D06-B8A1-5F92D04E6B7C";
/// For this kind of document the bank wants a guarantor, and the payer is named again.
const QString especieComAvalista = "33";

CamposDoBanco campos(const Cedente& cedente, const QString& numero)
{
    CamposDoBanco campos = CamposItau(cedente, numero);
    // Replaces what CamposItau put in this field with the branch and account as
    // FormataAgenciaConta writes them; the other fields stay as they came.
    campos.dsAgenciaCodCedente = FormataAgenciaConta(cedente.cdAgencia, cedente.cdConta);
    return campos;
}

Emissao registra(const Boleto& boleto)
{
    return RegistraPelaConta(boleto, [](TBoletoPIX& registro) {
        // The token goes into the record before the post, because EnviaAoItau sends with that same
        // record as its call.
        registro.dsToken = ObterTokenItau(registro.credencial).texto;
        PostBoletoPIXItau(registro, registro.CdEspecie == especieComAvalista);
    });
}

Json pagadorDe(const TBoletoPIX& registro)
{
    // The type of person picks the name of the key: "F" gives the CPF key, and any other value the
    // CNPJ key.
    const QString documento =
        registro.TipoPessoa == "F" ? "numero_cadastro_pessoa_fisica" : "numero_cadastro_nacional_pessoa_juridica";
    // Characters are substituted before the cut, so the limit of 50 holds for the text that is
    // sent.
    const Json pessoa = Json::object({
        {"nome_pessoa", CortaString(SubstituirCaracteres(registro.Nome), 50)},
        {"tipo_pessoa", Json::object({{"codigo_tipo_pessoa", registro.TipoPessoa}, {documento, registro.CpfCnpj}})},
    });
    // With the default postcode the state is the default one too, whatever the record holds, so
    // that the two agree.
    const Json endereco = Json::object({
        {"nome_logradouro", registro.logradouro(45)},
        {"nome_bairro", CortaString(SubstituirCaracteres(registro.Bairro), 15)},
        {"nome_cidade", CortaString(SubstituirCaracteres(registro.Cidade), 20)},
        {"sigla_UF", registro.CEP == CEPPadrao ? UFPadrao : registro.UF},
        {"numero_CEP", registro.CEP},
    });
    return Json::object({{"pessoa", pessoa}, {"endereco", endereco}});
}

Json corpoDoRegistro(const TBoletoPIX& registro, QDate hoje, bool comSacadorAvalista)
{
    const QString valor = EmCentavos(registro.ValorNominal, 9);
    const QDate vencimento = registro.DataVencimento.date();
    // The payment limit is six calendar months after the due date, and Qt falls back to the end of
    // a shorter month: due on 31 August gives 28 or 29 February.
    const Json titulo = Json::object({
        {"numero_nosso_numero", ComZeros(registro.NossoNumero, 8)},
        {"data_vencimento", vencimento.toString(Qt::ISODate)},
        {"texto_uso_beneficiario", registro.IdBoleto},
        {"valor_titulo", valor},
        {"texto_seu_numero", ComZeros(registro.IdFatura, 10)},
        {"data_limite_pagamento", vencimento.addMonths(6).toString(Qt::ISODate)},
    });
    const Json mensagens = Json::object({{"mensagem", registro.Linha1}, {"mensagem", registro.Linha2}});

    Json::Members boleto{
        {"tipo_boleto", "a vista"},
        {"codigo_carteira", registro.CdCarteira},
        {"valor_total_titulo", valor},
        {"codigo_especie", registro.CdEspecie},
        {"data_emissao", hoje.toString(Qt::ISODate)},
        {"pagador", pagadorDe(registro)},
    };
    if (comSacadorAvalista)
        boleto.emplace_back("sacador_avalista", pagadorDe(registro));
    // One title goes in the list, which is why its value and the slip's total are the same
    // `valor`.
    boleto.emplace_back("dados_individuais_boleto", Json::array({titulo}));
    boleto.emplace_back("lista_mensagem_cobranca", Json::array({mensagens}));

    return Json::object({
        {"etapa_processo_boleto", registro.flSimulacao ? "simulacao" : "efetivacao"},
        {"beneficiario", Json::object({{"id_beneficiario", registro.IdBeneficiario}})},
        {"dado_boleto", Json::object(boleto)},
        {"dados_qrcode", Json::object({{"chave", registro.CdChavePIX}})},
    });
}

} // namespace

Emissao GeraBoletoItau(int idContaBancaria, const PedidoDeBoleto& pedido)
{
    const Gerador gerador{.digitosDoNossoNumero = 8,
                          .campos = campos,
                          .arquivoSQL = "FinBoleto_GeraBoletoItau.sql",
                          .linhaDigitavel = LinhaDigitavelItau,
                          .registra = registra};
    return EmiteBoletoDaConta(gerador, idContaBancaria, pedido);
}

TokenAPI ObterTokenItau(const CredencialAPI& credencial)
{
    return ObterTokenAPI(credencial, serviceUrl("Itau", "EnderecoToken", "/api/oauth/token"), true);
}

std::optional<QJsonValue> EnviaAoItau(ChamadaAPI& chamada, HttpRequest pedido)
{
    // Added to the headers that the request already has. The correlation ID is new for each call,
    // while the flow ID is constant.
    pedido.headers += HttpFields{{"x-itau-apikey", chamada.credencial.client_id},
                                 {"x-itau-flowID", fluxoDaEmpresa},
                                 {"x-itau-correlationID", GerarUUID()}};
    pedido.clientCertificate = GeraCertificadoChave(chamada.credencial.idToken);
    return chamada.envia(pedido);
}

void LeBoletoItau(TBoletoPIX& registro, const QJsonValue& dados)
{
    registro.SeuNumero = TextoJson(dados["texto_seu_numero"]);
    registro.NossoNumero = TextoJson(dados["numero_nosso_numero"]);
    registro.CodigoBarras = TextoJson(dados["codigo_barras"]);
    registro.recebeLinhaDigitavel(TextoJson(dados["numero_linha_digitavel"]));
}

void PostBoletoPIXItau(TBoletoPIX& registro, bool comSacadorAvalista)
{
    if (!registro.podeRegistrar())
        return;
    const QString url = serviceUrl("Itau", "EnderecoRegistro", "/pix_recebimentos_conciliacoes/v2/boletos_pix");
    // The issue date is the server's, so a wrong clock on the workstation does not reach the bank.
    const Json corpo = corpoDoRegistro(registro, Geral.DataServidor().date(), comSacadorAvalista);
    const auto resposta = EnviaAoItau(registro, PedidoJson(url, corpo));
    if (!resposta)
        return;

    const QJsonValue dados = (*resposta)["data"];
    // Index 0 is the single title that corpoDoRegistro sent. The QR code lies beside `dado_boleto`
    // in the answer, not in the title, so it is read apart.
    LeBoletoItau(registro, dados["dado_boleto"]["dados_individuais_boleto"][0]);
    registro.CodQrcode = TextoJson(dados["dados_qrcode"]["emv"]);
    registro.CodUrlQrCode = TextoJson(dados["dados_qrcode"]["location"]);
}
