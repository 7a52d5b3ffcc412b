/*
 * Builds the wake-room rental report from two selections of the same shape, one over order lines
 * and one over sale lines. MontaRelatorio asks MontaQry for the statement, and MontaQry takes one
 * part or joins both as rgTipo says. Both parts end in condicoes, which turns the filters into
 * conditions on the aliases F, L, O and T, so each part has to keep those aliases with the same
 * meaning. The rows are read once and handed to the template under three names.
 */
#include "ceremonial/reports/ufrmImpSalaVelorio.h"

TfrmImpSalaVelorio::TfrmImpSalaVelorio() : TfrmRelatorio("Relatório de Salas de Velório")
{
    periodo->messages("A data inicial é inválida", "A data final é inválida");
    cbbFilialAdm->follows(CmbRegional, "idRegional");
    cmbFilial->follows(CmbRegional, "idRegional");
    cmbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    rgTipo->setIndex(Todos);
    setFilters(Column{
        Group{"Informe o período:", periodo},
        Row{share(1, Column{CmbRegional, cbbFilialAdm, cmbFilial, cbbSala}), Column{rgTipoOS, rgTipo}},
    });
    preferredSize = {720, 0};
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

/// The two summaries are the same rows, which the template counts by order type and by room.
Report TfrmImpSalaVelorio::MontaRelatorio() const
{
    const Rows rows = consulta(MontaQry(), "Locações Sala de Velorio.SQL");
    return CriaRelatorio("SalaVelorioOS.fr3")
        .data("Relatorio", rows)
        .data("ResumoTipoOS", rows)
        .data("ResumoSalaVelorio", rows)
        .set("Periodo", periodo->caption())
        .set("Regional", "Regional: " + CmbRegional->currentText())
        .set("FilialAdm", "Filial ADM: " + cbbFilialAdm->currentText())
        .set("Filial", "Filial: " + cmbFilial->currentText())
        .set("Sala", "Sala de Velório: " + cbbSala->currentText())
        .set("TipoOS", "Tipo de OS: " + rgTipoOS->displayText());
}

Sql TfrmImpSalaVelorio::MontaQry() const
{
    Sql query;
    if (rgTipo->index() != Venda)
        query.add(parteDasOS());
    if (rgTipo->index() == Todos)
        query.add("union all");
    if (rgTipo->index() != OS)
        query.add(parteDasVendas());
    // The sort stands outside the union so that it covers orders and sales together. It names the
    // columns as the parts alias them, which is why the sales part must call its own number and
    // date cdOS and dtOS even when it runs alone.
    return Sql(
        "select * from (?) L order by nmRegional, nmFilialAdministrativa, nmFilial, nmComponente, nmTipoOS, dtOS, cdOS",
        query);
}

/// A room sold inside a package is a row for each of its lines, under the package's name.
Sql TfrmImpSalaVelorio::parteDasOS() const
{
    // The sub-component joins are outer, so a line with no sub-components stays, with a null
    // nmSubComponente, when its own component is a room: true or null is true. When only a
    // sub-component is a room, the package's other sub-components drop out. A package of one room
    // and two other items therefore gives one row.
    return Sql(R"(
        select R.nmRegional, A.nmFilialAdministrativa, F.nmFilial, C.nmComponente, SC.nmComponente as nmSubComponente,
               case when T.flAssociado then 'Associado' else T.nmTipoOS end as nmTipoOS, O.cdOS, O.dtOS
        from funComponenteOs L
        join funOS O on O.idOS = L.idOS
        join funTipoOS T on T.idTipoOS = O.idTipoOS
        join tbgFilial F on F.idFilial = O.idFilialDestino
        join tbgFilialAdministrativa A on A.idFilialAdministrativa = F.idFilialAdministrativa
        join tbgRegional R on R.idRegional = F.idRegional
        join vwComponente C on C.idComponente = L.idComponente
        left join funSubComponenteOs S on S.idComponenteOS = L.idComponenteOS
        left join vwComponente SC on SC.idComponente = S.idSubComponente
        where (C.flSalaVelorio or SC.flSalaVelorio) ?)",
               condicoes("O.dtOS"));
}

/// A sale made for no order has no order type.
Sql TfrmImpSalaVelorio::parteDasVendas() const
{
    // The columns must match those of parteDasOS in number, order and type for the union to work.
    // The branch here is the one that sold, while an order's is its idFilialDestino. The order and
    // its type are outer joins, so sales with no order are kept.
    return Sql(R"(
        select R.nmRegional, A.nmFilialAdministrativa, F.nmFilial, C.nmComponente, SC.nmComponente as nmSubComponente,
               case when V.idOS is null then 'Venda' when T.flAssociado then 'Associado' else T.nmTipoOS end
                   as nmTipoOS,
               V.cdVenda as cdOS, V.dtVenda as dtOS
        from funComponenteVenda L
        join funVenda V on V.idVenda = L.idVenda
        left join funOS O on O.idOS = V.idOS
        left join funTipoOS T on T.idTipoOS = O.idTipoOS
        join tbgFilial F on F.idFilial = V.idFilialVende
        join tbgFilialAdministrativa A on A.idFilialAdministrativa = F.idFilialAdministrativa
        join tbgRegional R on R.idRegional = F.idRegional
        join vwComponente C on C.idComponente = L.idComponente
        left join funSubComponenteVenda S on S.idComponenteVenda = L.idComponenteVenda
        left join vwComponente SC on SC.idComponente = S.idSubComponente
        where (C.flSalaVelorio or SC.flSalaVelorio) ?)",
               condicoes("V.dtVenda"));
}

/// The room chosen is compared with the line's own component only.
Sql TfrmImpSalaVelorio::condicoes(const char* data) const
{
    // Null means no condition on the type. The value 0 is not looked up as an idTipoOS but tests
    // flAssociado, and another value, such as 5, is compared with the order's type. With either
    // kind of condition a sale made for no order drops out, because its O and T columns are null.
    const Value tipo = rgTipoOS->value();
    const Sql doTipo = tipo.isNull()         ? Sql()
                       : tipo.integer() == 0 ? Sql("and T.flAssociado")
                                             : Sql("and O.idTipoOS = ?", tipo);
    return periodo->where(data)
        .add(CmbRegional->where("F.idRegional"))
        .add(cbbFilialAdm->where("F.idFilialAdministrativa"))
        .add(cmbFilial->where("F.idFilial"))
        .add(cbbSala->where("L.idComponente"))
        .add(doTipo);
}
