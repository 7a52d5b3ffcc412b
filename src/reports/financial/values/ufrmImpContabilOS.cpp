#include "reports/financial/values/ufrmImpContabilOS.h"

TfrmImpContabilOS::TfrmImpContabilOS() : TfrmRelatorio("Relatório Contábil das OS")
{
    periodo->messages("A data inicial digitada é inválida!", "A data final digitada é inválida!");
    // They only narrow the list of providing branches.
    CmbFilialOrigem->follows(CmbCoordenador, "idCoordenador");
    CmbFilialOrigem->follows(CmbEmpresa, "idEmpresa");
    CmbFilialOrigem->follows(CmbRegional, "idRegional");
    setFilters(Column{
        Row{Group{"Data da OS:", periodo}, stretch()},
        share(1, Row{clbStatusOS, clbTipoOS}),
        Row{share(1, CmbCoordenador), share(1, CmbEmpresa), share(1, CmbRegional)},
        Row{share(1, CmbFilialOrigem), share(1, CmbFilialDestino)},
    });
    preferredSize = {860, 440};
    addPreview({Export::xls, Export::pdf}, [this] { return MontaRelatorio(); });
}

/// Orders without a contract, newest first. An order's value is that of its lines, each its quantity times its unit
/// value less its discount; an order without lines has none.
Report TfrmImpContabilOS::MontaRelatorio() const
{
    const Sql qry = Sql(R"(
        select O.cdOS, O.dtOS, P.nmPessoa as nmFalecido, F.nmFilial as FilialRecebedora,
               (select sum(C.qtComponente * C.vlComponente - C.vlDesconto)
                from funComponenteOs C where C.idOS = O.idOS) as vlServicoOS
        from funOS O
        join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgFilial F on F.idFilial = O.idFilialDestino
        where O.idContrato is null)")
                        .add(periodo->where("O.dtOS"))
                        .add(clbStatusOS->where("O.idStatusOS"))
                        .add(clbTipoOS->where("O.idTipoOS"))
                        .add(CmbFilialOrigem->where("O.idFilialCadastro"))
                        .add(CmbFilialDestino->where("O.idFilialDestino"))
                        .add("order by O.dtOS desc, O.cdOS desc");
    return CriaRelatorio("OSContabil.fr3").data("Principal", db.query(qry));
}
