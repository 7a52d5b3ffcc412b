/*
 * Exports the services that were done with a vehicle, one sheet row for each, with the branches,
 * the plate and the quantity shown as kilometres. The constructor lays out the filters and builds
 * the vehicle list from active vehicles, labelled by make and plate. MontaPlanilha adds the filter
 * conditions to one query, writes the titles, and then copies the records to the sheet in query
 * order.
 */
#include "reports/financial/dashboards/ufrmImpDashboardServicoFrotaAtendente.h"

TfrmImpDashboardServicoFrotaAtendente::TfrmImpDashboardServicoFrotaAtendente()
    : TfrmRelatorio("Dashboard Serviço e Frota Atendente"),
      clbVeiculo(checkFilter("Veiculo",
                             {Sql(R"(select V.idVeiculo, M.nmMarca || ' - ' || V.dsPlaca as Veiculo
                                     from frtVeiculo V join frtMarca M on M.idMarca = V.idMarca
                                     where V.dtInativo is null and not V.flInativo)"),
                              Sql("2, 1")},
                             marcarTodos))
{
    setFilters(Column{
        share(1, Row{clbEmpresa, clbRegional, clbFilialAdmPrestadora}),
        share(1, Row{clbFilialAdmRecebedora, clbServicoPrestado, clbVeiculo}),
        Row{rgFiltroOS, periodo, stretch()},
    });
    preferredSize = {900, 560};
    addExcel(
        "Excel", [this] { return MontaPlanilha(); }, "Preparando relatório... Aguarde.");
}

/// A line for each service done with a vehicle. The services chosen may be of any kind: only the list offers no
/// other than transfers.
Workbook TfrmImpDashboardServicoFrotaAtendente::MontaPlanilha() const
{
    // The inner join to the vehicle is what removes services done without one. "Prestadora" here
    // is the branch that registered the order and "Recebedora" its destination; company and
    // regional are tested on the destination. The state is looked up laterally with limit 1,
    // because several address rows for one street would otherwise repeat the service, and the left
    // join keeps a branch whose address is not found, with an empty state.
    const Sql query = Sql(R"(
        select O.idOS, O.dtOS, O.cdOS, FAR.nmFilialAdministrativa, E.sgEstado, FR.nmFilial as nmFilialRecebedora,
               FP.nmFilial as nmFilialPrestadora, V.dsPlaca, SP.nmServicoPrestado, SPO.qtServicoPrestado
        from funServicoPrestadoOS SPO
        join funServicoPrestado SP on SP.idServicoPrestado = SPO.idServicoPrestado
        join frtVeiculo V on V.idVeiculo = SPO.idVeiculo
        join funOS O on O.idOS = SPO.idOS
        join tbgFilial FR on FR.idFilial = O.idFilialDestino
        join tbgFilialAdministrativa FAR on FAR.idFilialAdministrativa = FR.idFilialAdministrativa
        join tbgFilial FP on FP.idFilial = O.idFilialCadastro
        left join lateral (select sgEstado from vwEndereco where idLogradouro = FR.idLogradouro limit 1) E on true
        where true)")
                          .add(periodo->where("O.dtOS"))
                          .add(rgFiltroOS->where("O.flOSDeMembro"))
                          .add(clbEmpresa->where("FR.idEmpresa"))
                          .add(clbRegional->where("FR.idRegional"))
                          .add(clbFilialAdmPrestadora->where("FP.idFilialAdministrativa"))
                          .add(clbFilialAdmRecebedora->where("FR.idFilialAdministrativa"))
                          .add(clbVeiculo->where("SPO.idVeiculo"))
                          .add(clbServicoPrestado->where("SPO.idServicoPrestado"))
                          .add("order by O.dtOS, O.cdOS, SPO.idServicoPrestadoOS");

    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "Listagem", "Dashboard TOVRA - serviços e frota atendente");
    // The position of a title is its column, so this order must match the column numbers 1 to 8
    // written in the loop below; moving a title means moving its cell as well.
    const QStringList titulos = {"data OS", "FilialAdm. Recebedora", "Filial Recebedora", "UF Filial Recebedora",
                                 "OS",      "Filial Prestadora",     "Placa Veículo",     "Km. Serviço"};
    for (int coluna = 1; coluna <= titulos.size(); ++coluna)
        AddCabecalhoExcel(planilha, 3, coluna, titulos[coluna - 1]);
    // Titles stand in row 3 and the counter is raised before writing, so the first service goes to
    // row 4. With no services found, the sheet keeps its titles alone.
    int linha = 3;
    for (const Record& servico : db.query(query)) {
        ++linha;
        // The date is written as already formatted text, and the text format keeps it in that form
        // whatever the regional settings of the spreadsheet program.
        AddConteudoExcel(planilha, linha, 1, formatDate(servico.date("dtOS")), SheetFormat::text);
        AddConteudoExcel(planilha, linha, 2, servico.text("nmFilialAdministrativa").trimmed());
        AddConteudoExcel(planilha, linha, 3, servico.text("nmFilialRecebedora").trimmed());
        AddConteudoExcel(planilha, linha, 4, servico["sgEstado"]);
        AddConteudoExcel(planilha, linha, 5, servico["cdOS"]);
        AddConteudoExcel(planilha, linha, 6, servico.text("nmFilialPrestadora").trimmed());
        AddConteudoExcel(planilha, linha, 7, servico["dsPlaca"]);
        // The kilometres are the quantity of the service line, written as a number so that the
        // column can be summed.
        AddConteudoExcel(planilha, linha, 8, servico.integer("qtServicoPrestado"));
    }
    // Comes after the loop so that the widths can take the written rows into account.
    planilha.fitColumns();
    return pasta;
}
