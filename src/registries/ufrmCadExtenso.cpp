/*
 * Keeps reads of a large table small: the search builders refuse text too short to narrow the
 * search, and listaLimitada caps the rows returned. Each builder returns a Pesquisa whose
 * condition is worked out later, from what the user has typed.
 */
#include "registries/ufrmCadExtenso.h"

Pesquisa TfrmCadExtenso::porTrecho(const QString& caption, const char* column, const char* otherColumn)
{
    // The lambda outlives this call and copies only the pointers, so the column names must be text
    // that lives on, such as literals.
    const auto condition = [=](const QString& typed) {
        // The indexes hold runs of three letters; with fewer, the whole table would be read.
        static const QRegularExpression threeLetters(R"([\p{L}\p{N}]{3})");
        // "ab cd" is refused, as no run reaches three, while "r 15 nov" passes because of "nov".
        require(typed.contains(threeLetters), "Digite ao menos 3 letras seguidas para pesquisar.",
                Refusal::information);
        Sql found("? ilike ?", Sql(column), containing(typed.trimmed()));
        if (otherColumn)
            found.add("or ? ilike ?", Sql(otherColumn), containing(typed.trimmed()));
        return found;
    };
    return {caption, condition};
}

Pesquisa TfrmCadExtenso::porDocumento(const QString& caption, const char* column)
{
    const auto condition = [=](const QString& typed) {
        // Punctuation does not count: "123.4" becomes 1234 and passes, while "12." leaves two
        // digits and is refused.
        const QString digits = digitsOf(typed);
        require(digits.size() >= 3, QString("Digite ao menos os 3 primeiros dígitos do %1.").arg(caption),
                Refusal::information);
        return Sql("? like ?", Sql(column), startingWith(digits));
    };
    return {caption, condition};
}

Sql TfrmCadExtenso::listaLimitada(const Sql& select, bool PreencherCampos, const char* key, const char* order) const
{
    if (PreencherCampos || Op == TOperacao::l)
        return lista(select, PreencherCampos, key, order, 0).add("limit ?", maximoDeResultados);
    // In the remaining case the 100 rows with the highest keys are returned, and the order passed
    // in is not used.
    return Sql(select).add("order by ? desc limit 100", Sql(key));
}

void TfrmCadExtenso::btnLocalizaClick()
{
    TfrmCad_SP::btnLocalizaClick();
    // A count equal to the cap is taken as a list cut short, so a search with exactly 500 matches
    // shows the message too.
    if (dbg->count() == maximoDeResultados)
        lblQtdResultado->setText(
            QString("Mostrando só os primeiros %1 resultados. Refine a pesquisa.").arg(maximoDeResultados));
}
