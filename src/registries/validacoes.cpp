/*
 * Refuses a bad document number or e-mail through `require`, naming the field to return to. The
 * CPF and CNPJ checks share one routine, which tests the digits before it asks the database for
 * another holder.
 */
#include "registries/validacoes.h"

namespace {

void validaDocumento(const QString& kind, bool valid, MaskedEdit* edit, const Sql& holder)
{
    if (edit->isBlank())
        return;
    require(valid, QString("%1 inválido. Confira os dígitos.").arg(kind), edit);
    const Value name = db.value(holder);
    // A null name means that `holder` found nobody, so the number is free.
    require(name.isNull(), QString("Este %1 já está cadastrado para %2.").arg(kind, name.text()), edit);
}

} // namespace

void validaCPF(MaskedEdit* edit, const Sql& holder)
{
    validaDocumento("CPF", Geral.ValidaCPF(edit->digits()), edit, holder);
}

void validaCNPJ(MaskedEdit* edit, const Sql& holder)
{
    validaDocumento("CNPJ", Geral.ValidaCNPJ(edit->digits()), edit, holder);
}

void validaEmail(TextEdit* edit)
{
    require(edit->isBlank() || Geral.ValidaEmail(edit->text().trimmed()), "E-mail inválido.", edit);
}

TextEdit* campoDeNome(const QString& caption, const QString& column, int maxLength)
{
    return text(caption, column, maxLength)->upperCase()->nullWhenBlank();
}
