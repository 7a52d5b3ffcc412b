#pragma once

#include "billing/accounts/registro.h"

namespace uBoletoPIX {

/// Itaú's web API under the firm's own two credentials, one to register slips and one to read them back. The
/// settings name each by its client id; certificate and token are in that id's row of tbgTokenAPI.
class TBoletoPIX : public uFinBoleto::TBoletoPIX {
public:
    void GetTokenPIX();
    void GetTokenBLT();
    /// The outcome is in PostResult and PostError.
    void PostBoletoPIX();
    /// Reads the slip of NossoNumero, or whichever URL_GET_MANUAL asks for.
    void ConsultaBLT();

    /// Appends a dated line to LogFile.
    void GravarLog(const QString& value) const;
    /// To "<NN>_ITAU.json" beside the program.
    void SalvarEmArquivo(const QString& StringParaSalvar, const QString& NN) const;

    QString URL_GET_MANUAL, LogFile;

    QString Token_PIX, Token_BLT;
    /// Of a token that has just come from the bank: its lifetime in seconds, and until when it is good here.
    int TempoValidade_PIX = 0, TempoValidade_BLT = 0;
    QDateTime TokenTime_PIX, TokenTime_BLT;
    bool GetTokenResult = false;
    QString GetTokenError;

    bool ConsultaBLTResult = false;
    QString ConsultaBLTError, NossoNumeroDac, Situacao, StatusVencimento;

private:
    QString obtemToken(ChamadaAPI& chamada, const QString& uso, int& tempoValidade, QDateTime& tokenTime);
    QByteArray linhaSemSegredos(const QString& texto) const;

    ChamadaAPI consulta;
};

} // namespace uBoletoPIX
