/*
 * Dialog for ticking active services other than those that the caller excludes, in which both the
 * first showing and each change of group rebuild the grid through `MontaServicos`.
 */
#include "catalogue/coverages/ufrmSelecionaServico.h"

#include "catalogue/services/listas.h"

TfrmSelecionaServico::TfrmSelecionaServico(QList<int> idServicosDesconsiderar)
    : TfrmSimples("Seleciona serviços"), idServicosDesconsiderar(std::move(idServicosDesconsiderar))
{
    cmbGrupo->onChosen([this] { MontaServicos(); });
    chbMarcarTodos->onClicked([this] { lsvServicos->checkAll(chbMarcarTodos->isChecked()); });
    setContents(
        Column{cmbGrupo, lsvServicos->checkable()->lines(14), Row{chbMarcarTodos, okCancel([this] { btnOKClick(); })}});
}

void TfrmSelecionaServico::FormShow()
{
    cmbGrupo->fill(gruposDeServico(), "-- TODOS OS GRUPOS --");
    MontaServicos();
}

void TfrmSelecionaServico::MontaServicos()
{
    // In SQL, `<> all` over an empty array is true, so an empty exclusion list leaves out no
    // service.
    Sql query("select idServico, dsServico, vlServico from cntServico where flAtivo and idServico <> all(?)",
              idServicosDesconsiderar);
    query.addIf(cmbGrupo->key() > 0, "and idGrupoServico = ?", cmbGrupo->key());
    lsvServicos->setRows(db.query(query.add("order by dsServico nulls first, idServico")));
    // The tick referred to the previous rows, not to those just loaded.
    chbMarcarTodos->setChecked(false);
}

void TfrmSelecionaServico::btnOKClick()
{
    require(!Escolhidos().empty(), "Selecione pelo menos um serviço na lista.");
    accept();
}
