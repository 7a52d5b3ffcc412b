/*
 * Turns the rows of one query into the bytes of three fixed-width text files. For each record a
 * layout function returns its padded fields, and `arquivo` joins them, converts each character to
 * one byte and ends the line. Nothing is kept between calls, so the three files match line by line
 * only when all are given the same rows.
 */
#include "reports/financial/accounting/arquivosMastermaq.h"

#include "core/uGeral.h"

namespace {

/// One QChar for each character, so that the widths hold in bytes, and nothing that could break a line.
QString limpo(const QString& texto)
{
    // Composing comes first: an "a" followed by a combining tilde becomes the single "ã". A
    // character above U+FFFF takes two QChars, and becomes one "?".
    static const QRegularExpression controle(R"([\x00-\x1f])"), duplo(R"([\x{10000}-\x{10ffff}])");
    return texto.normalized(QString::NormalizationForm_C).replace(controle, " ").replace(duplo, "?").trimmed();
}

/// Windows-1252 is Latin-1 but for the bytes 0x80 to 0x9f. Qt has it only where it was built with ICU.
char byteDe(QChar letra)
{
    // The position in this string is the byte less 0x80: "€" at 0 gives 0x80 and "–" at 22 gives
    // 0x96. The "?" marks hold the places of undefined bytes, so removing one would shift all that
    // follow.
    static const QString de0x80 = "€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
    if (letra.unicode() < 0x80 || (letra.unicode() >= 0xa0 && letra.unicode() <= 0xff))
        return letra.toLatin1();
    const qsizetype lugar = de0x80.indexOf(letra);
    return lugar < 0 ? '?' : char(0x80 + lugar);
}

QString esquerda(const QString& texto, int largura)
{
    // Cleaning has to precede the padding, because trimming or composing afterwards would change
    // the width.
    return Geral.CompletaString(limpo(texto), largura, ' ', true);
}

QString direita(const QString& texto, int largura, QChar enchimento = ' ')
{
    return Geral.CompletaString(limpo(texto), largura, enchimento, false);
}

QString brancos(int largura)
{
    return QString(largura, ' ');
}

QString zeros(int largura)
{
    return QString(largura, '0');
}

QString dinheiro(Decimal valor)
{
    return direita(valor.toString(2), 13);
}

QStringList cliente(const Record& os)
{
    // The number beside a field is its first column, counted from 1: after 171 blanks the name
    // starts at 172, and the last field, 18 wide from 284, ends at 301. A null `idPF` means that
    // the applicant has no row as a natural person, so the CNPJ is taken.
    return {
        brancos(171),                                                  // 1
        esquerda(os.text("nmPessoa"), 40),                             // 172
        brancos(2),                                                    // 212
        esquerda(os.text("nmLogradouro"), 40),                         // 214
        esquerda(os.text("nmCidade"), 20),                             // 254
        esquerda(os.text("cdCEP"), 8),                                 // 274
        esquerda(os.text("sgEstado"), 2),                              // 282
        esquerda(os.text(os.isNull("idPF") ? "cdCNPJ" : "cdCPF"), 18), // 284
    };
}

QStringList movimento(const Record& os)
{
    const QString dia = esquerda(os.text("dtOSFormatado"), 8), hora = esquerda(os.text("hora"), 8);
    return {
        "S",                                   // 1
        esquerda(os.text("dsNotaFiscal"), 8),  // 2
        brancos(8),                            // 10
        direita(os.text("cdOS"), 8, '0'),      // 18
        zeros(2),                              // 26
        dia,                                   // 28
        dia,                                   // 36
        zeros(21),                             // 44
        dinheiro(os.decimal("vlTotalOS")),     // 65
        dinheiro(os.decimal("vlTotalAvista")), // 78
        brancos(13),                           // 91
        direita(os.text("sgEstado"), 2),       // 104
        brancos(212),                          // 106
        hora,                                  // 318
        hora,                                  // 326
        brancos(1),                            // 334
        dia,                                   // 335
        brancos(1),                            // 343
    };
}

QStringList complemento(const Record& os)
{
    // The order's number is padded as in the movements, so 1234 is "00001234" in both files.
    return {"S", direita(os.text("cdOS"), 8, '0')};
}

QByteArray arquivo(const Rows& ordens, QStringList (*campos)(const Record&))
{
    QByteArray bytes;
    for (const Record& os : ordens) {
        // A character gives exactly one byte, which keeps the columns in place. The last line gets
        // its CR LF too, and no rows give an empty file.
        for (const QChar letra : campos(os).join(QString()))
            bytes += byteDe(letra);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

QByteArray arquivoDeClientes(const Rows& ordens)
{
    return arquivo(ordens, cliente);
}

QByteArray arquivoDeMovimentos(const Rows& ordens)
{
    return arquivo(ordens, movimento);
}

QByteArray arquivoDeComplementos(const Rows& ordens)
{
    return arquivo(ordens, complemento);
}
