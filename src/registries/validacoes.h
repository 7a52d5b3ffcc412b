#pragma once

// The checks that people, firms and partners share. Each passes a blank field, and refuses with the focus on it.

#include "core/forms/ufrmSimples.h"

/// `holder` selects the name of whoever else has the document.
void validaCPF(MaskedEdit* edit, const Sql& holder);
void validaCNPJ(MaskedEdit* edit, const Sql& holder);
void validaEmail(TextEdit* edit);

/// A name, as the registries keep them: in capitals and with no blanks around it.
TextEdit* campoDeNome(const QString& caption, const QString& column, int maxLength);
