/*
 * Lists the services performed on the sales of a period and counts them per kind of service.
 * MontaQRY builds one filtered select, which MontaRelatorio embeds as a subquery in both the
 * detail and the summary. A change to its filters or joins therefore reaches both, and the columns
 * that the outer queries sort and group by must stay in its select.
 */
#include "reports/operational/services/ufrmImpServicosDasVendas.h"

TfrmImpServicosDasVendas::TfrmImpServicosDasVendas() : TfrmRelatorio("Serviços das Vendas")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    // No list follows another here, so each filter applies by itself and a branch outside the
    // chosen region simply gives an empty report.
    setFilters(Column{periodo, CmbEmpresa, CmbRegional, cbbFilialAdm, cmbFilial});
    preferredSize = {420, 300};
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

Report TfrmImpServicosDasVendas::MontaRelatorio() const
{
    const Sql servicos = MontaQRY();
    // The line's id is the last sort key, which keeps equal services of one sale in a steady
    // order. The summary counts service lines, not quantities: a line with a quantity of 40 adds
    // 1.
    return CriaRelatorio("ServicosDasVendas.fr3")
        .data(
            "Relatorio",
            db.query(Sql("select * from (?) X order by cdVenda, nmServicoPrestado, idServicoPrestadoVenda", servicos)))
        .data("Resumo", db.query(Sql(R"(
            select nmServicoPrestado, count(*) as qtServicos
            from (?) X
            group by nmServicoPrestado
            order by nmServicoPrestado)",
                                     servicos)))
        .set("Empresa", CmbEmpresa->currentText())
        .set("Regional", CmbRegional->currentText())
        .set("FilialAdm", cbbFilialAdm->currentText())
        .set("Filial", cmbFilial->currentText())
        .set("Periodo", periodo->caption("%1 ao dia %2"));
}

/// The branch filters are on the branch that performed the service, whichever sold it. The cost and the
/// commissions are those of the kind of service in the catalogue, not the values stored on the line. A sale
/// whose total was not stored is worth its lines.
Sql TfrmImpServicosDasVendas::MontaQRY() const
{
    // Without a stored total, lines of 2 at 150 less 20 and 1 at 80 less 0 give 280 + 80 = 360; a
    // sale with no lines stays null. The sale's total is repeated on each of its services, so
    // adding it up over the rows would count it several times. The executor's name comes from the
    // employee record, or else from the name written on the line; the helper has no such second
    // source. Vehicle and staff are left joins, so services without them are kept.
    return Sql(R"(
        select VN.idVenda, VN.cdVenda, VN.dtVenda,
               coalesce(VN.vlTotalVenda, (select sum(L.qtComponente * L.vlComponente - L.vlDesconto)
                                          from funComponenteVenda L where L.idVenda = VN.idVenda)) as vlTotalVenda,
               SPV.idServicoPrestadoVenda, SPV.idFilialPrestadora,
               SPV.idCarreiraExecutante, SPV.idCarreiraAjudante, SPV.dsDe, SPV.dsPara, SPV.qtServicoPrestado,
               SPV.dtHrInicioVeiculo, SPV.dtHrFimVeiculo, SPV.idVeiculo, SPV.idUsuarioCadastro, SPV.dtCadastro,
               SPV.flComissaoZerada, V.nnVeiculo, trim(V.dsPlaca) as dsPlaca, MA.nmMarca, MO.nmModelo, F.nmFilial,
               SP.idServicoPrestado, SP.nmServicoPrestado,
               coalesce(FE.nmFuncionario, SPV.nmExecutante) as Executante, FA.nmFuncionario as Auxiliar,
               SP.vlCusto, SP.vlComissaoExecutante, SP.vlComissaoAjudante
        from funServicoPrestadoVenda SPV
        join funVenda VN on VN.idVenda = SPV.idVenda
        join funServicoPrestado SP on SP.idServicoPrestado = SPV.idServicoPrestado
        join tbgFilial F on F.idFilial = SPV.idFilialPrestadora
        left join dbFolha.folCarreira CA on CA.idCarreira = SPV.idCarreiraAjudante
        left join dbFolha.folFuncionario FA on FA.idFuncionario = CA.idFuncionario
        left join dbFolha.folCarreira CE on CE.idCarreira = SPV.idCarreiraExecutante
        left join dbFolha.folFuncionario FE on FE.idFuncionario = CE.idFuncionario
        left join frtVeiculo V on V.idVeiculo = SPV.idVeiculo
        left join frtMarca MA on MA.idMarca = V.idMarca
        left join frtModelo MO on MO.idModelo = V.idModelo
        where true)")
        .add(periodo->where("VN.dtVenda"))
        .add(CmbEmpresa->where("F.idEmpresa"))
        .add(CmbRegional->where("F.idRegional"))
        .add(cbbFilialAdm->where("F.idFilialAdministrativa"))
        .add(cmbFilial->where("F.idFilial"));
}
