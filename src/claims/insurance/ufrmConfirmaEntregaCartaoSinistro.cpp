/*
 * Shows the claims last updated by the current user whose card has been sent, and finishes each
 * one once its delivery is confirmed with a description. The start-up function fills the list
 * first and opens the window only if something waits.
 */
#include "claims/insurance/ufrmConfirmaEntregaCartaoSinistro.h"

#include "claims/insurance/sinistros.h"

TfrmConfirmaEntregaCartaoSinistro::TfrmConfirmaEntregaCartaoSinistro() : TfrmSimples({})
{
    // A notice at start-up closes on Enter, as the others do: confirming a delivery takes a click.
    QPushButton* btnFechar = closeButton();
    btnFechar->setDefault(true);
    setContents(Column{
        boldLabel("AS OS DE SINISTRO ABAIXO AGUARDAM A CONFIRMAÇÃO DA ENTREGA DO CARTÃO AO CLIENTE", Geral.CorSistema),
        LSV->keyedBy("idAnaliseSinistro"),
        Row{stretch(), button("Confirmar", "dialog-ok", [this] { btnConfirmaClick(); }), btnFechar},
    });
}

bool TfrmConfirmaEntregaCartaoSinistro::MontaLista()
{
    LSV->setRows(
        db.query(selecaoDeSinistros().add("and A.idUsuarioAtualiza = ? and A.idStatus = ? order by A.dtAtualizado",
                                          Geral.idUsuario, StatusSinistro::CartaoEnviado)));
    return LSV->count() > 0;
}

void TfrmConfirmaEntregaCartaoSinistro::btnConfirmaClick()
{
    require(bool(LSV->current()), "Selecione a OS para Confirmar a entrega do Cartão!", LSV);
    const auto descricao = Geral.InputComMascara("Confirmar Entrega", "descriação", {});
    // Without a description nothing is written.
    require(descricao.has_value(), "Informe uma breve descriação!");
    // The list may be out of date by now, so MudaStatusDoSinistro checks again that the claim
    // still has the status CartaoEnviado.
    MudaStatusDoSinistro(LSV->currentKey(), StatusSinistro::Finalizado, *descricao);
    guardedAfterCommit([this] { MontaLista(); }, "A entrega do cartão foi confirmada.", "atualizar a lista");
}

void VerificaOSSinstroConfirmacaoCartao()
{
    // The form lives through the whole if statement, so ShowModal shows the rows that MontaLista
    // has just read.
    if (TfrmConfirmaEntregaCartaoSinistro form; form.MontaLista())
        form.ShowModal();
}
