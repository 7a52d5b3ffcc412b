/*
 * Sets up the register of commission groups, whose vlRedutor the cost-aid reports later read
 * through redutorDoGrupo.
 */
#include "agreements/commissions/ufrmCadGrupoComissao.h"

TfrmCadGrupoComissao::TfrmCadGrupoComissao() : TfrmCad_SP("Cadastro Grupo de Comissão", "idGrupoComissao")
{
    setTable("funGrupoComissao");
    setRights(102040701, 102040702, 102040705);
    addSearch(contem("Nome", "nmGrupoComissao"));
    dbg->setColumns({{"nmGrupoComissao", "Nome", 250}, {"vlRedutor", "Redutor", 90, Format::money}});
    setFields(Row{share(2, edtNmGrupoComissao), share(1, edtVlRedutor)});
}

Sql TfrmCadGrupoComissao::MontaQry(bool PreencherCampos) const
{
    // PostgreSQL puts nulls last in ascending order, so "nulls first" is needed to bring groups
    // without a name or reducer to the top.
    return lista(Sql("select idGrupoComissao, nmGrupoComissao, vlRedutor from funGrupoComissao where true"),
                 PreencherCampos, "idGrupoComissao", "nmGrupoComissao nulls first, vlRedutor nulls first");
}
