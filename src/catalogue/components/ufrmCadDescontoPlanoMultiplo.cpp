/*
 * Adds one discount for a chosen service to many components. Choosing the service loads the
 * components that have no discount for it, and grava checks each one again under a lock before
 * InsereDesconto adds the discount and its history entry. The whole selection is saved or refused
 * together.
 */
#include "catalogue/components/ufrmCadDescontoPlanoMultiplo.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/listas.h"
#include "catalogue/components/ufrmHistoricoComponente.h"
#include "core/forms/marcados.h"

TfrmCadDescontoPlanoMultiplo::TfrmCadDescontoPlanoMultiplo() : TfrmSimples("Cadastro de Desconto Múltiplo")
{
    const Rows planos =
        db.query("select idServico, dsServico from cntServico where flAtivo and flUnico order by 2 nulls first, 1");
    cbbPlano->fill(planos, "-- ESCOLHA UM SERVIÇO")->onChosen([this] { MontaLista(); });
    setContents(Column{Row{cbbPlano, edtDesconto}, clbComponentes, okCancel([this] { grava(); }, "Gravar")});
    preferredSize = {560, 480};
}

void TfrmCadDescontoPlanoMultiplo::MontaLista()
{
    // Refers to the alias C of the component list, so it is evaluated for each component and hides
    // those already having a discount for this service.
    const Sql semDesconto(
        "not exists (select from funDescontoComponente D where D.idComponente = C.idComponente and D.idServico = ?)",
        cbbPlano->key());
    // With no service chosen the list is empty, not full.
    clbComponentes->fill(cbbPlano->key() > 0 ? ListasDeComponentes::ativos(semDesconto) : Rows());
}

void TfrmCadDescontoPlanoMultiplo::grava()
{
    // The keys and names are parallel lists: position i in both is the same component, which the
    // loop below depends on.
    const QList<int> chaves = clbComponentes->checkedKeys();
    const QStringList nomes = clbComponentes->checkedTexts();
    require(cbbPlano->key() > 0, "Escolha um Serviço", cbbPlano);
    require(!chaves.isEmpty(), "Escolha O(s) Componentes(s)", clbComponentes);
    require(edtDesconto->Valor() > 0, "Informe o Desconto", edtDesconto);
    edtDesconto->requireFits();

    // The list was read when the plan was chosen: each component's discounts are read again under its lock, and a
    // component that has one for the plan by then refuses them all, as a failure would.
    gravaTudo([&] {
        // Starts empty on each run of the callback and gathers every conflict, so that one message
        // can name them all.
        QStringList jaTinham;
        for (qsizetype i = 0; i < chaves.size(); ++i) {
            // The set is one component's services: its owner is the component row, its members are
            // the discounts it has now, and adding calls InsereDesconto. If it holds 3 and 5 and
            // the chosen service is 5, gravaMarcados returns a non-empty list and the name goes
            // into the message.
            const Conjunto planos{
                .dono = linhaGravada("funComponente", "idComponente", chaves[i]),
                .membros = Sql("select idServico from funDescontoComponente where idComponente = ? and idServico > 0",
                               chaves[i]),
                .poe = [&](int) { InsereDesconto(chaves[i], nomes[i]); }};
            if (!gravaMarcados(planos, {}, {cbbPlano->key()}).isEmpty())
                jaTinham << nomes[i].trimmed();
        }
        // Raised inside the callback, so the discounts added earlier in the loop are not kept
        // either.
        require(jaTinham.isEmpty(), "Já têm desconto para \"" + cbbPlano->currentText().trimmed() + "\":\r\r" +
                                        jaTinham.join("\r") + "\r\rNada foi gravado. Desmarque-os e grave de novo.");
    });
    showInformation("Desconto Incluido nos Componentes Selecionados");
    accept();
}

void TfrmCadDescontoPlanoMultiplo::InsereDesconto(int idComponente, const QString& nmComponente) const
{
    try {
        db.call(
            "SPIfunDescontoComponente2",
            {{"@idComponente", idComponente}, {"@idServico", cbbPlano->key()}, {"@pcrDesconto", edtDesconto->Valor()}});
        GravaHistoricoComponente(idComponente, "INCLUSÃO DESCONTO: " + cbbPlano->currentText() + " | Associado | " +
                                                   edtDesconto->text());
    } catch (const DatabaseError&) {
        // Names the component that failed, and by throwing still makes gravaTudo give up the whole
        // selection.
        throw Refusal("Ocorreu um erro ao Incluir o Desconto pro Componente: " + nmComponente);
    }
}
