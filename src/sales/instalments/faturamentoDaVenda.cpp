/*
 * Writes a sale's instalments and their history, then has slips issued for those paid by slip.
 * Each public write opens a transaction, locks the sale, checks again and commits. While
 * inserting, InsereParcela collects the invoice keys that need a slip; after the commit these go
 * to EmiteBoletosDasParcelas with the payer's data and a function that picks the bank. A whole
 * plan uses boletosDoPlano and a single instalment boletoAvulso.
 */
#include "sales/instalments/faturamentoDaVenda.h"

#include "billing/instalments/boletosDasParcelas.h"
#include "billing/instalments/exclusao.h"
#include "billing/slips/uBoletoUnificado.h"

namespace {

// Runs inside the caller's transaction, so a rollback takes the history line away together with
// the change it records.
void registra(int idVenda, const QString& acao)
{
    InsereHistoricoVenda(idVenda, QString("%1 PARCELA(S) NA VENDA: %2").arg(acao).arg(idVenda));
}

/// Adds its invoice to `porBoleto` if that is to get a slip.
void InsereParcela(const Record& venda, const TParcela& parcela, bool numerada, QList<int>& porBoleto)
{
    const Parcelamento parcelamento = Parcelamento::daVenda(venda.integer("idVenda"));
    std::optional<qint64> nnDocumento;
    // Left empty when no number is wanted, so insere can tell that from a real document number.
    if (numerada)
        nnDocumento = parcelamento.proximoDocumento(venda.integer("cdVenda"));
    const int idFatura = parcelamento.insere(parcela, nnDocumento);
    registra(venda.integer("idVenda"), "GERAÇÃO DE");
    if (pagaPorBoleto(parcela.nmFormaPagamento))
        porBoleto << idFatura;
}

// Fills in just the payer and the issuing branch, which the instalments of one sale share. The
// login's branch set here is replaced in boletoAvulso when the selling branch has an approved
// account.
PedidoDeBoleto pagadorDe(const Record& venda)
{
    return {.idLogradouro = venda.integer("idLogradouroReside"),
            .flPessoaFisica = venda.flag("flPessoaFisica"),
            .nmSacado = venda.text("Cliente").trimmed(),
            .cdCPFCNPJ = digitsOf(venda.text("documento")),
            .nnEndereco = venda.text("nnEnderecoReside").trimmed(),
            .idFilialEmite = Geral.idFilialUsuario};
}

std::vector<Emissao> peloBancoDaFilial(int idFilial, const std::vector<PedidoDeBoleto>& pedidos)
{
    const int idBanco = db.value("select idBanco from tbgFilial where idFilial = ?", idFilial).integer();
    // GerarBoletos takes no bank, so this one bank has its own call; for the others the bank's key
    // is passed on.
    return idBanco == BancoBoleto::SantanderCemiterio ? GerarBoletos(pedidos) : GeraBoletos(idBanco, pedidos);
}

/// A whole plan goes through the bank of the user's own branch, whichever branch they have logged in to.
std::vector<Emissao> boletosDoPlano(const std::vector<PedidoDeBoleto>& pedidos)
{
    return peloBancoDaFilial(db.value("select idFilial from segUsuario where idPessoa = ?", Geral.idUsuario).integer(),
                             pedidos);
}

/// A single instalment goes through the selling branch's approved account, or else the bank of the login's branch.
std::vector<Emissao> boletoAvulso(int idFilialVende, std::vector<PedidoDeBoleto> pedidos)
{
    const int idContaBancaria = ContaHomologada(int(TipoFatura::ParcelaVenda), idFilialVende);
    // Zero means that no approved account was found, and the requests then keep the login's
    // branch.
    if (idContaBancaria == 0)
        return peloBancoDaFilial(Geral.idFilialUsuario, pedidos);
    // The account was looked up for the selling branch, so that branch must also be the one that
    // issues.
    for (PedidoDeBoleto& pedido : pedidos)
        pedido.idFilialEmite = idFilialVende;
    return GerarBoletosContaBancaria(pedidos, idContaBancaria);
}

} // namespace

void ExigePodeFaturarVenda(const Record& venda)
{
    require(idFormaEspecie() > 0,
            "Não foi encontrado a Forma de Pagamento 'À Vista'. Informar ao setor de informática.");
    // A plan numbers its instalments from 1, so it may only be billed on a sale that has none.
    require(Parcelamento::daVenda(venda.integer("idVenda")).parcelas().isEmpty(),
            "Já existe(m) parcela(s) lançada(s) para esta Ordem de Serviço.\rFaça o lançamento manualmente.",
            Refusal::information);
    require(venda.decimal("vlTotal") > 0, "Não há saldo a ser pago. O valor total é Zero!", Refusal::information);
}

void LancaParcelasDaVenda(int idVenda, const PlanoDaVenda& plano)
{
    Transaction transaction(db);
    // The lock comes before the check. Otherwise two workstations could both find the sale without
    // instalments and each bill the whole plan.
    const Record venda = TravaVenda(idVenda);
    ExigePodeFaturarVenda(venda);

    QList<int> porBoleto;
    for (const TParcela& parcela : plano.parcelas(venda.decimal("vlTotal"), venda.date("dtVenda"), idFormaEspecie())) {
        // The down payment bypasses InsereParcela, which therefore neither asks a document number
        // for it, nor records a history line, nor lists it for a slip.
        if (parcela.flEntrada)
            Parcelamento::daVenda(idVenda).insere(parcela);
        else
            InsereParcela(venda, parcela, /*numerada*/ true, porBoleto);
    }
    // Slips are issued only once the instalments are stored, so a failure in issuing them cannot
    // undo the billing.
    transaction.commit();
    EmiteBoletosDasParcelas(porBoleto, pagadorDe(venda), boletosDoPlano);
}

Decimal ExigeSaldoDaVenda(const Record& venda, const Rows& parcelas)
{
    const Decimal vlTotal = venda.decimal("vlTotal");
    require(vlTotal > 0, "Não há saldo a ser parcelado! O valor total da Venda é zero.", Refusal::information);
    // With a total of 300.00 and instalments of 100.00 and 50.00, 150.00 is left. Deleting an
    // instalment frees its value again, as nothing but the given rows is summed.
    const Decimal saldo = vlTotal - parcelas.sum("vlFatura");
    require(saldo > 0, "Não há saldo a ser parcelado! A soma das parcelas já cobre o valor total da Venda.",
            Refusal::information);
    return saldo;
}

void IncluiParcelaDaVenda(int idVenda, TParcela parcela, bool flGeraNumeroDocumento)
{
    Transaction transaction(db);
    const Record venda = TravaVenda(idVenda);
    const Parcelamento parcelamento = Parcelamento::daVenda(idVenda);
    // Another workstation may have billed while the editor was open. If it opened with 100.00 left
    // and 60.00 was added meanwhile, an instalment of 100.00 is refused here with 40.00 as the
    // maximum.
    const Decimal saldo = ExigeSaldoDaVenda(venda, parcelamento.parcelas());
    require(parcela.vlParcela <= saldo, "ERRO: O valor deve ser no máximo " + formatNumber(saldo, 2));

    // Asked under the lock, so two instalments added at once do not take the same reference.
    parcela.cdReferencia = parcelamento.proximaReferencia();
    QList<int> porBoleto;
    InsereParcela(venda, parcela, flGeraNumeroDocumento, porBoleto);
    transaction.commit();
    // Binding the selling branch leaves a function of the requests alone, the same shape as
    // boletosDoPlano.
    EmiteBoletosDasParcelas(porBoleto, pagadorDe(venda), std::bind_front(boletoAvulso, venda.integer("idFilialVende")));
}

void ExcluiParcelasDaVenda(int idVenda, const QList<int>& marcadas)
{
    Transaction transaction(db);
    TravaVenda(idVenda);
    ExcluiUltimasParcelas(Parcelamento::daVenda(idVenda), marcadas);
    // One line for each deleted instalment, just as InsereParcela writes one for each added; a
    // change of payment form gets a single line however many invoices it covers.
    for (qsizetype i = 0; i < marcadas.size(); ++i)
        registra(idVenda, "EXCLUSÃO DE");
    transaction.commit();
}

void AlteraFormaPagamentoDaVenda(int idVenda, const QList<int>& idFaturas, int idFormaPagamento)
{
    Transaction transaction(db);
    TravaVenda(idVenda);
    const Parcelamento parcelamento = Parcelamento::daVenda(idVenda);
    parcelamento.alteraFormaPagamento(parcelamento.relidas(idFaturas), idFormaPagamento);
    registra(idVenda, "ALTERAÇÃO DE FORMA DE PAGAMENTO");
    transaction.commit();
}
