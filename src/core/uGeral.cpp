/*
 * Defines the global `Geral` and gives it the program's identity.
 */
#include "core/uGeral.h"

TLocal Geral;

TLocal::TLocal()
{
    nmSistema = "Exequor";
    Versao = EXEQUOR_VERSION;
    Copyright = "© Exequor. Todos os direitos reservados.";
    CorSistema = QColor(31, 78, 121);
}
