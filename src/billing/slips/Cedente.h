#pragma once

#include "platform/db/Rows.h"

/// The beneficiary of a slip and its agreement with the bank. It comes from the parameter store or from a bank account.
struct Cedente {
    QString dsLocalPagamento, nmCedente, cdCNPJ, dsEndereco;
    QString cdAgencia, cdConta, cdCarteira, cdConvenio;
    QString cdEspecieDoc;
    int nnEspecieDoc = 0;
    QString cdAceite;
    std::array<QString, 6> dsInstrucoes;

    struct {
        QString chave;
        /// The rest is for the PIX web service.
        bool ligado = false;
        QString tipoDaChave, mensagem, webService;
    } pix;

    /// The row of finContaBancaria, with its bank's name and code; empty for an issuer of the parameter store.
    Record conta;
};

/// The rows of the parameter store that are named "<prefix> - <field>".
class ParametrosDoCedente {
public:
    explicit ParametrosDoCedente(const QString& prefixo);

    /// The empty record for a field that has no row. Two rows of one name raise.
    Record operator[](const QString& campo) const;
    QString texto(const QString& campo) const { return (*this)[campo].text("vlTexto").trimmed(); }
    std::array<QString, 6> instrucoes() const;
    Cedente cedente() const;

private:
    QString prefixo;
    Rows linhas;
};

/// The issuer of a prefix, with the instructions that this branch prints.
Cedente CedenteDosParametros(const QString& PrefixoParametro, int idFilialEmite);
/// Raises when there is no such account.
Cedente CedenteDaConta(int idContaBancaria);
