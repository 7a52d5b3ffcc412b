/*
 * Edits the kind and value of one outside cost. The kinds are loaded when the form is shown and
 * again after the registry returns one; OK demands a kind and a value above zero, hands both to
 * aoSalvar and closes only once that has returned.
 */
#include "service_orders/costs/ufrmEditaCustoComTerceiros.h"

#include "registries/ufrmCadCustoComTerceiros.h"

namespace {
constexpr int direitoDoCadastroDeCustos = 113052350;
}

TfrmEditaCustoComTerceiros::TfrmEditaCustoComTerceiros(int idCusto, Decimal vlCusto)
    : TfrmSimples("Custo com Terceiros"), idCustoInicial(idCusto)
{
    edtVlCusto->setValor(vlCusto);
    QPushButton* cadastro =
        hinted("Cadastro de Custos com Terceiros", button("", "document-new", [this] { SpeedButton1Click(); }));
    cadastro->setObjectName("SpeedButton1");
    setContents(Column{Row{share(1, cmbCusto), cadastro}, edtVlCusto, okCancel([this] { btnOKClick(); })});
    preferredSize = {380, 0};
}

void TfrmEditaCustoComTerceiros::FormShow()
{
    MontaCustos(idCustoInicial);
}

void TfrmEditaCustoComTerceiros::MontaCustos(int selecionado)
{
    cmbCusto->fill(db.query("select idCusto, btrim(dsCusto) as dsCusto from funCustoComTerceiros order by 2, 1"),
                   "-- Selecione um custo --");
    // Zero, the constructor's default, means that no kind is preselected.
    if (selecionado > 0)
        cmbCusto->selectKey(selecionado);
}

void TfrmEditaCustoComTerceiros::SpeedButton1Click()
{
    require(Geral.Permitido(direitoDoCadastroDeCustos), "Sem permissão para abrir o cadastro de Custos com Terceiros.");
    if (const Record custo = Geral.CriaFormSP<TfrmCadCustoComTerceiros>())
        MontaCustos(custo.integer("idCusto"));
}

void TfrmEditaCustoComTerceiros::btnOKClick()
{
    require(cmbCusto->key() > 0, "Selecione o custo.", cmbCusto);
    require(edtVlCusto->Valor() > 0, "O valor do custo deve ser maior que zero.", edtVlCusto);
    // aoSalvar may be left empty: the dialog then just closes, and the choice can be read through
    // idCusto() and vlCusto().
    if (aoSalvar)
        aoSalvar(idCusto(), vlCusto());
    accept();
}
