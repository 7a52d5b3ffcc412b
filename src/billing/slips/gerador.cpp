#include "billing/slips/gerador.h"

#include "billing/slips/cancelamento.h"

namespace {

/// The payer as the slip names them. Raises unless the CPF or CNPJ is right.
PedidoDeBoleto conferido(PedidoDeBoleto pedido)
{
    if (pedido.flPessoaFisica)
        require(TGeral::ValidaCPF(pedido.cdCPFCNPJ), "O CPF do pagador é inválido ou ausente.");
    else
        require(TGeral::ValidaCNPJ(pedido.cdCPFCNPJ), "O CNPJ do pagador é inválido ou ausente.");

    for (QString* texto : {&pedido.nmSacado, &pedido.cdCPFCNPJ, &pedido.nnEndereco})
        *texto = texto->trimmed();
    // With its mask a CNPJ would lose its check digits to the width of the column.
    if (pedido.cdCPFCNPJ.size() > 15)
        pedido.cdCPFCNPJ = digitsOf(pedido.cdCPFCNPJ);
    return pedido;
}

void leFaturaEEndereco(const Gerador& gerador, Boleto& boleto)
{
    const Sql consulta(R"(
        select getdate() as dtEmissao, F.dtVencimento, F.vlFatura,
               E.nmLogradouro, E.nmBairro, E.nmCidade, E.sgEstado, E.cdCEP
        from ? F, vwEndereco E
        where F.idFatura = ? and E.idLogradouro = ?)",
                       Sql::name(gerador.faturas), boleto.pedido.idFatura, boleto.pedido.idLogradouro);
    if (!gerador.arquivoSQL.isEmpty())
        Geral.SalvaTextoSQL(consulta, gerador.arquivoSQL);
    const Record dados = db.first(consulta);
    require(bool(dados), "A fatura ou o endereço do pagador não foi encontrado.");

    boleto.dtEmissao = dados.dateTime("dtEmissao");
    boleto.dtVencimento = dados.dateTime("dtVencimento");
    boleto.vlDocumento = dados.decimal("vlFatura");
    boleto.nnDocumento =
        ComZeros(QString::number(boleto.pedido.idFatura).right(gerador.digitosDoDocumento), gerador.digitosDoDocumento);
    boleto.nmLogradouro = dados.text("nmLogradouro").trimmed();
    boleto.nmBairro = dados.text("nmBairro").trimmed();
    boleto.nmCidade = dados.text("nmCidade").trimmed();
    boleto.sgEstado = dados.text("sgEstado").trimmed();

    const QString cep = dados.text("cdCEP").remove('-').trimmed();
    const bool semCEP = cep.isEmpty() || cep == "00000000";
    boleto.cdCEPSacado = semCEP ? CEPPadrao : cep;
    boleto.cdUFSacado = semCEP ? UFPadrao : boleto.sgEstado;
}

void numera(const Gerador& gerador, Boleto& boleto)
{
    if (gerador.numera) {
        gerador.numera(boleto);
    } else {
        const Record novo = db.call("SPI" + gerador.tabela + "_nnNossoNumero", {{"@idFatura", boleto.pedido.idFatura}});
        boleto.idBoleto = novo.integer("@idBoleto");
        boleto.nnNossoNumero = novo.text("@nnNossoNumero");
    }
    // Cut to the bank's width, it would be the number of an earlier slip.
    require(boleto.nnNossoNumero.size() <= gerador.digitosDoNossoNumero,
            QString("O nosso número %1 passa dos %2 dígitos que o banco aceita.")
                .arg(boleto.nnNossoNumero)
                .arg(gerador.digitosDoNossoNumero));
}

void calculaDigitos(const Gerador& gerador, Boleto& boleto)
{
    boleto.campos = gerador.campos(boleto.cedente, boleto.nnNossoNumero);
    if (!boleto.campos.campoLivre)
        return;
    const QString cdBanco =
        gerador.cdBanco.isEmpty() ? boleto.cedente.conta.text("cdBanco").section('-', 0, 0).trimmed() : gerador.cdBanco;
    boleto.cdCodBarras = CodigoBarras(cdBanco, FatorVencimento(boleto.dtVencimento.date()), boleto.vlDocumento,
                                      *boleto.campos.campoLivre);
    boleto.dsLinhaDigitavel = gerador.linhaDigitavel ? gerador.linhaDigitavel(boleto.cdCodBarras, boleto.cedente)
                                                     : LinhaDigitavel(boleto.cdCodBarras);
}

Params colunasDe(const Boleto& boleto)
{
    const PedidoDeBoleto& pedido = boleto.pedido;
    const Cedente& cedente = boleto.cedente;
    Params colunas{{"@idFatura", pedido.idFatura},
                   {"@idFilialEmite", pedido.idFilialEmite},
                   {"@dsLocalPagamento", cedente.dsLocalPagamento},
                   {"@nmCedente", cedente.nmCedente},
                   {"@cdCNPJCedente", cedente.cdCNPJ},
                   {"@dsEnderecoCedente", cedente.dsEndereco},
                   {"@dsAgenciaCodCedente", boleto.campos.dsAgenciaCodCedente},
                   {"@cdCedente", cedente.cdConta},
                   {"@cdCarteira", cedente.cdCarteira},
                   {"@cdEspecieDoc", cedente.cdEspecieDoc},
                   {"@nnEspecieDoc", cedente.nnEspecieDoc},
                   {"@cdAceite", cedente.cdAceite},
                   {"@dtEmissao", boleto.dtEmissao},
                   {"@dtDocumento", boleto.dtVencimento},
                   {"@dtVencimento", boleto.dtVencimento},
                   {"@nnDocumento", boleto.nnDocumento},
                   {"@nnNossoNumero", boleto.nnNossoNumero},
                   {"@dsNossoNumero", boleto.campos.dsNossoNumero},
                   {"@cdEspecie", "R$"},
                   {"@vlDocumento", boleto.vlDocumento},
                   {"@flSacadoPessoaFisica", pedido.flPessoaFisica},
                   {"@nmSacado", pedido.nmSacado},
                   {"@cdCPFSacado", pedido.cdCPFCNPJ},
                   {"@nmEnderecoSacado", boleto.nmLogradouro},
                   {"@nnEnderecoSacado", pedido.nnEndereco},
                   {"@nmBairroSacado", boleto.nmBairro},
                   {"@nmCidadeSacado", boleto.nmCidade},
                   {"@cdUFSacado", boleto.cdUFSacado},
                   {"@cdCEPSacado", boleto.cdCEPSacado},
                   {"@cdCodBarras", boleto.cdCodBarras},
                   {"@dsLinhaDigitavel", boleto.dsLinhaDigitavel}};
    for (size_t i = 0; i < cedente.dsInstrucoes.size(); ++i)
        colunas.set(QString("@dsInstrucoes%1").arg(i + 1), cedente.dsInstrucoes[i]);
    return colunas;
}

void grava(const Gerador& gerador, Boleto& boleto)
{
    Params colunas = colunasDe(boleto);
    if (gerador.grava)
        gerador.grava(boleto, colunas);
    else
        db.call("SPU" + gerador.tabela,
                colunas.set("@idBoleto", boleto.idBoleto).set("@cdEspecieDoc", boleto.cedente.cdEspecieDoc.left(2)));
}

void enfileira(const Gerador& gerador, Boleto& boleto, EntradaDoBoleto entrada)
{
    using namespace MovimentoDeBoleto;
    Params movimento =
        NovoMovimento(boleto.idBoleto, entrada == EntradaDoBoleto::Remessa ? Entrada : EntradaComPix, boleto.dtEmissao);
    if (entrada == EntradaDoBoleto::Online)
        movimento.set("@idArquivoRemessa", FeitoOnline);
    boleto.idBoletoArquivoRemessa =
        db.call("SPI" + gerador.tabela + "ArquivoRemessa", movimento).integer("@idBoletoArquivoRemessa");
}

Emissao registraQuandoConfirmado(const Gerador& gerador, const Boleto& boleto)
{
    if (!db.inTransaction())
        return gerador.registra(boleto);
    db.afterCommit([registra = gerador.registra, boleto] {
        if (const Emissao registro = registra(boleto); !registro)
            AvisaErroDeCobranca("Falha no registro on-line do boleto.\r" + registro.Erro);
    });
    return {true};
}

} // namespace

Emissao EmiteBoleto(const Gerador& gerador, const PedidoDeBoleto& pedido, const std::function<Cedente()>& leCedente)
{
    try {
        Boleto boleto{conferido(pedido)};

        Transaction transaction(db);
        boleto.cedente = leCedente();
        leFaturaEEndereco(gerador, boleto);
        numera(gerador, boleto);
        if (gerador.ajusta)
            gerador.ajusta(boleto);
        calculaDigitos(gerador, boleto);
        grava(gerador, boleto);
        const EntradaDoBoleto entrada = gerador.entrada ? gerador.entrada(boleto) : EntradaDoBoleto::Remessa;
        enfileira(gerador, boleto, entrada);
        if (gerador.completa)
            gerador.completa(boleto);
        transaction.commit();

        return entrada == EntradaDoBoleto::Online ? registraQuandoConfirmado(gerador, boleto) : Emissao{true};
    } catch (const std::exception& erro) {
        return {false, messageOf(erro)};
    }
}

Params NovoMovimento(int idBoleto, const QString& cdMovimento, const QDateTime& dtMovimento)
{
    return {{"@idBoleto", idBoleto},
            {"@idArquivoRemessa", Null},
            {"@cdMovimento", cdMovimento},
            {"@dtMovimento", dtMovimento},
            {"@idUsuarioMovimento", Geral.idUsuario}};
}
