/*
 * Pads, cleans, encodes and validates text, without touching the database or any window. The
 * methods keep no state between calls, apart from constant tables and patterns built once.
 * ValidaCPF and ValidaCNPJ share hasCheckDigits and differ only in length and weights.
 */
#include "core/uGeral.h"

namespace {

/// Both documents end in two modulo-11 digits, weighted from the right from 2 up to `highestWeight` and round again.
bool hasCheckDigits(const QString& text, int length, int highestWeight)
{
    static const QRegularExpression mask(R"([.\-/\s])");
    const QString digits = QString(text).remove(mask);
    // The length is tested first, so digits[0] exists. Numbers of one repeated digit, such as
    // 111.111.111-11, would pass the sums and are refused here.
    if (digits.size() != length || digits != digitsOf(digits) || digits.count(digits[0]) == length)
        return false;
    for (const int check : {length - 2, length - 1}) {
        int sum = 0;
        // For 123456789-09 the first sum is 210, remainder 1, so the digit is 0. The second takes
        // in that 0 and gives 255, remainder 2, so the digit is 11 - 2 = 9.
        for (int i = 0; i < check; ++i)
            sum += digits[check - 1 - i].digitValue() * (2 + i % (highestWeight - 1));
        if (digits[check].digitValue() != (sum % 11 < 2 ? 0 : 11 - sum % 11))
            return false;
    }
    return true;
}

} // namespace

QString TGeral::CompletaString(const QString& texto, int Qtd, QChar Caractere, bool Direita)
{
    // Text longer than Qtd is cut, so the result has Qtd characters either way: "12" with 5, '0'
    // and Direita false gives "00012".
    const QString cortado = firstCharacters(texto, Qtd);
    const QString enchimento(std::max<qsizetype>(Qtd - characterCount(cortado), 0), Caractere);
    return Direita ? cortado + enchimento : enchimento + cortado;
}

Value TGeral::RetornaNulo(const Value& Valor)
{
    // Text is judged as text: blank becomes null, but "0" stays, while the number 0 becomes null.
    if (Valor.type() == Value::Type::text)
        return Valor.text().trimmed().isEmpty() ? Null : Value(Valor.text().trimmed());
    return Valor.isNumber() && Valor.decimal() == 0 ? Null : Valor;
}

QString TGeral::RemoveAcento(const QString& pText)
{
    // By character, so that one beyond the first 65,536 becomes one "?", as any other would.
    QString plain;
    // Composing first joins a letter and a separate accent into one character, so the pair does
    // not yield an extra "?".
    for (const char32_t c : pText.normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
        const bool letterWithMarks =
            std::all_of(parts.begin() + 1, parts.end(), [](QChar mark) { return mark.isMark(); });
        // "ã" splits into "a" and a mark and gives "a"; "½" splits into more than a letter with
        // marks and gives "?".
        plain += parts[0].unicode() < 128 && letterWithMarks ? parts[0] : QChar('?');
    }
    return plain;
}

QString TGeral::TrocaCaracterEspecial(QString Texto, bool SubstituirCaracteresEspeciais)
{
    // The two strings run in parallel: position n of one is replaced by position n of the other,
    // so they must be edited together and keep equal lengths.
    static const QString accented = "áàãâäéèêíìïóòöõôúùüçñÁÀÃÂÄÉÈÊÍÌÓÒÖÕÔÚÙÜÇÑªº";
    static const QString plain = "aaaaaeeeiiiooooouuucnAAAAAEEEIIOOOOOUUUCNao";
    static const QString special = "<>!@#$%¨&*()+={}[]?;:,|~^´æÆø£Øƒ¿®½¼ßµþýÝ\"` ";
    for (QChar& c : Texto) {
        if (const qsizetype at = accented.indexOf(c); at >= 0)
            c = plain[at];
        else if (SubstituirCaracteresEspeciais && special.contains(c))
            c = '_';
    }
    return Texto;
}

QString TGeral::CRC16CCITT(const QString& texto)
{
    quint16 crc = 0xFFFF;
    for (const QChar c : texto) {
        // Only the low byte of each character enters the sum. "123456789" gives "29B1", and empty
        // text gives the initial "FFFF".
        crc ^= quint16(c.cell() << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = quint16(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return QString("%1").arg(crc, 4, 16, QChar('0')).toUpper();
}

bool TGeral::ValidaData(const QString& Data, bool DataObrigatoria)
{
    // An optional date may be left blank, even with the separators of a mask, but once it has a
    // digit it must be a valid date.
    return parseDate(Data).isValid() || (!DataObrigatoria && digitsOf(Data).isEmpty());
}

bool TGeral::ValidaHora(const QString& Hora, bool HoraObrigatoria)
{
    return parseTime(Hora).isValid() || (!HoraObrigatoria && digitsOf(Hora).isEmpty());
}

bool TGeral::ValidaCPF(const QString& cpf)
{
    return hasCheckDigits(cpf, 11, 11);
}

bool TGeral::ValidaCNPJ(const QString& cnpj)
{
    return hasCheckDigits(cnpj, 14, 9);
}

bool TGeral::ValidaEmail(const QString& email)
{
    static const QString run = "[a-zA-Z0-9!#$%&'*+/=?^_`{|}~-]+";
    static const QString label = "[a-zA-Z0-9]([a-zA-Z0-9-]*[a-zA-Z0-9])?";
    // The pattern is anchored, so spaces around the address make it fail.
    static const QRegularExpression address(
        QRegularExpression::anchoredPattern(run + "(\\." + run + ")*@(" + label + "\\.)+[a-zA-Z]{2,}"));
    return address.match(email).hasMatch();
}

QString GeraMD5(const QByteArray& bytes)
{
    // toHex() writes lower case, which Autentica relies on when it compares with lower(U.dsSenha).
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}
