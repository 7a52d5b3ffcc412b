/*
 * Builds the beneficiary of a slip from named parameters or from a bank account.
 * ParametrosDoCedente loads the rows of its prefix once, on construction, and answers each field
 * from memory, so later changes to the store do not reach it. Both sources fill the same
 * structure, but the bank account alone supplies the row in conta and the settings of the PIX web
 * service.
 */
#include "billing/slips/Cedente.h"

#include "core/uGeral.h"

namespace {

/// This branch prints its own instructions, whatever the bank.
constexpr int FilialVelurna = 93;

} // namespace

// The hyphen in the pattern keeps longer prefixes out: "ABC -" does not load "ABC D - Carteira".
ParametrosDoCedente::ParametrosDoCedente(const QString& prefixo)
    : prefixo(prefixo),
      linhas(db.query("select * from cntParametro where nmParametro ilike ?", startingWith(prefixo + " -")))
{
}

Record ParametrosDoCedente::operator[](const QString& campo) const
{
    const QString nome = (prefixo + " - " + campo).trimmed();
    Record achado;
    for (const Record& linha : linhas) {
        // Case and outer blanks are ignored, so "abc - carteira " answers for "ABC - Carteira".
        if (linha.text("nmParametro").trimmed().compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        // The loop goes on after a match to find a duplicate, instead of letting the row order
        // decide which value is used.
        if (achado)
            throw Error(QString("O parâmetro \"%1\" está cadastrado mais de uma vez.").arg(nome));
        achado = linha;
    }
    return achado;
}

std::array<QString, 6> ParametrosDoCedente::instrucoes() const
{
    std::array<QString, 6> textos;
    // The stored names count from 1, so index 0 reads "Instrucoes1" and index 5 "Instrucoes6".
    for (size_t i = 0; i < textos.size(); ++i)
        textos[i] = texto(QString("Instrucoes%1").arg(i + 1));
    return textos;
}

Cedente ParametrosDoCedente::cedente() const
{
    // The initialisers must keep the order in which Cedente declares its fields, or this does not
    // compile. The numeric document kind comes from vlReal and loses any fraction; the other
    // fields come from vlTexto.
    return {.dsLocalPagamento = texto("Local de Pagamento"),
            .nmCedente = texto("Cedente"),
            .cdCNPJ = texto("CNPJ do Cedente"),
            .dsEndereco = texto("Endereço Cedente"),
            .cdAgencia = texto("Cód. Agência"),
            .cdConta = texto("Conta do Cedente"),
            .cdCarteira = texto("Carteira"),
            .cdConvenio = texto("Convênio"),
            .cdEspecieDoc = texto("Espécie Doc."),
            .nnEspecieDoc = int((*this)["Num. Espécie Doc."].decimal("vlReal").truncated()),
            .cdAceite = texto("Aceite"),
            .dsInstrucoes = instrucoes(),
            .pix = {.chave = texto("Chave PIX")}};
}

Cedente CedenteDosParametros(const QString& PrefixoParametro, int idFilialEmite)
{
    Cedente cedente = ParametrosDoCedente(PrefixoParametro).cedente();
    // Just the instructions are replaced, even by empty ones; account, agreement and PIX key
    // remain those of the prefix.
    if (idFilialEmite == FilialVelurna)
        cedente.dsInstrucoes = ParametrosDoCedente("BOLETO ADM VELURNA").instrucoes();
    return cedente;
}

Cedente CedenteDaConta(int idContaBancaria)
{
    // The inner join means that an account whose bank has no row in tbgBanco is reported as not
    // found too.
    const Record conta = db.first(R"(
        select C.*, B.nmBanco, B.cdBanco
        from finContaBancaria C
        join tbgBanco B on B.idBanco = C.idBanco
        where C.idContaBancaria = ?)",
                                  idContaBancaria);
    if (!conta)
        throw Error(QString("A conta bancária %1 não foi encontrada.").arg(idContaBancaria));

    const auto texto = [&](const char* coluna) { return conta.text(coluna).trimmed(); };
    // The agreement is read from the column cdCedente. The whole row is kept in conta because
    // calculaDigitos takes the bank code from it when the issuer defines none.
    return {.dsLocalPagamento = texto("nmLocalPag"),
            .nmCedente = texto("nmCedente"),
            .cdCNPJ = texto("cdCNPJ"),
            .dsEndereco = texto("nmEnderecoCedente"),
            .cdAgencia = texto("cdAgencia"),
            .cdConta = texto("cdConta"),
            .cdCarteira = texto("cdCarteira"),
            .cdConvenio = texto("cdCedente"),
            .cdEspecieDoc = texto("cdEspecieDoc"),
            .nnEspecieDoc = conta.integer("nnEspecieDoc"),
            .cdAceite = texto("cdAceite"),
            .dsInstrucoes = {texto("dsInstrucao1"), texto("dsInstrucao2"), texto("dsInstrucao3"), texto("dsInstrucao4"),
                             texto("dsInstrucao5"), texto("dsInstrucao6")},
            .pix = {.chave = texto("cdChavePIX"),
                    .ligado = conta.flag("flGeraPix"),
                    .tipoDaChave = texto("cdTipoChave"),
                    .mensagem = texto("dsMensagemPix"),
                    .webService = texto("dsURLWebServicePIX")},
            .conta = conta};
}
