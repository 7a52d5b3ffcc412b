#include "post_service/calls/regras.h"

bool haReclamacao(const std::array<bool, 3>& satisfeito, bool melhorar)
{
    return melhorar || !std::ranges::all_of(satisfeito, std::identity());
}

QString nomeCurto(const QString& nome)
{
    return nome.simplified().section(' ', 0, 1);
}

QString nomeDoRelatorio(int idOS, QString Cliente)
{
    static const QRegularExpression reservados(R"([/\\:*?"<>|\p{Cc}])");
    return QString("%1-%2.pdf").arg(idOS).arg(Cliente.replace(reservados, "_"));
}

QColor EscureceCor(const QColor& cor, int percentual)
{
    const auto escurece = [percentual](int canal) { return (canal * (100 - percentual) + 50) / 100; };
    return {escurece(cor.red()), escurece(cor.green()), escurece(cor.blue())};
}
