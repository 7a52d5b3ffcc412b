#include "reports/operational/advisory/ufrmImpAssessoriaCelvio.h"

TfrmImpAssessoriaCelvio::TfrmImpAssessoriaCelvio() : TfrmRelatorio("Relatório de Assessoria Celvio")
{
    periodo->messages("A data inicial digitada é inválida!", "A data final digitada é inválida!");
    setFilters(Column{share(1, Row{clbRegional, clbFilialAdm, clbFilial}), periodo});
    preferredSize = {820, 380};
    addPreview(
        {Export::pdfAndOpen}, [this] { return MontaRelatorio(); }, "Gerando o relatório.\rAguarde...");
}

/// Whatever is ticked, only the records of the branches that the user may see. A record whose user is not
/// among the users is left out. The lists do not narrow one another: a branch outside the regional ticked
/// gives nothing.
Report TfrmImpAssessoriaCelvio::MontaRelatorio() const
{
    const Sql query = Sql(R"(
        select A.idAssessoriaCelvio, A.idUsuario, to_char(A.dtRegistro, 'DD/MM/YYYY') as dtRegistro,
               A.idTipoAssessoriaCelvio, A.nmPessoa, to_char(A.dtNascimento, 'DD/MM/YYYY') as dtNascimento, A.cdCPF,
               A.cdTelefone, A.idFilial, TA.nmTipoAssessiaCelvio, F.nmFilial, FA.nmFilialAdministrativa, R.nmRegional
        from comAssessoriaCelvio A
        join comTipoAssessoriaCelvio TA on TA.idTipoAssessoriaCelvio = A.idTipoAssessoriaCelvio
        join segUsuario U on U.idPessoa = A.idUsuario
        join tbgFilial F on F.idFilial = A.idFilial
        join tbgFilialAdministrativa FA on FA.idFilialAdministrativa = F.idFilialAdministrativa
        join tbgRegional R on R.idRegional = F.idRegional
        where ?)",
                          filialVisivel("A.idFilial"))
                          .add(clbRegional->where("F.idRegional"))
                          .add(clbFilialAdm->where("F.idFilialAdministrativa"))
                          .add(clbFilial->where("F.idFilial"))
                          .add(periodo->where("A.dtRegistro"))
                          .add("order by A.dtRegistro, A.idAssessoriaCelvio");
    return CriaRelatorio("AssessoriaCelvio.fr3").data("Relatorio", db.query(query));
}
