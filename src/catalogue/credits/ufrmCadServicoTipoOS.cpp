/*
 * Registry of credits, each row joining a plan, an order type and the credits of three periods.
 * Both combos are refilled whenever a record is loaded or a chooser button is used:
 * `MontaServicos` and `MontaTiposOS` reload the options and then select the key they are given. A
 * key that is not among the options leaves its combo empty, and `ValidaCampos` then refuses the
 * save until a choice is made.
 */
#include "catalogue/credits/ufrmCadServicoTipoOS.h"

#include "catalogue/credits/creditos.h"
#include "catalogue/services/ufrmCadServico.h"
#include "registries/ufrmCadTipoOS.h"

namespace {

/// Were the first item to stand in for a plan that is no longer offered, a save would hand it the credit.
void selecionaOuEsvazia(KeyedCombo* combo, int key)
{
    // `findData` gives -1 for a key that is not in the list, and index -1 leaves the combo without
    // a selection.
    combo->setCurrentIndex(combo->findData(key));
}

} // namespace

TfrmCadServicoTipoOS::TfrmCadServicoTipoOS() : TfrmCad_SP("Cadastro de Serviços do Tipo de OS", "idServicoTipoOS")
{
    setTable("funServicoTipoOS", "2");
    setRights(102040801, 102040802, 102040805);
    addSearch(contem("Tipo de OS", "T.nmTipoOS"));
    addSearch(contem("Serviço", "S.dsServico"));
    // `nomeEPreco` reads `dsServico` and `vlServico` from each row, so `MontaQry` must keep
    // selecting both.
    dbg->setColumns({{.title = "Serviço", .width = 350, .compute = nomeEPreco},
                     {"nmTipoOS", "Tipo", 250},
                     {"vlCredito", "Crédito", 90, Format::money}});
    setFields(Column{
        withButton(cmbServico, "Cadastro de serviços", [this] { escolheServico(); }),
        withButton(cmbTipoOS, "Cadastro de tipos de OS", [this] { escolheTipoOS(); }),
        Row{money("Crédito Antigo", "vlCreditoAntigo"), money("Crédito Atual", "vlCredito"),
            money("Crédito Novo", "vlNovoCredito")},
        Group{"O que é o crédito",
              note("É o valor a que o cliente tem direito conforme o tipo de plano que paga e a situação de carência "
                   "do contrato no momento em que a OS é registrada. É fixo, e independe dos serviços contratados."),
              note("Exemplo: um cliente cujo plano dá um crédito de R$ 925,00 fora da carência tem direito a R$ 740,00 "
                   "se o tipo da OS for \"Associado 80%\", e a R$ 555,00 se for \"Associado 60%\".")},
    });
}

Sql TfrmCadServicoTipoOS::MontaQry(bool PreencherCampos) const
{
    // `C.*` brings the three credit columns of the money fields, and the two keys that `SetFields`
    // reads.
    return lista(Sql(R"(select C.*, S.dsServico, S.vlServico, T.nmTipoOS
                        from funServicoTipoOS C
                        join funTipoOS T on T.idTipoOS = C.idTipoOS
                        join cntServico S on S.idServico = C.idServico
                        where true)"),
                 PreencherCampos, "C.idServicoTipoOS", "S.dsServico nulls first, T.nmTipoOS");
}

void TfrmCadServicoTipoOS::RetornaDados()
{
    // Zero stands for no choice, since `ValidaCampos` accepts only keys above it.
    MontaServicos(0);
    MontaTiposOS(0);
}

void TfrmCadServicoTipoOS::MontaServicos(int idServico)
{
    Rows itens(QStringList{"idServico", "Serviço"});
    // A credit whose plan is no longer active finds no match here, so its record opens with the
    // plan combo empty.
    for (const Record& servico : db.query(R"(select idServico, dsServico, vlServico from cntServico
                                             where flAtivo and flAdministrativo
                                             order by dsServico nulls first, vlServico nulls first, idServico)"))
        itens.append({servico["idServico"], nomeEPreco(servico)});
    selecionaOuEsvazia(cmbServico->fill(itens), idServico);
}

void TfrmCadServicoTipoOS::MontaTiposOS(int idTipoOS)
{
    selecionaOuEsvazia(cmbTipoOS->fill(db.query("select idTipoOS, nmTipoOS from funTipoOS order by idTipoOS")),
                       idTipoOS);
}

void TfrmCadServicoTipoOS::SetFields()
{
    // The base class goes first, so that the refills below have the last word on what the combos
    // select.
    TfrmCad_SP::SetFields();
    MontaServicos(QRY().integer("idServico"));
    MontaTiposOS(QRY().integer("idTipoOS"));
}

void TfrmCadServicoTipoOS::ValidaCampos()
{
    require(cmbServico->key() > 0, "Selecione um serviço ativo e administrativo.", cmbServico);
    require(cmbTipoOS->key() > 0, "Selecione o tipo de OS.", cmbTipoOS);
}

void TfrmCadServicoTipoOS::escolheServico()
{
    const Record servico = Geral.CriaFormSP<TfrmCadServico>();
    // Without a chosen record the list is still reloaded, as the registry may have changed it, and
    // the current key is passed on. That key is read before the refill, which would otherwise lose
    // it.
    MontaServicos(servico ? servico.integer("idServico") : cmbServico->key());
}

void TfrmCadServicoTipoOS::escolheTipoOS()
{
    const Record tipo = Geral.CriaFormSP<TfrmCadTipoOS>();
    MontaTiposOS(tipo ? tipo.integer("idTipoOS") : cmbTipoOS->key());
    // The plans are refreshed as well, keeping the current one if it is still offered.
    MontaServicos(cmbServico->key());
}
