/*
 * Plain functions on values, touching neither form nor database.
 */
#include "post_service/calls/regras.h"

bool haReclamacao(const std::array<bool, 3>& satisfeito, bool melhorar)
{
    return melhorar || !std::ranges::all_of(satisfeito, std::identity());
}

QString nomeCurto(const QString& nome)
{
    // simplified() comes first: "  Ana   Maria Lima" becomes "Ana Maria", where doubled spaces
    // would yield empty sections.
    return nome.simplified().section(' ', 0, 1);
}

QString nomeDoRelatorio(int idOS, QString Cliente)
{
    static const QRegularExpression reservados(R"([/\\:*?"<>|\p{Cc}])");
    return QString("%1-%2.pdf").arg(idOS).arg(Cliente.replace(reservados, "_"));
}
