#include "billing/slips/bancos.h"

namespace {

CamposDoBanco campos(const Cedente& cedente, const QString& numero)
{
    const QString nossoNumero = ComZeros(cedente.cdConvenio, 7) + ComZeros(numero, 10);
    return {.dsAgenciaCodCedente = ComZeros(cedente.cdAgencia, 6) + "/" + ComZeros(cedente.cdConta, 7),
            .dsNossoNumero = nossoNumero,
            .campoLivre = "000000" + nossoNumero + cedente.cdCarteira};
}

} // namespace

const Gerador GeradorBB{.tabela = "bbBoleto", .cdBanco = "001", .digitosDoNossoNumero = 10, .campos = campos};
