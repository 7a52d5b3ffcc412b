/*
 * Reads and writes budgets and their lines, and works out the type and credits that a contract
 * gives. The fee credit ties the writes together: adding a line may raise it, the line keeps the
 * amount in vlCreditoTaxaConcedido, and removing the line or changing the contract gives that
 * amount back. A change to one of these steps must be matched in the others. EstadoDoOrcamento
 * carries what the form has picked, with marks for the credits worked out anew, and GravaOrcamento
 * writes the credits by those marks.
 */
#include "service_orders/budget/orcamento.h"

#include "core/forms/versoes.h"
#include "service_orders/chaves.h"

#include "service_orders/components/linhas.h"
#include "service_orders/rules/carencia.h"
#include "service_orders/rules/taxas.h"

namespace {

constexpr int diasQueNenhumaDispensaCobre = 30;
const QList<int> gruposDaAuditoria{93, 14};

/// Locks the budget until the open transaction ends, and reads it as it is now. What is written under the lock is the
/// own of the editor that is altering it.
Record TravaOrcamento(int idOrcamento)
{
    // Needs an open transaction, or the lock would end with the statement. In PostgreSQL this lock
    // makes other writers of the row wait, yet lets foreign key checks on it through. A deleted
    // budget (flAtivo false) is not found, and so is refused below.
    const Record orcamento =
        travaLinha(Sql("funOrcamento where idOrcamento = ? and flAtivo", idOrcamento), "for no key update");
    require(bool(orcamento), "Este orçamento não existe mais.");
    return orcamento;
}

/// The line as it is stored, if it is still one of the budget's.
Record ExigeLinhaDoOrcamento(int idOrcamento, int idComponenteOrcamento)
{
    // Asks for both keys, so a line of another budget is refused just like one that is gone.
    const Record linha =
        db.first("select * from funComponenteOrcamento where idComponenteOrcamento = ? and idOrcamento = ?",
                 idComponenteOrcamento, idOrcamento);
    require(bool(linha), "Este componente não está mais no orçamento.");
    return linha;
}

/// The budget's fee is counted from the contract's own waiting period, as if the death were natural.
std::optional<Decimal> creditoDaTaxa(const Record& orcamento, const Value& idServico, const QString& trace)
{
    // Without a contract or a service no fee can apply. The result is then the same nullopt that
    // creditaTaxa passes for a deceased who is not a member.
    if (orcamento.isNull("idContrato") || idServico.isNull())
        return std::nullopt;
    return CreditoDaTaxa({.idContrato = orcamento.integer("idContrato")}, idServico, trace);
}

// Writes the whole credit and not a difference, so the amount must be worked out from a record
// read under the lock.
void gravaCreditoDeTaxas(const Record& orcamento, Decimal vlCreditoTaxaDoExequor)
{
    db.call("SPUfunOrcamento_vlCreditoTaxaDoExequor",
            {{"@idOrcamento", orcamento["idOrcamento"]}, {"@vlCreditoTaxaDoExequor", vlCreditoTaxaDoExequor}});
}

/// The change goes on the stored credit, which another workstation may have moved since the budget was shown. A fee
/// pays only for the lines of a member's budget.
CreditoDaLinha creditaTaxa(const Record& orcamento, const EstadoDoOrcamento& estado,
                           const ComponenteEscolhido& escolhido)
{
    // orcamento must be the record that TravaOrcamento gave in this transaction. With an older
    // one, two workstations could start from the same credit, and the later write would wipe out
    // the earlier.
    const CreditoDaLinha credito =
        creditoAoIncluir(orcamento.decimal("vlCreditoTaxaDoExequor"),
                         estado.flAssociado ? creditoDaTaxa(orcamento, escolhido.qry["idServico"],
                                                            "CadOrcamento_IncluirComponente_vlCredito.sql")
                                            : std::nullopt);
    if (credito.pagaPelaTaxa)
        gravaCreditoDeTaxas(orcamento, credito.vlCreditoTaxaDoExequor);
    return credito;
}

// The caller's own parameters are set last, after those of the choice: this is how the second
// component passes a value and discount that differ from the chosen ones.
void insereLinha(int idOrcamento, const ComponenteEscolhido& escolhido, const Params& proprios = {})
{
    db.call("SPIfunComponenteOrcamento", escolhido.parametros(ComponenteEscolhido::SemVendedor::oUsuario)
                                             .set("@idOrcamento", idOrcamento)
                                             .set(proprios));
}

} // namespace

Sql orcamentos()
{
    // The deceased is joined with inner joins, so a budget is listed only if that person has rows
    // in both tbgPessoa and tbgPessoaFisica. Requester, contract, user and branch may be missing,
    // and leave their columns null.
    return Sql(R"(
        select O.*, P.nmPessoa as nmFalecido, PF.dtNascimento, formatarCPF(PF.cdCPF) as cdCPF,
               S.nmPessoa as nmSolicitante, formatarCPF(SF.cdCPF) as cdCPFSolicitante,
               SF.dtNascimento as dtNascimentoSolicitante, C.cdContrato,
               C.cdContrato || ' - ' || btrim(T.nmPessoa) as dsContrato, U.nmLogin, F.nmFilial
        from funOrcamento O
        join tbgPessoa P on P.idPessoa = O.idFalecido
        join tbgPessoaFisica PF on PF.idPessoa = O.idFalecido
        left join tbgPessoa S on S.idPessoa = O.idSolicitante
        left join tbgPessoaFisica SF on SF.idPessoa = O.idSolicitante
        left join cntContrato C on C.idContrato = O.idContrato
        left join tbgPessoa T on T.idPessoa = C.idPessoa
        left join vwUsuario U on U.idPessoa = O.idUsuario
        left join tbgFilial F on F.idFilial = O.idFilial
        where O.flAtivo)");
}

Record LeOrcamento(int idOrcamento)
{
    return db.first(Sql(orcamentos()).add("and O.idOrcamento = ?", idOrcamento));
}

Rows LeLinhasDoOrcamento(int idOrcamento)
{
    // The discount is for the whole line and not for each unit: 2 units at 150 with a discount of
    // 20 give a vlTotal of 280. The first parameter is the Presente column, the second the budget.
    const Sql query(R"(
        select L.*, rtrim(C.nmComponente) as nmComponente, C.idServico,
               L.qtComponente * L.vlComponente - L.vlDesconto as vlTotal,
               coalesce(rtrim(U.nmPessoa), 'Sem ajuda de custo') as nmUsuarioComissiona,
               T.dsServico as nmServicoTaxaDoExequor, ? as Presente
        from funComponenteOrcamento L
        join vwComponente C on C.idComponente = L.idComponente
        left join tbgPessoa U on U.idPessoa = L.idUsuarioComissiona
        left join cntServico T on T.idServico = L.idServicoTaxaDoExequor
        where L.idOrcamento = ?
        order by L.idComponenteOrcamento)",
                    pacoteDaLinha("funComponenteOrcamento", "idComponenteOrcamento", "idOrcamento"), idOrcamento);
    return db.query(Geral.SalvaTextoSQL(query, "CadOrcamento_MontaComponentes.sql"));
}

void EstadoDoOrcamento::trocaContrato(int contrato, const QString& numero)
{
    idContrato = contrato;
    cdContrato = numero;
    idServicos = ServicosDoContrato(contrato);
    vlCredito = vlCreditoTaxaDoExequor = 0;
    // Has the credit of 0 saved over the stored one, which was worked out for the last contract.
    creditoRecalculado = true;
    // This 0 is a value, not an empty optional: GravaOrcamento tests only whether there is one,
    // and an empty one would leave the stored fee credit standing.
    creditoDeTaxasDoContrato = 0;
    idTipoOS = 0;
    titularFalecido = flAssociado = false;
}

QList<int> ServicosDoContrato(int idContrato)
{
    QList<int> keys;
    const QString lista = db.value("select fnidServicosContrato(?)", idContrato).text();
    // The keys come as one text parted by commas. Skipping empty parts makes an empty text an
    // empty list, and not a list with key 0.
    for (const QString& key : lista.split(',', Qt::SkipEmptyParts))
        keys << key.toInt();
    return keys;
}

int TipoOSDoOrcamento(const Beneficiario& falecido, const QDateTime& dtCarencia, bool flCarenciaVelurna)
{
    if (!dtCarencia.isValid())
        return 0;
    // A waiting period that ends today has run about 90 days by this count, and one that ends
    // three months from now has run 0. With the 180-day wait the count starts six months before
    // the end.
    const int dias = diasInteiros(dtCarencia.addMonths(flCarenciaVelurna ? -6 : -3), Geral.DataServidor());
    // A waiver is looked up only without the 180-day wait and from the 31st day on; at exactly 30
    // days the ranges below decide. A waiver found here skips those ranges altogether.
    if (!flCarenciaVelurna && dias > diasQueNenhumaDispensaCobre && PossuiDispensaDeCarencia(falecido))
        return TipoOS::CreditoIntegral;
    // Both ends of a range count, and where ranges overlap the lowest idTipoOS wins. The columns
    // compared depend on the kind of wait, and are passed as Sql so that they enter the query as
    // names and not as text values.
    const Record tipo =
        db.first(R"(
        select T.idTipoOS
        from funTipoOS T
        join funTipoOSEmpresa E on E.idTipoOS = T.idTipoOS
        where E.idEmpresa = (select idEmpresa from tbgFilial where idFilial = ?)
          and ? between ? and ?
        order by T.idTipoOS
        limit 1)",
                 Geral.idFilialUsuario, dias, Sql(flCarenciaVelurna ? "T.qtDiasCarencia180De" : "T.qtDiasCarenciaDe"),
                 Sql(flCarenciaVelurna ? "T.qtDiasCarencia180Ate" : "T.qtDiasCarenciaAte"));
    return tipo.integer("idTipoOS");
}

Decimal CreditoDoOrcamento(const Beneficiario& falecido, int idTipoOS)
{
    return CalculaCredito(falecido, idTipoOS, TabelaDeCredito::DoAno).vlCredito;
}

Decimal CalculaCreditoTaxa(int idContrato)
{
    // Counts only active services marked as fees. One joined exactly 30 days ago is still left
    // out; at 31 days it counts.
    return db
        .value(R"(
        select sum(S.vlCreditoTaxaDoExequor)
        from cntServicoContrato SC
        join cntServico S on S.idServico = SC.idServico and S.flAtivo and S.flTaxaDoExequor
        where SC.idContrato = ? and days_between(SC.dtAdesao, getdate()) > 30)",
               idContrato)
        .decimal();
}

Decimal CreditoConcedidoPelasLinhas(int idOrcamento)
{
    // The sum over no lines is null in SQL, and coalesce turns it into 0 for a budget without
    // lines. GravaOrcamento calls this under the lock, so that no line being added is missed.
    return db
        .value("select coalesce(sum(vlCreditoTaxaConcedido), 0) from funComponenteOrcamento where idOrcamento = ?",
               idOrcamento)
        .decimal();
}

// A key of 0 or less creates the budget, and the new key is given back. The budget and its credits
// are written in one transaction, so a failure leaves none of them half saved.
int GravaOrcamento(int idOrcamento, const EstadoDoOrcamento& estado)
{
    const Params dados{{"@idContrato", estado.idContrato},
                       {"@idFalecido", estado.idPessoaFalecida},
                       {"@idSolicitante", estado.idPessoaSolicitante},
                       {"@idUsuario", Geral.idUsuario},
                       {"@idFilial", Geral.idFilialUsuario}};
    Transaction transaction(db);
    const bool novo = idOrcamento <= 0;
    Decimal concedidoPelasLinhas = 0;
    if (novo) {
        idOrcamento = db.call("SPIfunOrcamento3", dados).integer("@idOrcamento");
    } else {
        // Read before SPUfunOrcamento3 overwrites the contract, since the old one is needed to
        // tell whether it has changed.
        const Record antes = TravaOrcamento(idOrcamento);
        // Under the same contract the lines keep what they raised, and it is added again below.
        // Under another they give it back, and concedidoPelasLinhas stays 0. If the state brings a
        // fee credit of its own, the last write below replaces the one written here.
        if (antes.integer("idContrato") == estado.idContrato)
            concedidoPelasLinhas = CreditoConcedidoPelasLinhas(idOrcamento);
        else if (const auto resta = devolveCreditoDasLinhas("funComponenteOrcamento", "idOrcamento", antes))
            gravaCreditoDeTaxas(antes, *resta);
        db.call("SPUfunOrcamento3", Params(dados).set("@idOrcamento", idOrcamento));
    }
    if (novo || estado.creditoRecalculado)
        db.call("SPUfunOrcamento_vlCredito", {{"@idOrcamento", idOrcamento}, {"@vlCredito", estado.vlCredito}});
    // With fees that grant 300 and lines that raised 50, the same contract stores 350 and another
    // contract 300. A new budget has no lines yet, so it stores the state's amount alone.
    if (novo || estado.creditoDeTaxasDoContrato)
        db.call("SPUfunOrcamento_vlCreditoTaxaDoExequor",
                {{"@idOrcamento", idOrcamento},
                 {"@vlCreditoTaxaDoExequor",
                  estado.creditoDeTaxasDoContrato.value_or(estado.vlCreditoTaxaDoExequor) + concedidoPelasLinhas}});
    transaction.commit();
    return idOrcamento;
}

TotaisOS totaisDoOrcamento(const Rows& linhas, const EstadoDoOrcamento& estado)
{
    // Each line's vlTotal is already net of its discount, so the discount is given as 0 here and
    // is not taken off twice.
    return {.vlSubTotal = linhas.sum("vlTotal"),
            .vlCredito = estado.vlCredito,
            .vlCreditoTaxaDoExequor = estado.vlCreditoTaxaDoExequor,
            .vlDesconto = 0,
            .zeradoSemValor = true};
}

// Used twice for each inclusion: by the page to open the chooser, and under the lock to confirm
// what was chosen. What is changed here changes both. The credit is that of the package, while the
// second component is offered the budget's own.
EscolhaDeComponente escolhaDeInclusao(const EstadoDoOrcamento& estado)
{
    return {
        .idTipoOS = estado.idTipoOS, .idServicos = estado.idServicos, .vlCredito = creditoDoPacote(estado.idServicos)};
}

EscolhaDeComponente escolhaDeSegundoComponente(const EstadoDoOrcamento& estado, const ComponenteEscolhido& primeiro)
{
    return {.idTipoOS = estado.idTipoOS,
            .idServicos = estado.idServicos,
            .flSegundoComponente = true,
            .idComponente = primeiro.idComponente(),
            .vlCredito = estado.vlCredito};
}

// Opens the chooser on the line as it stands: its component, quantity, unit value and the user who
// gets the allowance.
EscolhaDeComponente escolhaDeDesconto(const EstadoDoOrcamento& estado, const Record& linha)
{
    return {.idTipoOS = estado.idTipoOS,
            .idServicos = estado.idServicos,
            .flAlteracao = true,
            .idComponente = linha.integer("idComponente"),
            .idUsuarioCadastro = linha.integer("idUsuarioComissiona"),
            .Quantidade = linha.integer("qtComponente"),
            .vlValorLivre = linha.decimal("vlComponente")};
}

// The choice is taken by value because it may be changed before it is stored; the caller must go
// on with the one returned.
ComponenteEscolhido IncluiComponenteOrcamento(int idOrcamento, const EstadoDoOrcamento& estado,
                                              ComponenteEscolhido escolhido)
{
    Transaction transaction(db);
    const Record orcamento = TravaOrcamento(idOrcamento);
    // The chooser was open with no lock held, so the choice is confirmed again now, before any
    // credit or line is written.
    ConfirmaEscolha(escolhaDeInclusao(estado), escolhido);
    const CreditoDaLinha taxa = creditaTaxa(orcamento, estado, escolhido);
    // Must come before the insertion, which takes the discount from the choice.
    if (taxa.pagaPelaTaxa)
        escolhido.vlDesconto = 0;
    insereLinha(idOrcamento, escolhido, {{"@vlCreditoTaxaConcedido", taxa.vlCreditoTaxaConcedido}});
    transaction.commit();
    return escolhido;
}

void IncluiSegundoComponenteOrcamento(int idOrcamento, const EstadoDoOrcamento& estado,
                                      const ComponenteEscolhido& primeiro, const ComponenteEscolhido& segundo)
{
    Transaction transaction(db);
    const Record orcamento = TravaOrcamento(idOrcamento);
    ConfirmaEscolha(escolhaDeSegundoComponente(estado, primeiro), segundo);
    const CreditoDaLinha taxa = creditaTaxa(orcamento, estado, segundo);
    // One test settles both sides: how the second line's value is worked out, and whether the
    // first line is told to update its own.
    const bool segueOPrimeiro = segundo.idComponente() == Componentes::CorpoPresente;
    const ValorDaLinha valor =
        valorDoSegundoComponente(segueOPrimeiro, primeiro, segundo, segundo.qry.decimal("vlComponente"));
    insereLinha(idOrcamento, segundo,
                {{"@flUnirComponente", true},
                 {"@vlComponente", valor.vlComponente},
                 {"@vlDesconto", valor.vlDesconto},
                 {"@vlCreditoTaxaConcedido", taxa.vlCreditoTaxaConcedido}});
    // The first line is named by its component and the budget, as the choice is all that is known
    // of it here. Both lines are marked as joined in the same transaction, so neither is left
    // joined alone.
    db.call("SPUfunComponenteOrcamentoUnir", {{"@idComponente", primeiro.idComponente()},
                                              {"@flAtualizaValor", segueOPrimeiro},
                                              {"@idOrcamento", idOrcamento},
                                              {"@flUnir", true}});
    transaction.commit();
}

void ExcluiComponenteOrcamento(int idOrcamento, int idComponenteOrcamento)
{
    Transaction transaction(db);
    const Record orcamento = TravaOrcamento(idOrcamento);
    // The lines are read after the lock, so the keys to delete and the credit to give back come
    // from the same stored state. The result has no line when another workstation has already
    // removed it.
    const LinhasDaExclusao saem =
        linhasDaExclusao(LeLinhasDoOrcamento(idOrcamento), "idComponenteOrcamento", idComponenteOrcamento);
    require(bool(saem.linha), "Este componente não está mais no orçamento.");
    // The credit is given back once, in a single amount for the whole removal, and not line by
    // line in the loop below.
    if (saem.vlCreditoTaxaConcedido > 0)
        gravaCreditoDeTaxas(orcamento,
                            creditoAoExcluir(orcamento.decimal("vlCreditoTaxaDoExequor"), saem.vlCreditoTaxaConcedido));
    for (const int key : saem.keys)
        db.call("SPDfunComponenteOrcamento", {{"@idComponenteOrcamento", key}});
    transaction.commit();
}

void ExigePodeDarDesconto(const Record& linha)
{
    // Belonging to either group is enough. A line with a discount of 0 passes for any user; one
    // with 25 passes only for these groups.
    const bool daAuditoria = db.exists("select from segUsuarioGrupo where idGrupo = any(?) and idPessoa = ?",
                                       gruposDaAuditoria, Geral.idUsuario);
    require(linha.decimal("vlDesconto") <= 0 || daAuditoria,
            "Não é Permitido Dar um desconto num componente na qual já tem um Desconto!\r"
            "Somente a Auditoria pode Aplicar o Desconto!",
            Refusal::information);
}

void AlteraComponenteOrcamentoDesconto(int idOrcamento, int idComponenteOrcamento, Decimal vlDesconto)
{
    Transaction transaction(db);
    // Must come before the line is read. If two workstations both list a line without discount,
    // the second waits here, then reads the discount that the first has given, and is refused
    // unless its user is an auditor.
    TravaOrcamento(idOrcamento);
    ExigePodeDarDesconto(ExigeLinhaDoOrcamento(idOrcamento, idComponenteOrcamento));
    db.call("SPUfunComponenteOrcamentoDesconto",
            {{"@idComponenteOrcamento", idComponenteOrcamento}, {"@vlDesconto", vlDesconto}},
            "Tentativa de Dar Desconto falhou!");
    transaction.commit();
}
