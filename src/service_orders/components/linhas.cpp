/*
 * Reads, adds, discounts and removes the component lines of a stored order, and keeps the order's
 * fee credit in step with them. The functions that add, discount or remove a line open a
 * transaction, take the order through TravaOS, judge that locked row, write through stored
 * procedures with a history entry, and commit last, so a refusal on the way leaves before the
 * commit. The fee credit moves both ways: creditaTaxa raises it when a fee pays for a new line,
 * and a removal or a change of contract takes back what the lines record in
 * vlCreditoTaxaConcedido. TrocaContratoDaOS and devolveCreditoDasLinhas open no transaction and
 * work inside the caller's.
 */
#include "service_orders/components/linhas.h"

#include "core/forms/versoes.h"
#include "service_orders/ordem.h"
#include "service_orders/rules/taxas.h"

namespace {

constexpr int direitoDeMexerEmOSExecutada = 113052215;

// An open order takes corrections from anyone, an executed one only from a user with the right,
// and any other status from nobody, whatever rights the user has.
bool aceitaCorrecoes(const Record& os)
{
    const int status = os.integer("idStatusOS");
    return status == StatusOS::Aberta ||
           (status == StatusOS::Executada && Geral.Permitido(direitoDeMexerEmOSExecutada));
}

QList<int> idServicosDe(const Record& os)
{
    // Empty pieces are skipped because toInt would turn them into a service 0: "12,,15" gives 12
    // and 15, and an empty text gives an empty list, which ofertaDe reads as having no plan.
    QList<int> keys;
    for (const QString& key : os.text("idServicos").split(',', Qt::SkipEmptyParts))
        keys << key.toInt();
    return keys;
}

/// Prices rise with the year, and an order keeps those of its own.
bool deOutroAno(const Record& os)
{
    // Only the calendar year counts: an order of 31 December is already of another year on 1
    // January.
    return os.date("dtOS").year() != Geral.DataServidor().date().year();
}

// The fee credit of the contract ----------------------------------------------------------------

TaxaDoFalecido taxaDe(const Record& os, CarenciaDaTaxa carencia)
{
    return {os.integer("idContrato"), os.integer("idPessoaFalecida"), os.flag("flNatural"), carencia};
}

// The amount is the order's new total, not a difference, so callers work it out from the credit
// read on the locked order.
void gravaCreditoDeTaxas(const Record& os, Decimal vlCreditoTaxaDoExequor)
{
    db.call("SPUfunOS_vlCreditoTaxaDoExequor",
            {{"@idOS", os["idOS"]}, {"@vlCreditoTaxaDoExequor", vlCreditoTaxaDoExequor}});
}

/// A fee pays only for the lines of a member's order.
CreditoDaLinha creditaTaxa(const Record& os, const ComponenteEscolhido& escolhido, CarenciaDaTaxa carencia,
                           const QString& trace)
{
    // For an order that is not a member's, the fee is not looked up at all and nullopt stands for
    // "no fee". The order's credit is written only when the fee does pay. The caller must still
    // store vlCreditoTaxaConcedido on the line, because a later removal gives back what the line
    // records.
    const CreditoDaLinha credito = creditoAoIncluir(
        os.decimal("vlCreditoTaxaDoExequor"),
        os.flag("flAssociado") ? CreditoDaTaxa(taxaDe(os, carencia), escolhido.qry["idServico"], trace) : std::nullopt);
    if (credito.pagaPelaTaxa)
        gravaCreditoDeTaxas(os, credito.vlCreditoTaxaDoExequor);
    return credito;
}

// Writing a line ---------------------------------------------------------------------------------

void InsereComponenteOS(int idOS, const ComponenteEscolhido& escolhido, const Params& proprios)
{
    // The caller's own parameters are set last because they may name one that parametros() has
    // filled already, such as @vlComponente or @vlDesconto, and it is the caller's value that the
    // line must get. The key that comes back is needed for the parts below.
    const Value idComponenteOS =
        db.call("SPIfunComponenteOs2", escolhido.parametros().set("@idOS", idOS).set(proprios))["@idComponenteOs"];
    const Rows automaticos = db.query(R"(
        select SC.idSubComponente, SC.nnQtdAutomatico, rtrim(C.nmComponente) as nmSubComponente
        from funSubComponente SC
        join vwComponente C on C.idComponente = SC.idSubComponente
        where SC.idComponente = ? and SC.flLancamentoAutomatico
        order by SC.idChaveSubComponente)",
                                      escolhido.idComponente());
    // Parts marked as automatic go in with the quantity of the catalogue, and each leaves its own
    // history entry ahead of the one for the component.
    for (const Record& parte : automaticos) {
        db.call("SPIfunSubComponenteOs", {{"@idComponenteOS", idComponenteOS},
                                          {"@idSubComponente", parte["idSubComponente"]},
                                          {"@qtSubComponenteOs", parte["nnQtdAutomatico"]}});
        InsereHistoricoOS(idOS, "INSERÇÃO DE SUBCOMPONENTE(Automático): " + escolhido.NomeComponente() +
                                    " - SubComponente: " + parte.text("nmSubComponente"));
    }
    InsereHistoricoOS(idOS, "INCLUSÃO DE COMPONENTE: " + escolhido.NomeComponente());
}

} // namespace

Rows LeLinhasDaOS(int idOS)
{
    // The first mark takes the whole subquery of pacoteDaLinha, which refers to this query's alias
    // L. The total of a line is quantity times value less the discount, which counts once for the
    // line: 2 x 150.00 - 30.00 gives 270.00. The left joins keep lines that have no commissioned
    // user or no fee.
    const Sql query(R"(
        select L.*, rtrim(C.nmComponente) as nmComponente, C.idServico, C.flNaoComissionar, C.flCustoComissao,
               L.qtComponente * L.vlComponente - L.vlDesconto as vlTotal,
               coalesce(rtrim(U.nmPessoa), 'Sem ajuda de custo') as nmUsuarioComissiona,
               T.dsServico as nmServicoTaxaDoExequor, ? as Presente
        from funComponenteOs L
        join vwComponente C on C.idComponente = L.idComponente
        left join tbgPessoa U on U.idPessoa = L.idUsuarioComissiona
        left join cntServico T on T.idServico = L.idServicoTaxaDoExequor
        where L.idOS = ?
        order by L.idComponenteOS)",
                    pacoteDaLinha("funComponenteOs", "idComponenteOS", "idOS"), idOS);
    return db.query(Geral.SalvaTextoSQL(query, "CadOS_MontaComponenteOS.sql"));
}

Sql pacoteDaLinha(const char* linhas, const char* chave, const char* dono)
{
    return Sql(R"((
        select min(P.?)
        from ? P
        join funComponente PC on PC.idComponente = P.idComponente and PC.flPacote
        join funDescontoComponente D on D.idComponente = P.idComponente
        where P.? = L.? and D.idComponenteSala = L.idComponente))",
               Sql::name(chave), Sql::name(linhas), Sql::name(dono), Sql::name(dono));
}

LinhasDaExclusao linhasDaExclusao(const Rows& linhas, const char* chave, int id)
{
    LinhasDaExclusao saem;
    for (const Record& linha : linhas) {
        const int key = linha.integer(chave);
        if (key == id)
            saem.linha = linha;
        if (key == id || linha.integer("Presente") == id) {
            saem.keys << key;
            saem.vlCreditoTaxaConcedido += linha.decimal("vlCreditoTaxaConcedido");
        }
    }
    return saem;
}

// `chave` names a column that both the owner's record and the table of lines have, such as idOS.
// The owner's own credit is not written here: the caller stores the amount returned.
std::optional<Decimal> devolveCreditoDasLinhas(const char* linhas, const char* chave, const Record& dono)
{
    const Value id = dono[chave];
    const Decimal concedido = db.value("select coalesce(sum(vlCreditoTaxaConcedido), 0) from ? where ? = ?",
                                       Sql::name(linhas), Sql::name(chave), id)
                                  .decimal();
    // Nothing was raised, so no line is locked or written, and the empty result tells the caller
    // to leave the owner's credit alone.
    if (concedido <= 0)
        return std::nullopt;
    // The key column is built from the table's name without its first three letters:
    // funComponenteOs gives idComponenteOs. A table passed here must follow that pattern, and must
    // also have an update procedure named after it, as the next call expects.
    travaLinhas(linhas, QString("id") + (linhas + 3), Sql("? = ?", Sql::name(chave), id));
    db.call(QString("SPU%1_vlCreditoTaxaConcedido").arg(linhas),
            {{QString('@') + chave, id}, {"@vlCreditoTaxaConcedido", 0}});
    return creditoAoExcluir(dono.decimal("vlCreditoTaxaDoExequor"), concedido);
}

Decimal creditoDoPacote(const QList<int>& idServicos)
{
    // Only the first row is used, so the "order by" decides which credit counts when several
    // services match. An empty list of services matches no row.
    return db
        .value(R"(
        select STO.vlCredito
        from funServicoTipoOS STO
        join cntServico S on S.idServico = STO.idServico and S.flUnico
        where STO.idTipoOS = ? and STO.idServico = any(?)
        order by STO.idServicoTipoOS)",
               TipoOS::CreditoIntegral, idServicos)
        .decimal();
}

void exigeNotaNaoEmitida(const Record& os)
{
    require(!os.flag("flEmitida"), "Nota Fiscal de Serviço Já emitida pra OS!\rInclusão/Edição Não Permitido.");
}

void exigeInclusaoPermitida(const Record& os)
{
    // The invoice is checked before the status, so its message is the one shown when both would
    // refuse. Adding needs an open order, and the right that lets an executed order be corrected
    // does not help here.
    exigeNotaNaoEmitida(os);
    require(os.integer("idStatusOS") == StatusOS::Aberta,
            "Não é possível incluir componentes quando a OS está com o status definido como EXECUTADA ou CONCLUÍDA.",
            Refusal::information);
}

void exigeExclusaoPermitida(const Record& os)
{
    exigeNotaNaoEmitida(os);
    require(aceitaCorrecoes(os),
            "Não é possível excluir um componentes quando a OS está com o status definido como EXECUTADA ou CONCLUÍDA.",
            Refusal::information);
}

void exigeSubComponentesEditaveis(const Record& os)
{
    require(
        aceitaCorrecoes(os),
        "Não é possível editar os subcomponentes quando a OS está com o status definido como EXECUTADA ou CONCLUÍDA.",
        Refusal::information);
}

// IncluiComponenteOS builds this again from the locked order, so that the check uses the services
// and the type stored at that moment.
EscolhaDeComponente escolhaDeInclusao(const Record& os)
{
    return {.idOS = os.integer("idOS"),
            .idTipoOS = os.integer("idTipoOS"),
            .idServicos = idServicosDe(os),
            .flTerceirizada = os.flag("flOSTerceirizada"),
            .vlCredito = creditoDoPacote(idServicosDe(os))};
}

EscolhaDeComponente escolhaDeSegundoComponente(const Record& os, const ComponenteEscolhido& primeiro)
{
    // Here idComponente is the first component of the pair: LeOfertas uses it to find the seconds
    // that go with it. The credit is the order's own vlCredito and not the one of creditoDoPacote.
    return {.idOS = os.integer("idOS"),
            .idTipoOS = os.integer("idTipoOS"),
            .idServicos = idServicosDe(os),
            .flSegundoComponente = true,
            .idComponente = primeiro.idComponente(),
            .vlCredito = os.decimal("vlCredito")};
}

EscolhaDeComponente escolhaDeDesconto(const Record& os, const Record& linha)
{
    return {.idTipoOS = os.integer("idTipoOS"),
            .idServicos = idServicosDe(os),
            .flTerceirizada = os.flag("flOSTerceirizada"),
            .flAlteracao = true,
            .idComponente = linha.integer("idComponente"),
            .idUsuarioCadastro = linha.integer("idUsuarioComissiona"),
            .Quantidade = linha.integer("qtComponente"),
            .vlValorLivre = linha.decimal("vlComponente")};
}

// `escolhido` comes by value, so the changes made here reach both the insert and the caller
// through the returned copy, and leave the caller's own object as it was.
ComponenteEscolhido IncluiComponenteOS(int idOS, ComponenteEscolhido escolhido)
{
    Transaction transaction(db);
    const Record os = TravaOS(idOS);
    exigeInclusaoPermitida(os);
    ConfirmaEscolha(escolhaDeInclusao(os), escolhido);

    const CreditoDaLinha taxa =
        creditaTaxa(os, escolhido, CarenciaDaTaxa::DaAdesao, "CadOS_IncluirComponente_vlCredito.sql");
    // Must come before the insert, since parametros() reads vlDesconto when the line is written.
    if (taxa.pagaPelaTaxa)
        escolhido.vlDesconto = 0;
    Params proprios{{"@idEmpresaParceira", escolhido.idEmpresaParceira},
                    {"@vlCreditoTaxaConcedido", taxa.vlCreditoTaxaConcedido}};
    // An order of another year takes vlAntigo, but only for a component tied to a service. Set in
    // `proprios`, it replaces the value that parametros() would give, even one typed by hand.
    if (!escolhido.qry.isNull("idServico") && deOutroAno(os))
        proprios.set("@vlComponente", escolhido.qry["vlAntigo"]);
    InsereComponenteOS(idOS, escolhido, proprios);
    transaction.commit();
    return escolhido;
}

void IncluiSegundoComponenteOS(int idOS, const ComponenteEscolhido& primeiro, const ComponenteEscolhido& segundo)
{
    Transaction transaction(db);
    const Record os = TravaOS(idOS);
    exigeInclusaoPermitida(os);
    ConfirmaEscolha(escolhaDeSegundoComponente(os, primeiro), segundo);

    const CreditoDaLinha taxa =
        creditaTaxa(os, segundo, CarenciaDaTaxa::DoContrato, "CadOS_IncluirComponente_vlCreditoSegundoComponente.sql");
    // When the second follows the first, its own price is left unused. Otherwise it takes vlAntigo
    // for an order of another year and vlComponente for one of this year.
    const bool segueOPrimeiro = segundo.qry.flag("flAtualizaValorComponente");
    const ValorDaLinha valor = valorDoSegundoComponente(
        segueOPrimeiro, primeiro, segundo, segundo.qry.decimal(deOutroAno(os) ? "vlAntigo" : "vlComponente"));
    InsereComponenteOS(idOS, segundo,
                       {{"@flUnirComponente", true},
                        {"@vlComponente", valor.vlComponente},
                        {"@vlDesconto", valor.vlDesconto},
                        {"@vlCreditoTaxaConcedido", taxa.vlCreditoTaxaConcedido}});
    // The filter is on the component, so all its lines in this order are locked if it was added
    // more than once. The procedure below gets the same order and component rather than the key of
    // a line.
    travaLinhas("funComponenteOs", "idComponenteOS",
                Sql("idOS = ? and idComponente = ?", idOS, primeiro.idComponente()));
    db.call("SPUfunComponenteOsUnir2", {{"@idComponente", primeiro.idComponente()},
                                        {"@flAtualizaValor", segueOPrimeiro},
                                        {"@idOS", idOS},
                                        {"@flUnir", true}});
    transaction.commit();
}

void ExcluiComponenteOS(int idOS, int idComponenteOS)
{
    Transaction transaction(db);
    const Record os = TravaOS(idOS);
    exigeExclusaoPermitida(os);

    // Read after the order is locked, so that lines added or removed before that moment are taken
    // into account.
    const LinhasDaExclusao saem = linhasDaExclusao(LeLinhasDaOS(idOS), "idComponenteOS", idComponenteOS);
    require(bool(saem.linha), "Este componente não está mais na OS.");
    // A movement on any of the lines that would go, including those a package brought in, stops
    // the whole removal.
    require(
        !db.exists("select from vwComponenteOS where idComponenteOS = any(?) and idMovimento is not null", saem.keys),
        "Não é possível excluir o componente, pois já existe um movimento\rregistrada para o mesmo no sistema Tramonte.");

    // The sum covers the package's line and those that came with it, so the credit is written
    // once, from the total read on the locked order.
    if (saem.vlCreditoTaxaConcedido > 0)
        gravaCreditoDeTaxas(os, creditoAoExcluir(os.decimal("vlCreditoTaxaDoExequor"), saem.vlCreditoTaxaConcedido));
    // The lines that go are those read under the order's lock; locked so, a window that holds one takes their
    // removal for this workstation's.
    travaLinhas("funComponenteOs", "idComponenteOS", Sql("idComponenteOS = any(?)", saem.keys));
    for (const int key : saem.keys)
        db.call("SPDfunComponenteOs_AtualizaValor", {{"@idComponenteOs", key}});
    // One entry covers the whole removal and names only the line that was asked for.
    InsereHistoricoOS(idOS, "EXCLUSÃO DE COMPONENTE: " + saem.linha.text("nmComponente"));
    transaction.commit();
}

void AlteraComponenteOSDesconto(int idOS, const Record& linha, Decimal vlDesconto)
{
    Transaction transaction(db);
    // Only the invoice stands in the way of a new discount here; the status of the order is not
    // looked at.
    exigeNotaNaoEmitida(TravaOS(idOS));
    travaLinha(linhaGravada("funComponenteOs", "idComponenteOS", linha["idComponenteOS"]));
    db.call("SPUfunComponenteOSDesconto", {{"@idComponenteOS", linha["idComponenteOS"]}, {"@vlDesconto", vlDesconto}},
            "Tentativa de Dar Desconto falhou!");
    InsereHistoricoOS(idOS, "ALTERAÇÃO DE DESCONTO COMPONENTE: " + linha.text("nmComponente"));
    transaction.commit();
}

void TrocaContratoDaOS(int idOS, int idContrato)
{
    // The save holds the order's lock already, and answers to its window for the order.
    const Record os =
        db.first("select idOS, idContrato, vlCreditoTaxaDoExequor from funOS where idOS = ? for update", idOS);
    // Compares with the contract still stored. Called after the save had written the new one, it
    // would find both equal and give nothing back.
    if (!os || os.integer("idContrato") == idContrato)
        return;
    // The test is on whether there is an answer and not on the amount: a credit of 0 left over is
    // still a value and has to be written.
    if (const auto resta = devolveCreditoDasLinhas("funComponenteOs", "idOS", os))
        gravaCreditoDeTaxas(os, *resta);
}
