#pragma once

// The registration of a slip through its bank's web API.

#include "billing/accounts/apiBancaria.h"
#include "billing/slips/gerador.h"

namespace uFinBoleto {

/// One slip on its way to a bank, and what the bank answers.
struct TBoletoPIX : ChamadaAPI {
    /// Takes the slip's data; the credential and the token are left as they are.
    void preenche(const Boleto& boleto);
    /// Starts a registration. False, with the reason in PostError, for one that the bank would not take.
    bool podeRegistrar();
    /// "street, number", cleaned and cut.
    QString logradouro(int tamanho) const;
    void recebeLinhaDigitavel(const QString& digitos);

    bool flSimulacao = false;
    QString CpfCnpjEmissor, CdEmpresa, IdBeneficiario, CdCarteira, CdEspecie, CdChavePIX;
    QString IdBoleto, IdFatura, SeuNumero, NossoNumero;
    Decimal ValorNominal;
    QDateTime DataVencimento;
    /// "F" or "J".
    QString TipoPessoa;
    QString CpfCnpj, Nome, Endereco, Numero, Bairro, Cidade, UF, CEP;
    QString Linha1, Linha2;

    /// The PIX charge, and its location (at BV, its QR image in Base64).
    QString CodQrcode, CodUrlQrCode;
    QString LinhaDigitavelNumerica, LinhaDigitavelFormatada, CodigoBarras;
};

} // namespace uFinBoleto

/// Runs `posta`, which fills in `registro`, and stores the outcome in the slip's table. Whatever goes wrong before the
/// bank has taken the slip, it goes by remittance file instead; that is a failure only for a slip with no barcode.
Emissao RegistraOnline(const Boleto& boleto, const QString& tabela, const QString& procedimentoPix,
                       const uFinBoleto::TBoletoPIX& registro, const std::function<void()>& posta);
/// The same for a slip of a bank account, under the account's credential.
Emissao RegistraPelaConta(const Boleto& boleto, const std::function<void(uFinBoleto::TBoletoPIX&)>& posta);

/// Itaú's token for the credential, asked for with its certificate.
TokenAPI ObterTokenItau(const CredencialAPI& credencial);
/// Sends with Itaú's headers and the credential's certificate.
std::optional<QJsonValue> EnviaAoItau(ChamadaAPI& chamada, HttpRequest pedido);
/// Reads an entry of "dados_individuais_boleto".
void LeBoletoItau(uFinBoleto::TBoletoPIX& registro, const QJsonValue& dados);
void PostBoletoPIXItau(uFinBoleto::TBoletoPIX& registro, bool comSacadorAvalista);

void PostBoletoBV(uFinBoleto::TBoletoPIX& registro);
/// Asks BV to drop a slip. Raises a Refusal with the reason unless the bank agrees.
void CancelaBoletoPIX_BV(int idBoleto);
