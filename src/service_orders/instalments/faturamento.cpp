/*
 * Holds the rules for billing an order and the transactions that apply them. The checking
 * functions judge the rows they are given, so the page can call them early. Each writing function
 * locks the order with TravaOS, reads the instalments again, repeats the checks, writes, adds to
 * the history and commits. Launching returns the ids of the instalments paid by slip, and
 * EmiteBoletosDaOS issues those slips separately, after the commit.
 */
#include "service_orders/instalments/faturamento.h"

#include "billing/instalments/boletosDasParcelas.h"
#include "billing/instalments/exclusao.h"

namespace {

// The limit is exclusive: a due date 90 days past may still be changed, one 91 days past may not.
// The refusal messages spell out the 90, so they must change with it.
constexpr int diasAteCongelar = 90;

/// A debt that old belongs to collection, and is no longer the branch's to change.
bool haVencidaHaMuito(const std::vector<Record>& parcelas)
{
    const QDate hoje = Geral.DataServidor().date();
    return std::ranges::any_of(parcelas, [&](const Record& parcela) {
        return daysBetween(parcela.date("dtVencimento"), hoje) > diasAteCongelar;
    });
}

// acao is an infinitive set into the Portuguese sentence, such as "gerar" or "excluir".
void exigeAberta(const Record& os, const QString& acao)
{
    require(os.integer("idStatusOS") == StatusOS::Aberta,
            "Não é possível " + acao + " parcelas quando a OS está com o status definido como EXECUTADA ou CONCLUÍDA.",
            Refusal::information);
}

// Also handed to ExcluiUltimasParcelas as its check, so the early refusal and the one inside the
// transaction follow the same rule.
void exigeForaDaCobranca(const std::vector<Record>& parcelas)
{
    for (const Record& parcela : parcelas)
        require(parcela.isNull("idAcordo"),
                "Erro: Não é possível efetuar a exclusão porque há parcelas com Acordo. "
                "Não é permitido excluir parcelas com Acordo.",
                Refusal::information);
    require(!haVencidaHaMuito(parcelas),
            "Erro: Não é possível efetuar a exclusão porque há parcela(s) vencida(s) com mais de 90 dias.",
            Refusal::information);
}

Decimal emCentavos(Decimal valor)
{
    // Halves go away from zero: 10.005 becomes 10.01. Totals are rounded before being compared
    // with instalments.
    return valor.rounded(2, Rounding::halfAway);
}

} // namespace

void ExigePodeGerarParcelas(const Record& os)
{
    exigeAberta(os, "gerar");
    require(Parcelamento::daOS(os.integer("idOS")).parcelas().isEmpty(),
            "Já existe(m) parcela(s) lançada(s) para esta Ordem de Serviço.\rFaça o lançamento manualmente.",
            Refusal::information);
    const TotaisOS totais = totaisDe(os);
    // A donation may be launched even with a total of zero.
    require(totais.vlTotal() > 0 || totais.doacao, "Não há saldo a ser pago. O valor total é Zero!",
            Refusal::information);
}

QList<int> LancaPlanoDaOS(int idOS, const std::vector<TParcela>& plano)
{
    Transaction transaction(db);
    const Record os = TravaOS(idOS);
    ExigePodeGerarParcelas(os);

    Decimal planejado;
    for (const TParcela& parcela : plano)
        planejado += parcela.vlParcela;
    // The sum has to match to the cent: 333.33 + 333.33 + 333.34 passes for a total of 1000.00,
    // but not if the order has since risen to 1050.00.
    require(planejado == emCentavos(totaisDe(os).valorTotalOS()),
            "O valor total da OS foi alterado. Gere as parcelas novamente.", Refusal::information);

    // The ids must come back in the order of the plan, as the loop below pairs idFaturas[i] with
    // plano[i].
    const QList<int> idFaturas = Parcelamento::daOS(idOS).insere(plano);
    // A line for each instalment, as when they are added one by one.
    InsereHistoricosOS(idOS,
                       QStringList(qsizetype(plano.size()), "INCLUSÃO DE PARCELA(S) NA OS: " + QString::number(idOS)));
    QList<int> porBoleto;
    for (size_t i = 0; i < plano.size(); ++i)
        if (pagaPorBoleto(plano[i].nmFormaPagamento))
            porBoleto << idFaturas[int(i)];
    transaction.commit();
    return porBoleto;
}

Decimal ExigeSaldoAParcelar(const Record& os, const Rows& parcelas)
{
    exigeAberta(os, "incluir");
    const Decimal vlTotal = emCentavos(totaisDe(os).vlTotal());
    require(vlTotal > 0, "Não há saldo a ser parcelado! O valor total da OS é zero.", Refusal::information);
    // With a total of 500.00 and 300.00 already launched, 200.00 is left; at zero or below the
    // next line refuses.
    const Decimal saldo = vlTotal - parcelas.sum("vlFatura");
    require(saldo > 0, "Não há saldo a ser parcelado! A soma das parcelas já cobre o valor total da OS.",
            Refusal::information);
    return saldo;
}

void ExigeLimitesDeBoleto(const Record& os, const Rows& parcelas, const TParcela& nova)
{
    if (!nova.nmFormaPagamento.contains("BOLETO"))
        return;
    const LimitesDeBoleto limites = limitesDeBoletoDaOS(os.flag("flAssociado"));
    const qsizetype lancados = parcelas.texts("nmFormaPagamento").filter("BOLETO").size();
    // The new slip is not yet counted: with a limit of 3, two launched slips let a third through
    // and three refuse it.
    require(lancados < limites.qtMaximaBoletos,
            QString("ERRO: Só é permitido lançar até %1 boletos.").arg(limites.qtMaximaBoletos));
    // The minimum value applies from the second slip on; a single slip may be of any value.
    require(lancados == 0 || nova.vlParcela >= limites.vlMinimoBoleto,
            "ERRO: O valor mínimo para lançamento de boletos é R$ " + formatNumber(limites.vlMinimoBoleto, 2));
}

QList<int> IncluiParcelaDaOS(int idOS, TParcela parcela, bool flGeraNumeroDocumento)
{
    Transaction transaction(db);
    const Record os = TravaOS(idOS);
    const Parcelamento parcelamento = Parcelamento::daOS(idOS);
    const Rows parcelas = parcelamento.parcelas();
    const Decimal saldo = ExigeSaldoAParcelar(os, parcelas);
    // The balance is worked out anew under the lock, so two workstations adding at once cannot
    // together exceed the total.
    require(parcela.vlParcela <= saldo, "ERRO: O valor deve ser no máximo " + formatNumber(saldo, 2));
    ExigeLimitesDeBoleto(os, parcelas, parcela);

    // parcela is taken by value because its reference is replaced here: the number proposed before
    // the lock may have been used by another instalment.
    parcela.cdReferencia = parcelamento.proximaReferencia();
    // Stays empty unless the payment form generates document numbers.
    std::optional<qint64> nnDocumento;
    if (flGeraNumeroDocumento)
        nnDocumento = parcelamento.proximoDocumento(os.integer("cdOS"));
    const int idFatura = parcelamento.insere(parcela, nnDocumento);
    InsereHistoricoOS(idOS, "INCLUSÃO DE PARCELA NA OS: " + QString::number(idOS));
    transaction.commit();
    return pagaPorBoleto(parcela.nmFormaPagamento) ? QList{idFatura} : QList<int>();
}

void ExigePodeExcluirParcelas(const Record& os, const QList<int>& marcadas)
{
    exigeAberta(os, "excluir");
    // ExigeExcluiveis refuses a bad selection and otherwise returns the records, on which the
    // agreement and the 90 days are then checked.
    exigeForaDaCobranca(ExigeExcluiveis(Parcelamento::daOS(os.integer("idOS")).parcelas(), marcadas));
}

void ExcluiParcelasDaOS(int idOS, const QList<int>& marcadas, const QString& motivo)
{
    Transaction transaction(db);
    exigeAberta(TravaOS(idOS), "excluir");
    ExcluiUltimasParcelas(Parcelamento::daOS(idOS), marcadas, exigeForaDaCobranca);
    InsereHistoricoOS(idOS, "EXCLUSÃO DE PARCELA(S) NA OS: " + QString::number(idOS) + " MOTIVO: " + motivo);
    transaction.commit();
}

void ExigePodeAlterarFormaPagamento(const std::vector<Record>& parcelas)
{
    require(!haVencidaHaMuito(parcelas),
            "Erro: Não é possível alterar forma de pagamento. Existe(m) parcela(s) vencida(s) com mais de 90 dias.",
            Refusal::information);
}

void AlterarFormaPagamento(int idOS, const QList<int>& idFaturas, int idFormaPagamento)
{
    Transaction transaction(db);
    // Called for the lock alone, which keeps others that lock the order from changing its
    // instalments until the commit.
    TravaOS(idOS);
    const Parcelamento parcelamento = Parcelamento::daOS(idOS);
    // Read again by id, so the 90 days are judged on the stored due dates and not on those the
    // page was showing.
    const std::vector<Record> parcelas = parcelamento.relidas(idFaturas);
    ExigePodeAlterarFormaPagamento(parcelas);
    parcelamento.alteraFormaPagamento(parcelas, idFormaPagamento);
    InsereHistoricoOS(idOS, "ALTERAÇÃO DE FORMA DE PAGAMENTO PARCELA(S) NA OS: " + QString::number(idOS));
    transaction.commit();
}

void EmiteBoletosDaOS(int idOS, const QList<int>& idFaturas)
{
    if (idFaturas.isEmpty())
        return;
    // Read after the commit and without a lock. The applicant becomes the payer of the slips, and
    // the order's destination branch issues them.
    const Record os = LeOS(idOS);
    EmiteBoletosDasParcelas(idFaturas,
                            {.idLogradouro = os.integer("idLogradouroSolicitante"),
                             .flPessoaFisica = os.flag("flPessoaFisica"),
                             .nmSacado = os.text("nmSolicitante").trimmed(),
                             .cdCPFCNPJ = os.text("cdCPFCNPJSolicitante").trimmed(),
                             .nnEndereco = os.text("nnEnderecoSolicitante").trimmed(),
                             .idFilialEmite = os.integer("idFilialDestino")},
                            [](const std::vector<PedidoDeBoleto>& pedidos) {
                                return EmiteBoletosDaFilial(pedidos, TipoFatura::ParcelaOS);
                            });
}
