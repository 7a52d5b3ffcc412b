/*
 * Reports either the uses of fleet vehicles in services, with a count per vehicle, or the active
 * vehicles without any use under the same filters. MontaRelatorio picks one of the two modes by a
 * check box and hides the page of the other. The queries share condicoes, which relies on the
 * aliases FP, FR and SPO, so each query that embeds it must join those tables under the same
 * names.
 */
#include "reports/operational/services/ufrmImpVeiculosOS.h"

TfrmImpVeiculosOS::TfrmImpVeiculosOS() : TfrmRelatorio("Veículos Utilizados em Serviço")
{
    periodo->messages("A data inicial é inválida!", "A data final é inválida!");
    horas->messages("A Hora Inicial é inválida!", "A Hora Final é inválida!");
    // Switching the hours off also empties both fields, so old hours do not come back when the box
    // is ticked again.
    on(horas->box, &QCheckBox::toggled, [this] {
        if (!horas->isOn()) {
            horas->start->clear();
            horas->end->clear();
        }
    });
    cbbFilialPrest->follows(cbbRegional, "idRegional");
    cbbFilialReceb->follows(cbbRegional, "idRegional");
    // The old plates, AAA9999, and those of the Mercosul, AAA9A99.
    edtPlaca->upperCase()->accepting("[A-Z]{0,3}|[A-Z]{3}[0-9]([A-Z0-9][0-9]{0,2})?");
    edtPlaca->setEnabled(false);
    // The queries look only at the text of the plate, not at this box. Clearing the text on untick
    // is what turns the plate filter off.
    on(chkPlaca, &QCheckBox::toggled, [this] {
        edtPlaca->setEnabled(chkPlaca->isChecked());
        if (!chkPlaca->isChecked())
            edtPlaca->clear();
    });
    setFilters(Column{periodo, horas, cbbRegional, cbbFilialPrest, cbbFilialReceb, chkVeiculosNaoUsados,
                      Row{chkPlaca, edtPlaca, stretch()}});
    preferredSize = {440, 380};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpVeiculosOS::Valida()
{
    TfrmRelatorio::Valida();
    // Only a blank plate is refused. The field also accepts a partial one such as ABC1, and since
    // the queries compare by equality it does not find plates that merely begin so.
    require(!chkPlaca->isChecked() || !edtPlaca->isBlank(), "Informe a Placa do Veículo!", edtPlaca);
}

Report TfrmImpVeiculosOS::MontaRelatorio() const
{
    Report relatorio = CriaRelatorio("VeiculosOS.fr3");
    // Only the data of the chosen mode is queried, and the page that would lack its data is
    // hidden.
    if (chkVeiculosNaoUsados->isChecked()) {
        relatorio.data("VeiculosNaoUsados", db.query(MontaVeiculosNaoUsados()));
        relatorio.object("Page1").setVisible(false);
    } else {
        relatorio.data("Relatorio", db.query(MontaRelatorioQry())).data("Resumo", db.query(MontaResumo()));
        relatorio.object("Page2").setVisible(false);
    }
    return relatorio.set("Regional", "Regional: " + cbbRegional->currentText())
        .set("Periodo", periodo->caption())
        .set("FilialP", "Filial Prestadora: " + cbbFilialPrest->currentText())
        .set("FilialR", "Filial Recebedora: " + cbbFilialReceb->currentText());
}

/// The region is that of the branch that performed the service. With the hours, the period runs from the
/// start hour of its first day until the end hour of its last, which is left out.
Sql TfrmImpVeiculosOS::condicoes() const
{
    // A fragment that goes after an existing condition, not a whole where clause. The period
    // enters through the hours filter, which is given both, and is tested on the vehicle's
    // departure and not on the order's date.
    return cbbRegional->where("FP.idRegional")
        .add(cbbFilialPrest->where("FP.idFilial"))
        .add(cbbFilialReceb->where("FR.idFilial"))
        .add(horas->where("SPO.dtHrInicioVeiculo", periodo));
}

/// Only the services that name a vehicle of the funeral fleet.
Sql TfrmImpVeiculosOS::MontaRelatorioQry() const
{
    // The first placeholder takes the shared conditions, the second the plate if there is one. The
    // vehicle's own branch and city are left joins, so a vehicle without them is still listed.
    return Sql(R"(
        select V.idVeiculo, M.nmMarca || ' - ' || V.dsPlaca as Veiculo, O.cdOS, O.dtOS, FP.nmFilial as FilialP,
               FR.nmFilial as FilialR, SP.nmServicoPrestado, CV.nmCidade, FV.nmFilial, SPO.dtHrInicioVeiculo,
               SPO.dtHrFimVeiculo, SPO.qtServicoPrestado, coalesce(FE.nmFuncionario, SPO.nmExecutante) as nmExecutante
        from funOS O
        join funServicoPrestadoOS SPO on SPO.idOS = O.idOS
        join funServicoPrestado SP on SP.idServicoPrestado = SPO.idServicoPrestado
        join frtVeiculo V on V.idVeiculo = SPO.idVeiculo
        join frtMarca M on M.idMarca = V.idMarca
        join tbgFilial FP on FP.idFilial = SPO.idFilialPrestadora
        join tbgFilial FR on FR.idFilial = O.idFilialDestino
        left join tbgFilial FV on FV.idFilial = V.idFilial
        left join tbgCidade CV on CV.idCidade = V.idCidadePlaca
        left join dbFolha.folCarreira CE on CE.idCarreira = SPO.idCarreiraExecutante
        left join dbFolha.folFuncionario FE on FE.idFuncionario = CE.idFuncionario
        where V.idTipoFrota = 1 ? ?
        order by Veiculo, O.dtOS, SPO.idServicoPrestadoOS)",
               condicoes(), Sql().addIf(!edtPlaca->isBlank(), "and V.dsPlaca = ?", edtPlaca->text()));
}

Sql TfrmImpVeiculosOS::MontaResumo() const
{
    // Conditions and fleet restriction repeat those of MontaRelatorioQry and must change with
    // them, or the counts stop matching the detail. It counts services, not orders: a vehicle used
    // three times on one order adds 3.
    return Sql(R"(
        select M.nmMarca || ' - ' || V.dsPlaca as Veiculo, count(O.idOS) as Qtd
        from funOS O
        join funServicoPrestadoOS SPO on SPO.idOS = O.idOS
        join frtVeiculo V on V.idVeiculo = SPO.idVeiculo
        join frtMarca M on M.idMarca = V.idMarca
        join tbgFilial FP on FP.idFilial = SPO.idFilialPrestadora
        join tbgFilial FR on FR.idFilial = O.idFilialDestino
        where V.idTipoFrota = 1 ? ?
        group by M.nmMarca, V.dsPlaca
        order by Veiculo)",
               condicoes(), Sql().addIf(!edtPlaca->isBlank(), "and V.dsPlaca = ?", edtPlaca->text()));
}

/// The vehicle's own branch stands for both branches chosen: either of them, when both are.
Sql TfrmImpVeiculosOS::MontaVeiculosNaoUsados() const
{
    // Adding the lists joins them: performing branch 3 and receiving branch 5 give any of {3, 5}.
    // With no branch or region chosen, vehicles without a branch are listed too, first in the
    // order; any such choice drops them, as null matches nothing.
    const QList<int> prestadora = cbbFilialPrest->keys(), recebedora = cbbFilialReceb->keys();
    // The subquery must skip null vehicles: a single null in the list would keep "not in" from
    // ever being true and empty the report. The shared conditions inside it define what counts as
    // use, so a vehicle that served only outside the chosen branches, period or hours is listed as
    // unused.
    return Sql(R"(
        select M.nmMarca || ' - ' || VE.dsPlaca as Veiculo, C.nmCidade, FV.nmFilial
        from frtVeiculo VE
        join frtMarca M on M.idMarca = VE.idMarca
        left join tbgCidade C on C.idCidade = VE.idCidadePlaca
        left join tbgFilial FV on FV.idFilial = VE.idFilial
        where VE.idTipoFrota = 1 and not VE.flInativo
          and VE.idVeiculo not in (
              select SPO.idVeiculo
              from funServicoPrestadoOS SPO
              join funOS O on O.idOS = SPO.idOS
              join tbgFilial FP on FP.idFilial = SPO.idFilialPrestadora
              join tbgFilial FR on FR.idFilial = O.idFilialDestino
              where SPO.idVeiculo is not null ?)
          ? ? ?
        order by FV.nmFilial nulls first, Veiculo)",
               condicoes(), Sql().addIf(!edtPlaca->isBlank(), "and VE.dsPlaca = ?", edtPlaca->text()),
               cbbRegional->where("FV.idRegional"),
               Sql().addIf(!prestadora.isEmpty() || !recebedora.isEmpty(), "and FV.idFilial = any(?)",
                           prestadora + recebedora));
}
