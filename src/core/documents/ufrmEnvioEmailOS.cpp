/*
 * Builds the query from the payer's number, the order or sale, and the current user. Values are
 * trimmed and percent-encoded, so an "&" inside one cannot start another parameter.
 */
#include "core/documents/ufrmEnvioEmailOS.h"

QString TfrmEnvioEmailOS::path() const
{
    // The slash of a CNPJ goes as it is.
    const auto parameter = [](const QString& name, const QString& value) {
        return name + '=' + QUrl::toPercentEncoding(value.trimmed(), "/");
    };
    const QStringList query{parameter("CPF", cdCPF),
                            flVenda ? parameter("cdVendaExequor", cdVendaExequor) : parameter("OS", cdOS),
                            parameter("idUsuario", QString::number(Geral.idUsuario))};
    return "/Pagamentos/BuscaBoleto.aspx?" + query.join('&');
}
