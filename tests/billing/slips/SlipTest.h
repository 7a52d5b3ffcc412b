#pragma once

#include "billing/slips/uBoletoUnificado.h"
#include "support/FormTest.h"
#include "support/outside.h"

/// A new invoice of R$ 150,50, due on 10/12/2026, for a payer in Minas Gerais.
inline PedidoDeBoleto newRequest(const QString& cdCEP = "36010-000")
{
    db.run(R"(
        with city as (insert into tbgCidade (nmCidade, idEstado)
                      select 'São João', idEstado from tbgEstado where sgEstado = 'MG'
                      on conflict do nothing returning idCidade)
        insert into tbgBairro (nmBairro, idCidade) select 'Jardim Três Corações', idCidade from city)");
    const Value street = db.value(R"(
        insert into tbgLogradouro (nmLogradouro, cdCEP, idBairro)
        select 'Rua 1º de Março', ?, idBairro from tbgBairro where nmBairro = 'Jardim Três Corações'
        returning idLogradouro)",
                                  cdCEP);
    const Value invoice = db.value(R"(
        insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura)
        values (4, '001', '2026-12-10', 150.50) returning idFatura)");
    return {invoice.integer(), street.integer(), true, "José D'Ávila", "52998224725", "12-A", 1};
}

/// Through whichever entry point serves the bank.
inline Emissao issue(int idBanco, const PedidoDeBoleto& request)
{
    return idBanco == BancoBoleto::SantanderCemiterio ? GerarBoleto(request) : GeraBoleto(idBanco, request);
}

/// The invoice's newest slip.
inline Record slipOf(const PedidoDeBoleto& request)
{
    return db.first("select * from vwBoletoUnificado where idFatura = ? order by idBoleto desc", request.idFatura);
}

/// "PX@1 02": each movement, with its file when it has one.
inline QString movementsOf(int idBoleto)
{
    const Sql movements(R"(
        select string_agg(concat_ws('@', cdMovimento, idArquivoRemessa), ' ' order by idBoletoArquivoRemessa)
        from cntBoletoArquivoRemessa where idBoleto = ?)",
                        idBoleto);
    return db.value(movements).text();
}

inline QString movementsOf(const PedidoDeBoleto& request)
{
    return movementsOf(slipOf(request).integer("idBoleto"));
}

inline void switchOn(int idParametro)
{
    db.run("update cntParametro set vlBoolean = true where idParametro = ?", idParametro);
}

/// The CRC-16/CCITT-FALSE that closes a PIX code, worked out here apart from the program's own.
inline QString pixCrc(const QString& text)
{
    quint16 crc = 0xFFFF;
    for (const char byte : text.toUtf8()) {
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x8000 ? quint16(crc << 1) ^ 0x1021 : quint16(crc << 1);
    }
    return QString("%1").arg(crc, 4, 16, QChar('0')).toUpper();
}

/// A dynamic PIX code as the banks' web services hand it over: its objects, then "6304" and the CRC.
inline QString pixPayload(const QString& location)
{
    const auto object = [](const char* id, const QString& value) {
        return id + QString("%1").arg(value.toUtf8().size(), 2, 10, QChar('0')) + value;
    };
    const QString text = object("00", "01") + object("01", "12") +
                         object("26", object("00", "br.gov.bcb.pix") + object("25", location)) + object("52", "0000") +
                         object("53", "986") + object("58", "BR") + object("59", "FUNERARIA EXEMPLO") +
                         object("60", "FORTALEZA") + object("62", object("05", "***")) + "6304";
    return text + pixCrc(text);
}

/// The data objects of a PIX code by their ids, read as a payer's bank reads them: each length counts the bytes of
/// its value in UTF-8. Empty when the objects do not fill the text exactly.
inline QMap<QString, QString> pixObjects(const QString& code)
{
    QMap<QString, QString> objects;
    const QByteArray bytes = code.toUtf8();
    for (qsizetype at = 0; at < bytes.size();) {
        bool isNumber = false;
        const int length = bytes.mid(at + 2, 2).toInt(&isNumber);
        if (at + 4 > bytes.size() || !isNumber || at + 4 + length > bytes.size())
            return {};
        objects[QString::fromLatin1(bytes.mid(at, 2))] = QString::fromUtf8(bytes.mid(at + 4, length));
        at += 4 + length;
    }
    return objects;
}

/// Whether a printed or stored PIX code ends in the CRC of all that comes before it.
inline bool hasItsCrc(const QString& code)
{
    return code.size() > 8 && code.mid(code.size() - 8, 4) == "6304" && code.right(4) == pixCrc(code.chopped(4));
}

/// BV on the loopback address, with a credential for account 6. It takes whatever it is sent.
struct LoopbackBV : WebServer {
    static constexpr char tokenPath[] = "/auth/oauth/v2/token", registerPath[] = "/v1/atacado/cobranca/boletos/incluir",
                          cancelPath[] = "/v1/atacado/cobranca/boletos/atualizar";
    static constexpr char barcode[] = "65591165600000150500000006001500000000000100";
    inline static const QString pix = pixPayload("qrpix.bv.com.br/qr/v2/cobv/5d8a1b2c3e4f");

    LoopbackBV() : WebServer(tls)
    {
        useWebServer(*this, "BV", "Endereco");
        db.run(R"(
            with credential as (insert into tbgTokenAPI (client_id, secret_id) values ('cliente-bv', 'segredo-bv')
                                returning idToken)
            update finContaBancaria set idToken = (select idToken from credential) where idContaBancaria = 6)");

        answer(tokenPath, {.body = R"({"access_token": "token-bv", "expires_in": "3600"})"});
        answer(registerPath, {.body = R"({"boletoPagamento": {"numeroCodigoBarras": ")" + QByteArray(barcode) + R"(",
            "numeroLinhaDigitavel": "65590000020600150000500000001008116560000015050",
            "dataVencimentoTitulo": "2026-12-10T00:00:00", "valorTitulo": 150.5,
            "pix": {"qrCode": {"text": ")" +
                                      pix.toUtf8() + R"(", "base64text": ")" + QByteArray(3000, 'Q') + R"("}}}})"});
        answer(cancelPath, {.body = R"({"retorno": {"codigo": 0}})"});
    }
};

/// A month before the invoices of newRequest fall due.
class SlipTest : public DatabaseTest {
protected:
    SlipTest() { setClock(QDate(2026, 11, 10)); }

    /// The key of a new slip.
    static int issued(int idBanco, const PedidoDeBoleto& request = newRequest())
    {
        const Emissao outcome = issue(idBanco, request);
        EXPECT_TRUE(outcome.emitido) << outcome.Erro;
        return slipOf(request).integer("idBoleto");
    }

    User user;
};
