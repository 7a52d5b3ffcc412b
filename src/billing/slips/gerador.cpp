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

/// A slip collects an open invoice only. The invoices stay locked until the slips are written, so that another
/// workstation pays or retires one either before, and it gets no slip, or after, and then it sees the slip.
void exigeEmAberto(const Record& fatura)
{
    require(!fatura.flag("flExcluida") && fatura.isNull("dtPago"),
            QString("A parcela %1 não está mais em aberto: foi paga ou excluída por outro usuário.")
                .arg(fatura.text("cdReferencia").trimmed()));
}

/// One statement for all: the slips of a batch share a moment of issue. The invoices are locked in the order in
/// which every write of instalments locks them.
void leFaturasEEnderecos(const Gerador& gerador, std::vector<Boleto>& boletos)
{
    QList<int> idFaturas, idLogradouros;
    for (const Boleto& boleto : boletos) {
        idFaturas << boleto.pedido.idFatura;
        idLogradouros << boleto.pedido.idLogradouro;
    }
    const Sql consulta(R"(
        select F.idFatura, F.cdReferencia, F.flExcluida, F.dtPago, E.idLogradouro, getdate() as dtEmissao,
               F.dtVencimento, F.vlFatura, E.nmLogradouro, E.nmBairro, E.nmCidade, E.sgEstado, E.cdCEP
        from ? F, vwEndereco E
        where F.idFatura = any(?) and E.idLogradouro = any(?)
        order by F.dtVencimento, F.cdReferencia, F.idFatura
        for no key update of F)",
                       Sql::name(gerador.faturas), idFaturas, idLogradouros);
    if (!gerador.arquivoSQL.isEmpty())
        Geral.SalvaTextoSQL(consulta, gerador.arquivoSQL);
    const Rows encontrados = db.query(consulta);

    for (Boleto& boleto : boletos) {
        Record dados;
        for (const Record& linha : encontrados)
            if (linha.integer("idFatura") == boleto.pedido.idFatura &&
                linha.integer("idLogradouro") == boleto.pedido.idLogradouro)
                dados = linha;
        require(bool(dados), "A fatura ou o endereço do pagador não foi encontrado.");
        exigeEmAberto(dados);

        boleto.dtEmissao = dados.dateTime("dtEmissao");
        boleto.dtVencimento = dados.dateTime("dtVencimento");
        boleto.vlDocumento = dados.decimal("vlFatura");
        boleto.nnDocumento = ComZeros(QString::number(boleto.pedido.idFatura).right(gerador.digitosDoDocumento),
                                      gerador.digitosDoDocumento);
        boleto.nmLogradouro = dados.text("nmLogradouro").trimmed();
        boleto.nmBairro = dados.text("nmBairro").trimmed();
        boleto.nmCidade = dados.text("nmCidade").trimmed();
        boleto.sgEstado = dados.text("sgEstado").trimmed();

        const QString cep = dados.text("cdCEP").remove('-').trimmed();
        const bool semCEP = cep.isEmpty() || cep == "00000000";
        boleto.cdCEPSacado = semCEP ? CEPPadrao : cep;
        boleto.cdUFSacado = semCEP ? UFPadrao : boleto.sgEstado;
    }
}

// One slip goes through the procedures of the bank's table, which the server has planned already; several through
// the row functions, in one statement a table.

void numera(const Gerador& gerador, std::vector<Boleto>& boletos)
{
    if (gerador.numera) {
        for (Boleto& boleto : boletos)
            gerador.numera(boleto);
    } else if (boletos.size() == 1) {
        Boleto& boleto = boletos.front();
        const Record novo = db.call("SPI" + gerador.tabela + "_nnNossoNumero", {{"@idFatura", boleto.pedido.idFatura}});
        boleto.idBoleto = novo.integer("@idBoleto");
        boleto.nnNossoNumero = novo.text("@nnNossoNumero");
    } else {
        // A row with only its invoice takes the bank's next number, as the table's number procedure writes it.
        std::vector<Params> linhas;
        for (const Boleto& boleto : boletos)
            linhas.push_back({{"@idFatura", boleto.pedido.idFatura}});
        const Rows novos = db.insertRows(gerador.tabela, linhas);
        for (size_t i = 0; i < boletos.size(); ++i) {
            boletos[i].idBoleto = novos[int(i)].integer("idBoleto");
            boletos[i].nnNossoNumero = novos[int(i)].text("nnNossoNumero");
        }
    }
    // Cut to the bank's width, it would be the number of an earlier slip.
    for (const Boleto& boleto : boletos)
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

void grava(const Gerador& gerador, std::vector<Boleto>& boletos)
{
    std::vector<Params> linhas;
    for (Boleto& boleto : boletos) {
        Params colunas = colunasDe(boleto);
        if (gerador.grava)
            gerador.grava(boleto, colunas);
        else
            linhas.push_back(colunas.set("@idBoleto", boleto.idBoleto)
                                 .set("@cdEspecieDoc", firstCharacters(boleto.cedente.cdEspecieDoc, 2)));
    }
    if (linhas.size() == 1)
        db.call("SPU" + gerador.tabela, linhas.front());
    else
        db.updateRows(gerador.tabela, linhas);
}

/// `entradas` go with `boletos`.
void enfileira(const Gerador& gerador, std::vector<Boleto>& boletos, const std::vector<EntradaDoBoleto>& entradas)
{
    using namespace MovimentoDeBoleto;
    std::vector<Params> movimentos;
    for (size_t i = 0; i < boletos.size(); ++i) {
        Params& movimento = movimentos.emplace_back(
            NovoMovimento(boletos[i].idBoleto, entradas[i] == EntradaDoBoleto::Remessa ? Entrada : EntradaComPix,
                          boletos[i].dtEmissao));
        if (entradas[i] == EntradaDoBoleto::Online)
            movimento.set("@idArquivoRemessa", FeitoOnline);
    }
    const QString procedimento = "SPI" + gerador.tabela + "ArquivoRemessa";
    const QList<int> chaves =
        movimentos.size() == 1
            ? QList{db.call(procedimento, movimentos.front()).integer("@idBoletoArquivoRemessa")}
            : db.insertRows(gerador.tabela + "ArquivoRemessa", movimentos).integers("idBoletoArquivoRemessa");
    for (size_t i = 0; i < boletos.size(); ++i)
        boletos[i].idBoletoArquivoRemessa = chaves[int(i)];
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

struct Escritos {
    std::vector<Boleto> boletos;
    std::vector<EntradaDoBoleto> entradas;
};

/// All or nothing, in one transaction. Raises on the first failure.
Escritos escreveJuntos(const Gerador& gerador, const std::vector<PedidoDeBoleto>& pedidos,
                       const std::function<Cedente()>& leCedente)
{
    std::vector<Boleto> boletos;
    for (const PedidoDeBoleto& pedido : pedidos)
        boletos.push_back({conferido(pedido)});

    Transaction transaction(db);
    const Cedente cedente = leCedente();
    for (Boleto& boleto : boletos)
        boleto.cedente = cedente;
    leFaturasEEnderecos(gerador, boletos);
    numera(gerador, boletos);
    std::vector<EntradaDoBoleto> entradas;
    for (Boleto& boleto : boletos) {
        if (gerador.ajusta)
            gerador.ajusta(boleto);
        calculaDigitos(gerador, boleto);
    }
    grava(gerador, boletos);
    for (const Boleto& boleto : boletos)
        entradas.push_back(gerador.entrada ? gerador.entrada(boleto) : EntradaDoBoleto::Remessa);
    enfileira(gerador, boletos, entradas);
    if (gerador.completa)
        for (const Boleto& boleto : boletos)
            gerador.completa(boleto);
    transaction.commit();
    return {std::move(boletos), std::move(entradas)};
}

/// The slips are written: a failure from here on is told of its own slip, which is never written again.
std::vector<Emissao> registra(const Gerador& gerador, const Escritos& escritos)
{
    std::vector<Emissao> emissoes;
    for (size_t i = 0; i < escritos.boletos.size(); ++i) {
        try {
            emissoes.push_back(escritos.entradas[i] == EntradaDoBoleto::Online
                                   ? registraQuandoConfirmado(gerador, escritos.boletos[i])
                                   : Emissao{true});
        } catch (const std::exception& erro) {
            emissoes.push_back({false, messageOf(erro)});
        }
    }
    return emissoes;
}

} // namespace

std::vector<Emissao> EmiteBoletos(const Gerador& gerador, const std::vector<PedidoDeBoleto>& pedidos,
                                  const std::function<Cedente()>& leCedente)
{
    if (pedidos.size() > 1 && !gerador.umAUm) {
        std::optional<Escritos> escritos;
        try {
            escritos = escreveJuntos(gerador, pedidos, leCedente);
        } catch (const CommitInDoubt& erro) {
            // The batch may be stored: issued again, each could have two slips.
            return std::vector<Emissao>(pedidos.size(), Emissao{false, messageOf(erro)});
        } catch (const SettledAsStored& erro) {
            // Nor, issued one by one, would the slips that follow the first learn of it.
            return std::vector<Emissao>(pedidos.size(), Emissao{false, messageOf(erro)});
        } catch (const ConnectionLost& erro) {
            // Nor is a batch whose line fell tried again on a line just made.
            return std::vector<Emissao>(pedidos.size(), Emissao{false, messageOf(erro)});
        } catch (const std::exception&) {
            // Each on its own, so that the failure is told of its own slip and the others are issued.
        }
        if (escritos)
            return registra(gerador, *escritos);
    }
    std::vector<Emissao> emissoes;
    for (const PedidoDeBoleto& pedido : pedidos) {
        std::optional<Escritos> escrito;
        try {
            escrito = escreveJuntos(gerador, {pedido}, leCedente);
        } catch (const SettledAsStored& erro) {
            emissoes.resize(pedidos.size(), Emissao{false, messageOf(erro)});
            return emissoes;
        } catch (const std::exception& erro) {
            emissoes.push_back({false, messageOf(erro)});
        }
        if (escrito)
            emissoes.push_back(registra(gerador, *escrito).front());
    }
    return emissoes;
}

Emissao EmiteBoleto(const Gerador& gerador, const PedidoDeBoleto& pedido, const std::function<Cedente()>& leCedente)
{
    return EmiteBoletos(gerador, {pedido}, leCedente).front();
}

Params NovoMovimento(int idBoleto, const QString& cdMovimento, const QDateTime& dtMovimento)
{
    return {{"@idBoleto", idBoleto},
            {"@idArquivoRemessa", Null},
            {"@cdMovimento", cdMovimento},
            {"@dtMovimento", dtMovimento},
            {"@idUsuarioMovimento", Geral.idUsuario}};
}
