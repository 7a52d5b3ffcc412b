/*
 * Reads the component lines of a stored sale and adds, removes or discounts them through stored
 * procedures. The writes run in a fixed order: open a transaction, take the row from TravaVenda,
 * refuse if the invoice is issued, call the procedure, add a history entry, commit last. Both
 * insertions share InsereComponenteVenda, while removal and discount first fetch their line again
 * with ExigeLinhaDaVenda. A refusal leaves the function before commit is reached.
 */
#include "sales/components/linhasDaVenda.h"

#include "core/forms/versoes.h"
#include "sales/venda.h"

namespace {

const QList<int> gruposDaAuditoria{93, 14};

/// `proprios` take the place of what the chooser has worked out.
void InsereComponenteVenda(const EscolhaDeComponente& escolha, const ComponenteEscolhido& escolhido,
                           const Params& proprios)
{
    // Relies on the caller's open transaction. flEmitida is tested on the row that TravaVenda
    // returns, not on the one a page has been showing.
    exigeVendaSemNota(TravaVenda(escolha.idVenda));
    ConfirmaEscolha(escolha, escolhido);
    db.call("SPIfunComponenteVenda", escolhido.parametros().set(proprios).set("@idVenda", escolha.idVenda));
    InsereHistoricoVenda(escolha.idVenda, "INCLUSÃO DE COMPONENTE: " + escolhido.NomeComponente());
}

} // namespace

Rows LeLinhasDaVenda(int idVenda)
{
    // The discount is taken once from the line, not from each unit: 3 units at 50.00 with a
    // discount of 20.00 give a vlTotal of 130.00. The left join keeps lines that have no
    // commissioned user.
    return db.query(R"(
        select L.*, btrim(C.nmComponente) as nmComponente, C.flNaoComissionar, C.flCustoComissao,
               L.qtComponente * L.vlComponente - L.vlDesconto as vlTotal,
               coalesce(U.nmUsuario, 'Sem ajuda de custo') as nmUsuarioComissiona
        from funComponenteVenda L
        join vwComponente C on C.idComponente = L.idComponente
        left join vwUsuario U on U.idUsuario = L.idUsuarioComissiona
        where L.idVenda = ?
        order by L.idComponenteVenda)",
                    idVenda);
}

Record ExigeLinhaDaVenda(int idVenda, int idComponenteVenda)
{
    // The search stays within the lines of idVenda, so the id of a line in another sale is refused
    // just like one that has been deleted.
    for (const Record& linha : LeLinhasDaVenda(idVenda))
        if (linha.integer("idComponenteVenda") == idComponenteVenda)
            return linha;
    throw Refusal("Este componente não está mais na Venda.");
}

void exigeVendaSemNota(const Record& venda)
{
    require(!venda.flag("flEmitida"), "Nota Fiscal de Serviço Já emitida pra Venda!\rInclusão/Edição Não Permitido.");
}

void exigeDescontoPermitido(const Record& linha)
{
    // A line without a discount passes at once; the group query runs only when vlDesconto is
    // already above zero.
    require(linha.decimal("vlDesconto") <= 0 ||
                db.exists("select from segUsuarioGrupo where idPessoa = ? and idGrupo = any(?)", Geral.idUsuario,
                          gruposDaAuditoria),
            "Não é Permitido Dar um desconto num componente na qual já tem um Desconto!\r"
            "Somente a Auditoria pode Aplicar o Desconto!",
            Refusal::information);
}

EscolhaDeComponente escolhaDoSegundoDaVenda(int idVenda, const ComponenteEscolhido& primeiro)
{
    return {.idVenda = idVenda, .flSegundoComponente = true, .idComponente = primeiro.idComponente()};
}

void IncluiComponenteVenda(int idVenda, const ComponenteEscolhido& escolhido)
{
    // The price of what is priced by hand is typed in the chooser's discount field.
    Params proprios;
    // If 80.00 was typed as the discount, the line is stored with a price of 80.00 and a discount
    // of 0. Other components leave `proprios` empty and keep the chooser's values.
    if (escolhido.idComponente() == Componentes::ServicoAvulso)
        proprios.set({{"@vlComponente", escolhido.vlDesconto}, {"@vlDesconto", 0}});

    Transaction transaction(db);
    InsereComponenteVenda({.idVenda = idVenda}, escolhido, proprios);
    transaction.commit();
}

void IncluiSegundoComponenteVenda(int idVenda, const ComponenteEscolhido& primeiro, const ComponenteEscolhido& segundo)
{
    // When the flag is set, price and discount both derive from the first component; otherwise
    // both come from the second. The two must switch together, or a price from one would carry a
    // discount meant for the other.
    const bool segueOPrimeiro = segundo.qry.flag("flAtualizaValorComponente");
    const Decimal vlComponente =
        segueOPrimeiro ? metadeDe(primeiro.vlComponente()) : segundo.qry.decimal("vlComponente");
    const Decimal vlDesconto = segueOPrimeiro ? metadeDe(primeiro.vlDesconto) : segundo.vlDesconto;

    Transaction transaction(db);
    InsereComponenteVenda(escolhaDoSegundoDaVenda(idVenda, primeiro), segundo,
                          {{"@vlComponente", vlComponente}, {"@vlDesconto", vlDesconto}, {"@flUnirComponente", true}});
    // The first component is addressed by sale and component, not by line id, so each line of this
    // sale with that component is locked before the procedure joins them.
    travaLinhas("funComponenteVenda", "idComponenteVenda",
                Sql("idVenda = ? and idComponente = ?", idVenda, primeiro.idComponente()));
    db.call("SPUfunComponenteVendaUnir", {{"@idComponente", primeiro.idComponente()},
                                          {"@flAtualizaValor", segueOPrimeiro},
                                          {"@idVenda", idVenda},
                                          {"@flUnir", true}});
    transaction.commit();
}

void ExcluiComponenteVenda(int idVenda, int idComponenteVenda)
{
    Transaction transaction(db);
    exigeVendaSemNota(TravaVenda(idVenda));
    // Read before the deletion, because the history entry below still needs the component's name.
    const Record linha = ExigeLinhaDaVenda(idVenda, idComponenteVenda);
    travaLinha(linhaGravada("funComponenteVenda", "idComponenteVenda", idComponenteVenda));
    db.call("SPDfunComponenteVenda", {{"@idComponenteVenda", idComponenteVenda}});
    InsereHistoricoVenda(idVenda, "EXCLUSÃO DE COMPONENTE: " + linha.text("nmComponente"));
    transaction.commit();
}

void AlteraComponenteVendaDesconto(int idVenda, int idComponenteVenda, Decimal vlDesconto)
{
    Transaction transaction(db);
    exigeVendaSemNota(TravaVenda(idVenda));
    const Record linha = ExigeLinhaDaVenda(idVenda, idComponenteVenda);
    // Judged on the line just read inside the transaction, so a discount given since the page was
    // loaded counts too.
    exigeDescontoPermitido(linha);
    travaLinha(linhaGravada("funComponenteVenda", "idComponenteVenda", idComponenteVenda));
    db.call("SPUfunComponenteVendaDesconto", {{"@idComponenteVenda", idComponenteVenda}, {"@vlDesconto", vlDesconto}},
            "Tentativa de Dar Desconto falhou!");
    InsereHistoricoVenda(idVenda, "ALTERAÇÃO DE DESCONTO COMPONENTE: " + linha.text("nmComponente"));
    transaction.commit();
}
