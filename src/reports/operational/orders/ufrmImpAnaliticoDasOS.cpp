#include "reports/operational/orders/ufrmImpAnaliticoDasOS.h"

TfrmImpAnaliticoDasOS::TfrmImpAnaliticoDasOS() : TfrmRelatorio("Analítico das OS/Venda")
{
    periodo->messages("A data inicial da OS é inválida", "A data final da OS é inválida");
    CmbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    cmbUsuario->follows(cbbFilialAdm, "F.idFilialAdministrativa");
    cmbUsuario->follows(CmbFilial, "U.idFilial");
    setFilters(Column{
        Row{Group{"Data das OS/Venda", periodo}, stretch(), rdgTipoAtendimento, rgTipo},
        Row{share(1, cbbFilialAdm), share(1, CmbFilial), share(1, cmbUsuario)},
    });
    preferredSize = {860, 260};
    addPreview({Export::pdf, Export::rtf, Export::jpeg}, [this] { return MontaRelatorio(); });
}

/// The active users, by login.
FilterList TfrmImpAnaliticoDasOS::usuarios()
{
    return FilterList{Sql(R"(select U.idPessoa, U.nmLogin || ' - ' || P.nmPessoa
                             from segUsuario U
                             join tbgPessoa P on P.idPessoa = U.idPessoa
                             join tbgFilial F on F.idFilial = U.idFilial
                             where U.dtInativo is null)")}
        .orderedBy("U.nmLogin");
}

/// The user of the header is the one chosen, not the one who prints.
Report TfrmImpAnaliticoDasOS::MontaRelatorio() const
{
    return CriaRelatorio("AnaliticoDasOS.fr3")
        .data("frxDBDataset1", db.query(MontaQry()))
        .set("Filial", CmbFilial->currentText())
        .set("Periodo", periodo->caption("De:  %1   até   %2"))
        .set("Usuario", "Usuário: " + cmbUsuario->currentText());
}

/// An order and a sale of the same number come next to each other, the order first.
Sql TfrmImpAnaliticoDasOS::MontaQry() const
{
    const Sql partes = rgTipo->index() == os      ? valoresDasOS()
                       : rgTipo->index() == venda ? valoresDasVendas()
                                                  : Sql("? union all ?", valoresDasOS(), valoresDasVendas());
    return Sql("select * from (?) X order by cdOS, dsTipo", partes);
}

/// The net value is the order's lines less its credit and its discount. Its invoices are summed apart from its lines,
/// so that neither multiplies the other; excluded invoices do not count.
Sql TfrmImpAnaliticoDasOS::valoresDasOS() const
{
    return Sql(R"(
        select 'OS' as dsTipo, OS.cdOS, OS.dtOS, F.nmFilial,
               coalesce(C.vlLinhas, 0) - OS.vlCredito - OS.vlDesconto as vlAberto,
               coalesce(FA.vlPago, 0) as vlPago, coalesce(FA.vlTotal, 0) as vlTotal
        from funOS OS
        join tbgFilial F on F.idFilial = OS.idFilialCadastro
        cross join lateral (
            select sum(C.qtComponente * C.vlComponente - C.vlDesconto) as vlLinhas
            from funComponenteOs C where C.idOS = OS.idOS) C
        cross join lateral (
            select sum(I.vlFatura) as vlTotal, sum(I.vlPago) as vlPago
            from funFaturaOS FO join cntFatura I on I.idFatura = FO.idFatura
            where FO.idOS = OS.idOS and not I.flExcluida) FA
        where true)")
        .add(periodo->where("OS.dtOS"))
        .add(rdgTipoAtendimento->where("OS.flAtendimentoPorTelefone"))
        .add(CmbFilial->where("OS.idFilialCadastro"))
        .add(cbbFilialAdm->where("F.idFilialAdministrativa"))
        .add(cmbUsuario->where("OS.idUsuarioCadastro"));
}

/// A sale's net value is the sum of its lines; it has no kind of attendance.
Sql TfrmImpAnaliticoDasOS::valoresDasVendas() const
{
    return Sql(R"(
        select 'Venda' as dsTipo, VE.cdVenda as cdOS, VE.dtVenda as dtOS, F.nmFilial,
               coalesce(C.vlLinhas, 0) as vlAberto, coalesce(FA.vlPago, 0) as vlPago, coalesce(FA.vlTotal, 0) as vlTotal
        from funVenda VE
        join tbgFilial F on F.idFilial = VE.idFilialVende
        cross join lateral (
            select sum(C.qtComponente * C.vlComponente - C.vlDesconto) as vlLinhas
            from funComponenteVenda C where C.idVenda = VE.idVenda) C
        cross join lateral (
            select sum(I.vlFatura) as vlTotal, sum(I.vlPago) as vlPago
            from funFaturaVenda FV join cntFatura I on I.idFatura = FV.idFatura
            where FV.idVenda = VE.idVenda and not I.flExcluida) FA
        where true)")
        .add(periodo->where("VE.dtVenda"))
        .add(CmbFilial->where("VE.idFilialVende"))
        .add(cbbFilialAdm->where("F.idFilialAdministrativa"))
        .add(cmbUsuario->where("VE.idUsuarioVende"));
}
