#include "billing/slips/uBoletoPIX.h"

#include "platform/values/files.h"

namespace uBoletoPIX {

namespace {

/// `uso` is "Registro" or "Consulta". Without a secret of its own in the settings, a client id has that of its row.
CredencialAPI credencialPara(const QString& uso)
{
    CredencialAPI credencial = CredencialAPI::de(
        db.first("select idToken, client_id, secret_id from tbgTokenAPI where same_name(client_id, ?)",
                 Geral.Ini.RequireString("Itau", "ClientId" + uso)));
    if (const QString segredo = Geral.Ini.ReadString("Itau", "ClientSecret" + uso); !segredo.isEmpty())
        credencial.secret_id = segredo;
    return credencial;
}

} // namespace

void TBoletoPIX::GetTokenPIX()
{
    Token_PIX = obtemToken(*this, "Registro", TempoValidade_PIX, TokenTime_PIX);
}

void TBoletoPIX::GetTokenBLT()
{
    Token_BLT = obtemToken(consulta, "Consulta", TempoValidade_BLT, TokenTime_BLT);
}

QString TBoletoPIX::obtemToken(ChamadaAPI& chamada, const QString& uso, int& tempoValidade, QDateTime& tokenTime)
{
    GetResponseError.clear();
    chamada.credencial = credencialPara(uso);
    const TokenAPI token = ObterTokenItau(chamada.credencial);
    GetTokenResult = token.erro.isEmpty();
    GetTokenError = token.erro;
    if (token.validade > 0) {
        tempoValidade = token.validade;
        tokenTime = Geral.dtServidor().addSecs(token.validade - 10);
    }
    return chamada.dsToken = token.texto;
}

void TBoletoPIX::PostBoletoPIX()
{
    PostBoletoPIXItau(*this, false);
}

void TBoletoPIX::ConsultaBLT()
{
    ConsultaBLTResult = false;
    if (consulta.temToken() && NossoNumero.isEmpty() && URL_GET_MANUAL.isEmpty())
        consulta.PostError = "Erro: Informe todos os campos obrigatórios!";
    ConsultaBLTError = consulta.PostError;
    if (!ConsultaBLTError.isEmpty())
        return;

    CdCarteira = "109";
    QString url = URL_GET_MANUAL;
    if (url.isEmpty())
        url = serviceUrl("Itau", "EnderecoConsulta", "/boletoscash/v2/boletos?") +
              "id_beneficiario=" + urlEncoded(Geral.Ini.RequireString("Itau", "Beneficiario")) +
              "&codigo_carteira=" + CdCarteira + "&nosso_numero=" + urlEncoded(NossoNumero) + "&view=specific";
    const auto resposta = EnviaAoItau(consulta, HttpRequest::get(url));
    ConsultaBLTResult = consulta.PostResult;
    ConsultaBLTError = consulta.PostError;
    GetResponseError = consulta.GetResponseError;
    if (!resposta)
        return;

    const QJsonValue dados = (*resposta)["data"][0]["dado_boleto"]["dados_individuais_boleto"][0];
    LeBoletoItau(*this, dados);
    NossoNumeroDac = TextoJson(dados["dac_titulo"]);
    Situacao = TextoJson(dados["situacao_geral_boleto"]);
    StatusVencimento = TextoJson(dados["status_vencimento"]);
}

void TBoletoPIX::GravarLog(const QString& value) const
{
    QFile log(LogFile);
    const QByteArray linha = linhaSemSegredos(Geral.dtServidor().toString("dd/MM/yy HH:mm:ss - ") + value);
    if (!log.open(QIODevice::Append | QIODevice::Text) || log.write(linha) < 0)
        throw Error(QString("Não foi possível gravar %1: %2").arg(LogFile, log.errorString()));
}

void TBoletoPIX::SalvarEmArquivo(const QString& StringParaSalvar, const QString& NN) const
{
    writeFile(QDir(QCoreApplication::applicationDirPath()).filePath(safeFileName(NN.trimmed() + "_ITAU.json")),
              linhaSemSegredos(StringParaSalvar));
}

QByteArray TBoletoPIX::linhaSemSegredos(const QString& texto) const
{
    return consulta.semSegredos(semSegredos(texto)).toUtf8() + '\n';
}

} // namespace uBoletoPIX
