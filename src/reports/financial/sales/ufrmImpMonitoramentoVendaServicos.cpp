/*
 * Lists the component lines sold in a period and sums them by selling branch. MontaRelatorio wraps
 * the statement from vendas twice, once sorted and once grouped, so both datasets are under the
 * same filters. vendas joins three selects, the package lines of orders, their other lines and the
 * lines of sales, each giving the same eight columns. condicoes adds the filters on the selling
 * side to each, while the providing and receiving branches are matched to different columns for
 * orders and for sales.
 */
#include "reports/financial/sales/ufrmImpMonitoramentoVendaServicos.h"

TfrmImpMonitoramentoVendaServicos::TfrmImpMonitoramentoVendaServicos()
    : TfrmRelatorio("Monitoramento de Venda de Serviço Exequor")
{
    periodo->messages("A data inicial digitada é inválida!", "A data final digitada é inválida!");
    for (ComboFilter* abaixo : {cbbFilialAdm, cbbFilial}) {
        abaixo->follows(cbbEmpresa, "idEmpresa");
        abaixo->follows(cbbRegional, "idRegional");
    }
    cbbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    setFilters(Column{Group{"Informe o período:", Row{periodo, stretch()}}, cbbEmpresa, cbbRegional, cbbFilialAdm,
                      cbbFilial, cbbUsuario, cbbFilialPrestadora, cbbFilialRecebedora, stretch()});
    preferredSize = {500, 0};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

Report TfrmImpMonitoramentoVendaServicos::MontaRelatorio() const
{
    const Sql analitico("select X.* from (?) X order by X.nmFilial, X.Tipo, X.Cod, X.dtVenda", vendas());
    // Qtd is the number of lines, not of orders or sales: an order with three lines counts 3.
    const Sql sintetico("select X.nmFilial, count(X.Cod)::integer as Qtd, sum(X.vlVenda) as vlVenda from (?) X "
                        "group by X.nmFilial order by X.nmFilial",
                        vendas());
    return CriaRelatorio("MonitoramentoVendaServico.fr3")
        .data("Analitico", db.query(analitico))
        .data("Sintetico", db.query(sintetico))
        .set("Empresa", "Empresa Venda: " + cbbEmpresa->currentText())
        .set("Regional", "Regional Venda: " + cbbRegional->currentText())
        .set("FilialAdm", "Filial ADM Venda: " + cbbFilialAdm->currentText())
        .set("Filial", "Filial Venda: " + cbbFilial->currentText())
        .set("FilialP", "Filial Prestadora: " + cbbFilialPrestadora->currentText())
        .set("FilialR", "Filial Recebedora: " + cbbFilialRecebedora->currentText())
        .set("UsuarioV", "Usuario Venda: " + cbbUsuario->currentText())
        .set("Periodo", periodo->caption("Período De : %1 ao dia %2"));
}

/// A component line for each component sold. For a sale, its branch stands for both the providing and the receiving
/// one, so choosing two different ones leaves no sale.
Sql TfrmImpMonitoramentoVendaServicos::vendas() const
{
    // The two calls split the order lines by flPacote, so none comes twice. union all matches
    // columns by position and takes their names from the first select, so a column added to one
    // select must be added at the same place in the other.
    return Sql("? union all ? union all ?", linhasOS(true), linhasOS(false),
               Sql(R"(select F.nmFilial, O.cdVenda as Cod, 'VENDA' as Tipo, O.dtVenda, U.nmUsuario, C.nmComponente,
                             CO.qtComponente, CO.qtComponente * CO.vlComponente - CO.vlDesconto as vlVenda
                      from funVenda O
                      join funComponenteVenda CO on CO.idVenda = O.idVenda
                      join vwComponente C on C.idComponente = CO.idComponente
                      join tbgFilial F on F.idFilial = CO.idFilialVenda
                      join vwUsuario U on U.idUsuario = CO.idUsuarioVenda
                      where true)")
                   .add(periodo->where("O.dtVenda"))
                   .add(condicoes())
                   .add(cbbFilialPrestadora->where("O.idFilialVende"))
                   .add(cbbFilialRecebedora->where("O.idFilialVende")));
}

/// A package is credited with its commission, and left out when it has none; any other line with its value.
Sql TfrmImpMonitoramentoVendaServicos::linhasOS(bool pacotes) const
{
    // A package of 1 at 2000 with a commission of 150 shows 150; another line of 2 at 300 less 50
    // shows 550. The condition on vlComissao is added only for packages, so other lines stay even
    // without a commission. F is the branch of the line, which can differ from O.idFilialCadastro
    // and O.idFilialDestino, tested below.
    return Sql(R"(select F.nmFilial, O.cdOS as Cod, 'OS' as Tipo, O.dtOS as dtVenda, U.nmUsuario, C.nmComponente,
                         CO.qtComponente, ? as vlVenda
                  from funOS O
                  join funComponenteOs CO on CO.idOS = O.idOS
                  join vwComponente C on C.idComponente = CO.idComponente
                  join tbgFilial F on F.idFilial = CO.idFilialVenda
                  join vwUsuario U on U.idUsuario = CO.idUsuarioVenda
                  where C.flPacote = ?)",
               pacotes ? Sql("CO.vlComissao") : Sql("CO.qtComponente * CO.vlComponente - CO.vlDesconto"), pacotes)
        .addIf(pacotes, "and CO.vlComissao > 0")
        .add(periodo->where("O.dtOS"))
        .add(condicoes())
        .add(cbbFilialPrestadora->where("O.idFilialCadastro"))
        .add(cbbFilialRecebedora->where("O.idFilialDestino"));
}

/// The organisation is that of the branch where the line was sold.
Sql TfrmImpMonitoramentoVendaServicos::condicoes() const
{
    // The statement this is added to must join F and U and already have a condition in its where.
    return cbbEmpresa->where("F.idEmpresa")
        .add(cbbRegional->where("F.idRegional"))
        .add(cbbFilialAdm->where("F.idFilialAdministrativa"))
        .add(cbbFilial->where("F.idFilial"))
        .add(cbbUsuario->where("U.idUsuario"));
}
