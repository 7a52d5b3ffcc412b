/*
 * Turns bank code, due date, amount and the bank's free field into the barcode and the line that
 * the payer types. The date first becomes a factor, CodigoBarras joins the parts and adds the
 * check digit, and LinhaDigitavel rearranges the finished barcode. The check digit functions share
 * daDireita, which reads the digits from the right.
 */
#include "billing/slips/digitos.h"

#include "core/uGeral.h"

namespace {

/// The digits from the rightmost to the leftmost, which is how every check digit weighs them.
std::vector<int> daDireita(const QString& digitos)
{
    // Comparing with the digits alone rejects a stray character instead of skipping it, which
    // would shift the weights. An empty text passes and gives no values.
    if (digitos != digitsOf(digitos))
        throw Error(QString("\"%1\" deveria conter apenas dígitos.").arg(digitos));
    std::vector<int> valores;
    for (auto digito = digitos.crbegin(); digito != digitos.crend(); ++digito)
        valores.push_back(digito->digitValue());
    return valores;
}

/// The weights run from 2 to `maiorPeso` and round again. The rules differ in what the remainders 0 and 1 give.
QString modulo11(const QString& digitos, int maiorPeso, const char* paraResto0, const char* paraResto1)
{
    int soma = 0, posicao = 0;
    // With a highest weight of 9, positions 0 to 7 weigh 2 to 9 and position 8 weighs 2 again. For
    // "123" the sum is 3*2 + 2*3 + 1*4 = 16, the remainder 5 and the digit 6.
    for (const int digito : daDireita(digitos))
        soma += digito * (2 + posicao++ % (maiorPeso - 1));
    const int resto = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so each rule brings
    // its own substitutes.
    return resto == 0 ? paraResto0 : resto == 1 ? paraResto1 : QString::number(11 - resto);
}

} // namespace

QString FatorVencimento(QDate vencimento)
{
    const QDate inicio(1997, 10, 7), reinicio(2025, 2, 22);
    // 21/02/2025 gives 9999 and the next day 1000. The modulo keeps later factors between 1000 and
    // 9999.
    const int fator =
        vencimento < reinicio ? daysBetween(inicio, vencimento) : 1000 + daysBetween(reinicio, vencimento) % 9000;
    // A date before the start of the count gives a negative factor and raises; the first day
    // itself gives "0000".
    if (!vencimento.isValid() || fator < 0)
        throw Error("A data de vencimento não pode constar de um boleto.");
    return ComZeros(QString::number(fator), 4);
}

int SomaDigitos(const QString& digitos)
{
    const std::vector<int> valores = daDireita(digitos);
    return std::accumulate(valores.begin(), valores.end(), 0);
}

QString Modulo10(const QString& digitos)
{
    int soma = 0, posicao = 0;
    // Weights alternate 2, 1 from the right, and a product of two digits counts as their sum. For
    // "167": 14 counts 5, then 6 and 2, in all 13, so the digit is 7.
    for (const int digito : daDireita(digitos))
        soma += SomaDigitos(QString::number(digito * (2 - posicao++ % 2)));
    // The outer modulo turns 10 into 0 when the sum is a multiple of ten.
    return QString::number((10 - soma % 10) % 10);
}

QString Modulo11(const QString& digitos)
{
    return modulo11(digitos, 9, "1", "1");
}

QString Modulo11Bradesco(const QString& digitos)
{
    return modulo11(digitos, 7, "0", "P");
}

QString Modulo11Santander(const QString& digitos)
{
    return modulo11(digitos, 9, "0", "0");
}

QString CodigoBarras(const QString& cdBanco, const QString& fator, Decimal valor, const QString& campoLivre)
{
    // The factor is not checked here, so callers must pass four digits, as FatorVencimento gives
    // them.
    if (!SaoDigitos(cdBanco, 3) || !SaoDigitos(campoLivre, 25))
        throw Error("O código de barras não teria 44 dígitos. "
                    "Confira o código do banco, a agência, a conta, a carteira e o convênio do cedente.");
    const QString real = "9";
    QString codigo = cdBanco + real + fator + EmCentavos(valor, 10) + campoLivre;
    // The check digit is computed over the 43 digits (3 + 1 + 4 + 10 + 25) before it goes in as
    // the fifth.
    return codigo.insert(4, Modulo11(codigo));
}

QString LinhaDigitavel(const QString& codigoBarras)
{
    if (!SaoDigitos(codigoBarras, 44))
        throw Error("A linha digitável não teria 47 dígitos. Confira a conta do cedente.");
    const auto conferido = [](const QString& campo) { return campo + Modulo10(campo); };
    // The free field, from index 19 on, is split into 5, 10 and 10 digits, the first part behind
    // bank and currency. With their check digits these make 10 + 11 + 11; the 15 digits of general
    // check digit, factor and amount close the line at 47.
    return FormatarLinhaDigitavel(conferido(codigoBarras.left(4) + codigoBarras.mid(19, 5)) +
                                  conferido(codigoBarras.mid(24, 10)) + conferido(codigoBarras.mid(34, 10)) +
                                  codigoBarras.mid(4, 15));
}

QString FormatarLinhaDigitavel(const QString& digitos)
{
    if (!SaoDigitos(digitos, 47))
        return {};
    // The mask must hold exactly 47 marks, as the loop takes one digit for each without testing
    // for the end.
    QString linha = "#####.##### #####.###### #####.###### # ##############";
    auto proximo = digitos.begin();
    for (QChar& lugar : linha)
        if (lugar == '#')
            lugar = *proximo++;
    return linha;
}

bool SaoDigitos(const QString& texto, int quantos)
{
    return texto.size() == quantos && texto == digitsOf(texto);
}

QString ComZeros(const QString& texto, int largura)
{
    return TGeral::CompletaString(texto, largura, '0', false);
}

QString EmCentavos(Decimal valor, int largura)
{
    // 1234.5 in a width of 10 gives "0000123450". The size is tested before ComZeros, which would
    // cut a longer number without raising.
    const QString centavos = QString::number(valor.cents(Rounding::halfAway));
    if (valor < 0 || centavos.size() > largura)
        throw Error(QString("O valor de %1 não cabe no boleto.").arg(formatReais(valor)));
    return ComZeros(centavos, largura);
}

QString AntesDoHifen(const QString& texto)
{
    return texto.contains('-') ? texto.section('-', 0, 0) : QString();
}
