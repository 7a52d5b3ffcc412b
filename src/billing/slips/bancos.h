#pragma once

// The banks whose issuer is described in the parameter store, each in its own uBoleto*.cpp.

#include "billing/slips/gerador.h"

extern const Gerador GeradorBradesco, GeradorItau, GeradorBB, GeradorSantander, GeradorGrafeno, GeradorSafra,
    GeradorSofisa, GeradorC6;

// What other issuers borrow from them.

/// Agency and account come without their check digits.
QString CampoLivreBradesco(const QString& agencia, const QString& carteira, const QString& nnNossoNumero,
                           const QString& conta);
/// "00000000002-P"
QString NossoNumeroBradesco(const QString& carteira, const QString& nnNossoNumero);

CamposDoBanco CamposItau(const Cedente& cedente, const QString& nnNossoNumero);
QString LinhaDigitavelItau(const QString& cdCodBarras, const Cedente& cedente);

inline const QString CarteiraSantander = "101";
CamposDoBanco CamposSantander(const Cedente& cedente, const QString& nnNossoNumero);
