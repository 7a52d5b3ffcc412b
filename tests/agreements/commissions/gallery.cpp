#include "support/Gallery.h"

/// The agreement instalments of the demo paid this month.
TEST_F(Gallery, AgreementCommissions)
{
    auto& form = user.open("Premiação Acordo");
    user.type(form, "Período de:", digitsOf(formatDate(QDate(today().year(), today().month(), 1))));
    user.type(form, "a", digitsOf(formatDate(today())));
    user.expect({photographed()});
    user.click(form, "Visualizar");
}
