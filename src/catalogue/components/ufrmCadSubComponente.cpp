/*
 * Adds one part to the component given to the constructor, with its quantity, an optional group
 * and an optional automatic quantity. valida applies the rules that tie these fields together,
 * then grava locks the component, inserts the part and writes the history entry as one unit.
 */
#include "catalogue/components/ufrmCadSubComponente.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/listas.h"
#include "catalogue/components/ufrmHistoricoComponente.h"

TfrmCadSubComponente::TfrmCadSubComponente(int idComponente)
    : TfrmSimples("Inclusão de SubComponentes"), idComponente(idComponente)
{
    // Leaves the component itself out, so it cannot be chosen as its own part.
    cmbSubComponente->fill(ListasDeComponentes::ativos(Sql("C.idComponente <> ?", idComponente)),
                           "--ESCOLHA UM COMPONENTE");
    cmbGrupo->fill(
        db.query("select idGrupoComponente, nmGrupoComponente from funGrupoComponente order by 2 nulls first, 1"),
        "--INDEFINIDO");
    edtQtdAutomatico->setEnabled(false);
    // Any click resets the quantity to 0, so a number typed before unticking is neither kept nor
    // sent.
    chkAutomatico->onClicked([this] {
        edtQtdAutomatico->setValor(0);
        edtQtdAutomatico->setEnabled(chkAutomatico->isChecked());
    });
    setContents(Column{
        Row{cmbSubComponente, edtQtSubComponente},
        Row{cmbGrupo, chbObrigatorio},
        Group{{}, Row{chkAutomatico, stretch(), edtQtdAutomatico}},
        okCancel([this] { grava(); }, "Gravar"),
    });
    preferredSize = {520, 0};
    cmbSubComponente->setFocus();
}

void TfrmCadSubComponente::valida() const
{
    require(cmbSubComponente->key() > 0, "O SubComponente é Obrigatório", cmbSubComponente);
    require(edtQtSubComponente->Valor() > 0, "A Qtd. é Obrigatória e Não Pode ser Menor ou Igual a Zero;",
            edtQtSubComponente);
    // Key 0 is the "--INDEFINIDO" choice. With any real group the part must also be marked
    // mandatory.
    require(cmbGrupo->key() == 0 || chbObrigatorio->isChecked(),
            "Se o subcomponente faz parte de um grupo ele deve ser obrigatório.", chbObrigatorio);
    if (!chkAutomatico->isChecked())
        return;
    require(edtQtdAutomatico->Valor() > 0,
            "Se o subcomponente for Marcado como Automático, a Qtd Automática deve ser Informada.\r"
            "A Qtd. Não Pode ser Menor ou Igual a Zero",
            edtQtdAutomatico);
    // The automatic quantity is a share of the allowed one: with 3 allowed, 2 or 3 pass and 4 is
    // refused.
    require(edtQtdAutomatico->Valor() <= edtQtSubComponente->Valor(),
            "A Qtd Automática está Maior que a Qtd do Sub Componente Permitida!", edtQtdAutomatico);
}

void TfrmCadSubComponente::grava()
{
    valida();
    const auto inclui = [this] {
        // Under the component's lock, as its parts are added from every window.
        travaLinha(linhaGravada("funComponente", "idComponente", idComponente), "for no key update");
        // The parent key and the automatic quantity are set by hand, as neither comes from a field
        // with a column name.
        db.call("SPIfunSubComponente2", parametersOf(this)
                                            .set("@idComponente", idComponente)
                                            .set("@nnQtdAutomatico", TGeral::RetornaNulo(edtQtdAutomatico->Valor())));
        // The entry belongs to the parent component, not to the part, and is saved only together
        // with it.
        GravaHistoricoComponente(idComponente, "INCLUSÃO SUB-COMPONENTE: " + cmbSubComponente->currentText());
    };
    gravaTudo(inclui, "Erro Ao Salvar Sub Componente", Refusal::information);
    showInformation("Sub Componente Salvo com Sucesso");
    accept();
}
