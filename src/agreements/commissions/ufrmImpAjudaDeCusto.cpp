/*
 * Prints four cost-aid reports from one engine: each small subclass only fills an AjudaDeCusto,
 * and the base form reads its choices from it. On preview, MontaRelatorio settles the reducer,
 * builds the query and hands the rows and filter captions to the template. The query joins an
 * order half and a sale half, both made by metade with the value expression from valor, and
 * comRedutor then adds the totals by person. The column names given in the AjudaDeCusto must match
 * those that the template expects.
 */
#include "agreements/commissions/ufrmImpAjudaDeCusto.h"

#include "agreements/commissions/bonus.h"

// The one report that uses executanteOuZerado, so lines marked as zeroed pay 0 and services with
// flDesconsideraRedutor stay outside the reducer. It is also the one that names a `rastro`.
TfrmImpComissaoExecutante::TfrmImpComissaoExecutante()
    : TfrmImpAjudaDeCusto({"Ajuda de Custo por Execução", "ComissaoExecutante.fr3", "Executor",
                           "Executante:", "not flTanato and not flDiaria", "not SP.flTanato and not SP.flDiaria",
                           AjudaDeCusto::Valor::executanteOuZerado, "vlComissaoExecutante", "idExecutante",
                           "Executante", false, GrupoComissao::Executantes, 114000064, false, "ComissaoExecutante.sql"})
{
}

/// The line's assistant value is paid under the name of its performer.
TfrmImpComissaoAuxiliar::TfrmImpComissaoAuxiliar()
    : TfrmImpAjudaDeCusto({"Ajuda de Custo Por Auxiliar", "ComissaoAuxiliar.fr3", "Ajudante",
                           "Ajudante:", "not flDiaria", "SP.flAjudaDeCustoAuxiliar and not SP.flDiaria",
                           AjudaDeCusto::Valor::ajudante, "vlComissaoAjudante", "idAuxilia", "Auxilia", false,
                           GrupoComissao::Ajudantes, 114000065})
{
}

// The last true sets redutorInteiro: a reducer of 150.75 is applied and printed as 150.
TfrmImpComissaoTanatopraxista::TfrmImpComissaoTanatopraxista()
    : TfrmImpAjudaDeCusto({"Ajuda de Custo Tanatopraxista", "ComissaoTanatopraxista.fr3", "Executor",
                           "Executante:", "flTanato", "SP.flTanato and SP.flAjudaDeCustoTanatopraxista",
                           AjudaDeCusto::Valor::executante, "vlComissaoExecutante", "idExecutante", "Executante", true,
                           GrupoComissao::Tanatopraxistas, 114000066, true})
{
}

// Group 0 means no reducer: the checkbox is hidden, no group is read and no "Redutor" is set on
// the template.
TfrmImpComissaoDiaria::TfrmImpComissaoDiaria()
    : TfrmImpAjudaDeCusto({"Ajuda de Custo Serviços Diárias", "ComissaoDiaria.fr3", "Diaria", "Executante:", "flDiaria",
                           "SP.flDiaria", AjudaDeCusto::Valor::executante, "vlComissaoExecutante", "idExecutante",
                           "Executante", true, 0, 0})
{
}

// The parameter hides the member of the same name and is moved from, so later uses must say
// this->membro. The two combos read that member while being built, so `membro` has to stay
// declared before them in the class.
TfrmImpAjudaDeCusto::TfrmImpAjudaDeCusto(AjudaDeCusto membro)
    : TfrmRelatorio(membro.caption),
      membro(std::move(membro)),
      cbbServicoPrestado(comboFilter("Serviços Prestado:", "-- SEM FILTRO POR SERVIÇO",
                                     listaServicosPrestados().only(this->membro.servicosOferecidos))),
      cmbPessoa(comboFilter(this->membro.rotuloPessoa, "-- TODOS", listaFuncionarios()))
{
    periodo->messages("A data inicial é inválida", "A data final é inválida");
    cbbFilialAdm->follows(CmbRegional, "idRegional");
    cmbFilial->follows(CmbRegional, "idRegional");
    // The branch list narrows by both the regional and the administrative branch, which itself
    // follows the regional.
    cmbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    chkRedutor->setVisible(this->membro.grupoRedutor > 0);
    setFilters(Column{Group{"Informe o período:", Row{periodo, stretch(), chkRedutor}},
                      Row{CmbRegional, cbbFilialAdm, cmbFilial}, Row{cbbServicoPrestado, cmbPessoa}});
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpAjudaDeCusto::FormShow()
{
    TfrmRelatorio::FormShow();
    // The waiver of the reducer is cleared whenever the form is shown, so it has to be chosen
    // again.
    chkRedutor->setChecked(false);
    chkRedutor->setEnabled(membro.direitoZerarRedutor > 0 && Geral.Permitido(membro.direitoZerarRedutor));
}

/// The embalmers' reducer is cut to a whole number.
Decimal TfrmImpAjudaDeCusto::redutor() const
{
    if (membro.grupoRedutor == 0)
        return {};
    // Read before the checkbox is looked at, so a group without a reducer is an error even when
    // the reducer is waived.
    const Decimal grupo = redutorDoGrupo(membro.grupoRedutor);
    // The right is tested again here, so a ticked box alone does not waive the reducer.
    if (chkRedutor->isChecked() && Geral.Permitido(membro.direitoZerarRedutor))
        return {};
    return membro.redutorInteiro ? grupo.rounded(0, Rounding::truncate) : grupo;
}

Report TfrmImpAjudaDeCusto::MontaRelatorio() const
{
    // Worked out once and used for both the query and the printed figure, so the two agree.
    const Decimal vlRedutor = redutor();
    const Sql query = MontaRelatorio(vlRedutor);
    Report report = CriaRelatorio(membro.modelo);
    report.data(membro.dados, membro.rastro.isEmpty() ? db.query(query) : consulta(query, membro.rastro))
        .set("Executante", cmbPessoa->currentText())
        .set("Periodo", periodo->caption())
        .set("Regional", CmbRegional->currentText())
        .set("FilialAdm", cbbFilialAdm->currentText())
        .set("Filial", cmbFilial->currentText())
        .set("Servico", cbbServicoPrestado->currentText());
    if (membro.grupoRedutor > 0)
        report.set("Redutor", formatNumber(vlRedutor, membro.redutorInteiro ? 0 : 2));
    return report;
}

/// The lines of the performers of orders and of sales. The person of a line is its performer's career, in every
/// report, and the organisation filters follow the order's registering branch or the sale's selling branch.
Sql TfrmImpAjudaDeCusto::MontaRelatorio(Decimal vlRedutor) const
{
    // "union all" keeps equal rows, which a plain union would merge and so lower the total. Both
    // halves are joined before the reducer is applied, so it is taken once for a person: 300 from
    // orders and 100 from sales less 50 give 350, not 300.
    const Sql linhas("? union all ?", metade(false), metade(true));
    // In the other modes comRedutor gets an empty column name, and the reducer bears on all lines.
    const bool isento = membro.valor == AjudaDeCusto::Valor::executanteOuZerado;
    // The template takes a person's lines as one run: namesakes must not cross.
    return comRedutor(linhas, membro.colunaValor, "idFuncionario", vlRedutor, isento ? "flDesconsideraRedutor" : "")
        .add("order by ?, idFuncionario, dtCadastro, cdOS", Sql::name(membro.colunaPessoa));
}

// `certidao` is the SQL name of the certificate flag, which differs between the halves. A null
// flag counts as attached, so a sale without an order, whose left join gives null, is still paid.
Sql TfrmImpAjudaDeCusto::valor(const char* certidao) const
{
    switch (membro.valor) {
    case AjudaDeCusto::Valor::executanteOuZerado:
        return Sql("case when SPO.flComissaoZerada or not coalesce(?, true) then 0 else SPO.vlComissaoExecutante end",
                   Sql(certidao));
    case AjudaDeCusto::Valor::ajudante:
        return Sql("case when coalesce(?, true) then SPO.vlComissaoAjudante else 0 end", Sql(certidao));
    case AjudaDeCusto::Valor::executante:
        return Sql("case when coalesce(?, true) then SPO.vlComissaoExecutante else 0 end", Sql(certidao));
    }
    return {};
}

// Gives the lines of sales or of orders. Both sources use the aliases SPO and F, so the same
// filters and value expression fit either, and they must return the same columns in the same order
// for the union.
Sql TfrmImpAjudaDeCusto::metade(bool venda) const
{
    const Sql filtros("? ? ? ? ?", periodo->where("SPO.dtCadastro"), CmbRegional->where("F.idRegional"),
                      cbbFilialAdm->where("F.idFilialAdministrativa"), cmbFilial->where("F.idFilial"),
                      cbbServicoPrestado->where("SPO.idServicoPrestado"));
    // A sale puts its own number under cdOS and a fixed text under nmTipoOS, so that both sources
    // have one shape.
    const Sql origem =
        venda ? Sql(R"(select OS.cdVenda as cdOS, SPO.dtCadastro, SPO.idServicoPrestadoVenda as idServicoPrestadoOS,
                              'Venda Componente'::text as nmTipoOS, ? as valor, SPO.idServicoPrestado,
                              SPO.idCarreiraExecutante
                       from funServicoPrestadoVenda SPO
                       join funVenda OS on OS.idVenda = SPO.idVenda
                       left join funOS O on O.idOS = OS.idOS
                       join tbgFilial F on F.idFilial = OS.idFilialVende
                       where true ?)",
                    valor("O.flAnexoCertidao"), filtros)
              : Sql(R"(select OS.cdOS, SPO.dtCadastro, SPO.idServicoPrestadoOS, TOS.nmTipoOS::text, ? as valor,
                              SPO.idServicoPrestado, SPO.idCarreiraExecutante
                       from funServicoPrestadoOS SPO
                       join funOS OS on OS.idOS = SPO.idOS
                       join funTipoOS TOS on TOS.idTipoOS = OS.idTipoOS
                       join tbgFilial F on F.idFilial = OS.idFilialCadastro
                       where true ?)",
                    valor("OS.flAnexoCertidao"), filtros);
    // The branch printed is the unit of the performer's career, which can differ from the branch F
    // that the filters use. The inner joins drop a line that has no career. The report's service
    // condition stands in parentheses so that an "or" in it could not escape the join.
    return Sql(R"(
        select X.cdOS, X.dtCadastro, X.idServicoPrestadoOS, SP.nmServicoPrestado, SP.flDesconsideraRedutor,
               X.valor as ?, CE.idCarreira as ?, FE.nmFuncionario as ?, ? CN.Cargo, FF.nmFilial, FE.idFuncionario
        from (?) X
        join funServicoPrestado SP on SP.idServicoPrestado = X.idServicoPrestado and (?)
        join dbFolha.folCarreira CE on CE.idCarreira = X.idCarreiraExecutante
        join dbFolha.folFuncionario FE on FE.idFuncionario = CE.idFuncionario
        join dbFolha.vwCargoNivel CN on CN.idCargoNivel = CE.idCargoNivel
        join tbgFilial FF on FF.idFilial = CE.idUnidade
        where true ?)",
               Sql::name(membro.colunaValor), Sql::name(membro.colunaChave), Sql::name(membro.colunaPessoa),
               membro.comTipoOS ? Sql("X.nmTipoOS,") : Sql(""), origem, Sql(membro.servicosDoRelatorio),
               cmbPessoa->where("CE.idFuncionario"));
}
