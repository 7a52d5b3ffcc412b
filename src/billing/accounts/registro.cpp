/*
 * Registers a slip with a bank online and records how it went. RegistraPelaConta loads the
 * account's credential, copies the slip into a TBoletoPIX and hands it to the bank's own posting
 * function, all inside the function that RegistraOnline runs. RegistraOnline then reads PostResult
 * from that same object: without the bank's acceptance the slip goes back to the remittance file,
 * and with it the bank's codes are stored.
 */
#include "billing/accounts/registro.h"

using uFinBoleto::TBoletoPIX;

namespace {

void devolveARemessa(const Boleto& boleto, const QString& tabela)
{
    // The table's name is part of the procedure's name: finBoleto gives
    // SPUfinBoletoArquivoRemessa.
    db.call("SPU" + tabela + "ArquivoRemessa",
            NovoMovimento(boleto.idBoleto, MovimentoDeBoleto::Entrada, boleto.dtEmissao)
                .set("@idBoletoArquivoRemessa", boleto.idBoletoArquivoRemessa));
}

/// What the bank left out, or sent malformed, leaves the slip's own value in place.
void gravaResposta(const Boleto& boleto, const QString& procedimentoPix, const TBoletoPIX& registro)
{
    // A barcode has exactly 44 digits; anything else is passed on as empty.
    const QString codigoBarras = SaoDigitos(registro.CodigoBarras, 44) ? registro.CodigoBarras : QString();
    db.call(procedimentoPix, {{"@idBoleto", boleto.idBoleto},
                              {"@codQrCode", registro.CodQrcode},
                              {"@codUrlQrCode", registro.CodUrlQrCode},
                              {"@dsLinhaDigitavel", registro.LinhaDigitavelFormatada},
                              {"@cdCodBarras", codigoBarras}});
    // Checked after the call, so whatever did arrive has already been handed to the procedure. A
    // slip that had its own barcode needs nothing from the bank here.
    require(!boleto.cdCodBarras.isEmpty() || (!codigoBarras.isEmpty() && !registro.LinhaDigitavelFormatada.isEmpty()),
            "O banco registrou o boleto, mas não devolveu o código de barras e a linha digitável.");
}

} // namespace

void TBoletoPIX::preenche(const Boleto& boleto)
{
    const Cedente& cedente = boleto.cedente;
    CpfCnpjEmissor = cedente.cdCNPJ;
    CdEmpresa = cedente.conta.text("cdEmpresa").trimmed();
    // Agency 1500 and account "5207-9" give "150000052079": the hyphen goes first, so that the
    // eight places hold digits alone.
    IdBeneficiario = cedente.cdAgencia + ComZeros(QString(cedente.cdConta).remove('-'), 8);
    CdCarteira = cedente.cdCarteira;
    CdEspecie = ComZeros(QString::number(cedente.nnEspecieDoc), 2);
    CdChavePIX = cedente.pix.chave;

    IdBoleto = QString::number(boleto.idBoleto);
    // Both start as the invoice's number, but a bank's answer may overwrite SeuNumero, as
    // PostBoletoBV does.
    SeuNumero = IdFatura = QString::number(boleto.pedido.idFatura);
    NossoNumero = boleto.nnNossoNumero;
    ValorNominal = boleto.vlDocumento;
    DataVencimento = boleto.dtVencimento;

    TipoPessoa = boleto.pedido.flPessoaFisica ? "F" : "J";
    CpfCnpj = boleto.pedido.cdCPFCNPJ;
    Nome = boleto.pedido.nmSacado;
    Endereco = boleto.nmLogradouro;
    Numero = boleto.pedido.nnEndereco;
    Bairro = boleto.nmBairro;
    Cidade = boleto.nmCidade;
    UF = boleto.sgEstado;
    CEP = boleto.cdCEPSacado;

    Linha1 = cedente.dsInstrucoes[0];
    Linha2 = "Acesse nosso site ou redes sociais e veja por que somos o maior e melhor plano de assistência familiar "
             "do Brasil.";
}

bool TBoletoPIX::podeRegistrar()
{
    CodQrcode.clear();
    // temToken has just set or cleared PostError, so the data is judged only when there is a
    // token. Dates are compared without the time: a slip due today still passes.
    if (temToken() && (SeuNumero.isEmpty() || ValorNominal <= 0 || DataVencimento.date() < Geral.DataServidor().date()))
        PostError = "Erro: Informe todos os campos obrigatórios!";
    return PostError.isEmpty();
}

QString TBoletoPIX::logradouro(int tamanho) const
{
    // The comma is added after the cleaning, which would have removed it: "Rua A" and "10-A" give
    // "Rua A, 10 A". The cut falls at the end, so a long street shortens the number first.
    return CortaString(SubstituirCaracteres(Endereco) + ", " + SubstituirCaracteres(Numero), tamanho);
}

void TBoletoPIX::recebeLinhaDigitavel(const QString& digitos)
{
    LinhaDigitavelNumerica = digitos;
    LinhaDigitavelFormatada = FormatarLinhaDigitavel(digitos);
}

Emissao RegistraOnline(const Boleto& boleto, const QString& tabela, const QString& procedimentoPix,
                       const TBoletoPIX& registro, const std::function<void()>& posta)
{
    QString falha;
    try {
        // Any exception is kept as text, because what to do about it depends on how far the call
        // got.
        posta();
    } catch (const std::exception& erro) {
        falha = messageOf(erro);
    }

    // A missing token, incomplete data, a status other than 200 and an exception before the answer
    // all end here. A slip that already has a barcode can be issued regardless.
    if (!registro.PostResult) {
        devolveARemessa(boleto, tabela);
        if (!boleto.cdCodBarras.isEmpty())
            return {true};
        return {false, falha.isEmpty() ? registro.PostError : falha};
    }
    // The bank has the slip, even if its answer could not be read: a remittance file would register it twice.
    if (!falha.isEmpty())
        return {false, falha};
    gravaResposta(boleto, procedimentoPix, registro);
    return {true};
}

Emissao RegistraPelaConta(const Boleto& boleto, const std::function<void(TBoletoPIX&)>& posta)
{
    TBoletoPIX registro;
    // The object is passed by const reference but filled in by the function, so both must refer to
    // this one. Loading the credential inside turns its absence into a return to remittance
    // instead of an exception for the caller.
    return RegistraOnline(boleto, "finBoleto", "SPUfinBoleto_PIX", registro, [&] {
        registro.credencial = CredencialAPI::de(boleto.cedente.conta.integer("idToken"));
        registro.preenche(boleto);
        posta(registro);
    });
}
