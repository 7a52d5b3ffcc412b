/*
 * Prints the commission of four roles on agreement instalments paid within one month. Valida holds
 * the period to a single month before MontaRelatorio runs the query and passes the filter captions
 * to the template. MontaQry joins four selects made by papel, which differ in the percentage
 * column and in how the person is found. The bands come from funComissaoAcordo, so their ranges
 * decide what is paid.
 */
#include "agreements/commissions/ufrmImpComissaoAcordoOS.h"

TfrmImpComissaoAcordoOS::TfrmImpComissaoAcordoOS() : TfrmRelatorio("Premiação de Acordo de OS")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    for (ComboFilter* lista : {cmbFilialExecutante, cmbUsuario}) {
        // The user list joins several tables and needs the alias F of its branch, while the branch
        // list takes the bare column. Of the branch filters, only the executor's narrows with
        // these three; the other two keep their full lists.
        lista->follows(CmbCoordenador, lista == cmbUsuario ? "F.idCoordenador" : "idCoordenador");
        lista->follows(CmbEmpresa, lista == cmbUsuario ? "F.idEmpresa" : "idEmpresa");
        lista->follows(CmbRegional, lista == cmbUsuario ? "F.idRegional" : "idRegional");
    }
    setFilters(Column{periodo, Row{CmbCoordenador, CmbEmpresa, CmbRegional},
                      Row{cmbFilialExecutante, CmbFilialRateio, cmbFilialPagadora}, Row{cmbUsuario, stretch()}});
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpComissaoAcordoOS::Valida()
{
    TfrmRelatorio::Valida();
    // The award is looked up for one month, taken from the start of the period, so a period over
    // two months would measure the second against the wrong one.
    exigeMesmaCompetencia(periodo->first(), periodo->last(), periodo->start);
}

Report TfrmImpComissaoAcordoOS::MontaRelatorio() const
{
    return CriaRelatorio("ComissaoAcordoOS.fr3")
        .data("Relatorio", consulta(MontaQry(), "ComissaoAcordoOS.sql"))
        .set("Coordenador", CmbCoordenador->currentText())
        .set("Empresa", CmbEmpresa->currentText())
        .set("Regional", CmbRegional->currentText())
        .set("FilialExecutante", cmbFilialExecutante->currentText())
        .set("FilialRateio", CmbFilialRateio->currentText())
        .set("FilialPagadora", cmbFilialPagadora->currentText())
        .set("Periodo", periodo->caption("Período: De  %1 até %2"));
}

/// Each role is paid its percentage of the band that holds the days late; a payment before its due date is 0 days
/// late, and days in no band earn nothing. Each commission is rounded to the cent, half away from zero, so that the
/// printed total adds up. Identical rows of two roles are one, as the roles are joined by a union.
Sql TfrmImpComissaoAcordoOS::MontaQry() const
{
    // nmPapel is part of the row, so a person with two roles on one agreement gets a row for each.
    // The order by closes the whole union and can name only its output columns.
    return Sql(
        R"(? union ? union ? union ? order by nmPessoa, cdOS, dtPago)",
        papel("Executante", "vlPercentualExecutante", "U.nmFuncionario", "U.idUsuario"),
        papel("Gerente", "vlPercentualGerente", "AO.idUsuarioGerente", "AO.idUsuarioGerente"),
        papel("Geare", "vlPercentualGeare", "AO.idUsuarioGeare", "AO.idUsuarioGeare"),
        papel("Superintendente", "vlCustoOperacional", "AO.idUsuarioSuperintendente", "AO.idUsuarioSuperintendente"));
}

/// The executor is an employee of the payroll, with the user of that record; the other roles are users.
Sql TfrmImpComissaoAcordoOS::papel(const QString& nmPapel, const char* percentual, const char* pessoa,
                                   const char* usuario) const
{
    // The role name picks the join, so the text passed by MontaQry and this one must change
    // together.
    const bool executante = nmPapel == "Executante";
    // Both branches yield T with the same four columns, which lets the select below serve all the
    // roles. The joins are inner, so an agreement without a manager, for instance, gives no
    // manager row.
    const Sql titular = executante
                            ? Sql(R"(join dbFolha.vwCarreiraAtiva U on U.idFuncionario = AO.idFuncionarioExecutante
                                            cross join lateral (select U.nmFuncionario as nmPessoa, U.nmFilial,
                                                                       U.idFilial, U.idUsuario) T)")
                            : Sql(R"(join tbgPessoa P on P.idPessoa = ?
                                            join vwUsuario U on U.idUsuario = ?
                                            cross join lateral (select P.nmPessoa, U.nmFilial, U.idFilial,
                                                                       U.idUsuario) T)",
                                  Sql(pessoa), Sql(pessoa));
    // Paid 3 days early, an instalment searches the bands with 0, though qtdDiasAtraso still shows
    // -3.
    const Sql dias("greatest(F.dtPago::date - FAO.dtVencimento::date, 0)");
    // A scalar subquery: without a band it is null, and with two matching bands PostgreSQL raises
    // an error, so bands must not overlap. Paid 12 days late, 133.40 in a band of 11 to 20 at 2.5
    // % earns 3.335, rounded to 3.34.
    const Sql faixa("(select ? from funComissaoAcordo where ? between qtdDe and qtdAte)", Sql(percentual), dias);
    // Coordinator, company and regional filter the executing branch FL, which also supplies the
    // regional for the award. For a period of 5 to 20 March 2024 the award is asked for 1 February
    // 2024.
    return Sql(R"(
        select F.dtPago::date - FAO.dtVencimento::date as qtdDiasAtraso, O.cdOS, F.vlFatura, F.cdReferencia,
               F.dtPago, F.vlPago, round(F.vlPago * ? / 100, 2) as vlComissao, ? as vlPercentual,
               AO.idFilialExecutante, FL.nmFilial, FR.nmFilial as nmFilialRecebedora, T.idUsuario, T.nmPessoa,
               ?::text as nmPapel, E.nmCidade as nmCidadeSolicitante, T.nmFilial as nmFilialUsuario,
               fnRetornaValorPremiacaoAcordoOS(?::date, FL.idRegional) as vlPremiacao
        from funAcordoOS AO
        join funFaturaAcordoOS FAO on FAO.idAcordo = AO.idAcordo
        join cntFatura F on F.idFatura = FAO.idFatura
        join funOS O on O.idOS = AO.idOS
        join tbgFilial FL on FL.idFilial = AO.idFilialExecutante
        join tbgFilial FR on FR.idFilial = O.idFilialDestino
        left join vwEndereco E on E.idLogradouro = O.idLogradouroSolicitante
        ?
        where not F.flExcluida and F.dtPago is not null and F.vlPago > 0 ? ? ? ? ? ? ? ?)",
               faixa, faixa, nmPapel, competenciaAnterior(periodo->first()), titular, periodo->where("F.dtPago"),
               CmbCoordenador->where("FL.idCoordenador"), CmbEmpresa->where("FL.idEmpresa"),
               CmbRegional->where("FL.idRegional"), cmbFilialExecutante->where("AO.idFilialExecutante"),
               CmbFilialRateio->where("O.idFilialDestino"), cmbFilialPagadora->where("T.idFilial"),
               cmbUsuario->where(usuario));
}
