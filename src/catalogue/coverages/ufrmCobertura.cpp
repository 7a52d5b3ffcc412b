/*
 * Read-only view that follows an order to its contract's plans and stacks their coverages in
 * `Lista`, one framed item each, when the form is shown.
 */
#include "catalogue/coverages/ufrmCobertura.h"

TfrmCobertura_Item::TfrmCobertura_Item(const Record& cobertura)
    : lblNmCobertura(heading(cobertura.text("nmCobertura"))), lblDsObservacao(note(cobertura.text("dsCobertura")))
{
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    // Qt paints the background role set above only when automatic filling is on.
    setAutoFillBackground(true);
    lblNmCobertura->setWordWrap(true);
    Column{lblNmCobertura, lblDsObservacao}.fill(this, 8);
}

TfrmCobertura::TfrmCobertura(int idOS) : TfrmSimples("Coberturas do Serviço"), idOS(idOS)
{
    Lista->setSpacing(16);
    setContents(Column{scrolling(panel(Lista)), Row{stretch(), closeButton()}});
    preferredSize = {620, 480};
}

void TfrmCobertura::FormShow()
{
    // Two plans of one contract may give the same coverage; `distinct` keeps it from appearing
    // twice.
    const Rows coberturas = db.query(R"(
        select distinct C.idCobertura, C.nmCobertura, C.dsCobertura
        from funOS O
        join cntServicoContrato SC on SC.idContrato = O.idContrato
        join cntServico S on S.idServico = SC.idServico and S.flUnico and S.flAdministrativo
        join funServicoCobertura V on V.idServico = S.idServico
        join funCoberturaPlano C on C.idCobertura = V.idCobertura
        where O.idOS = ?
        order by C.nmCobertura nulls first, C.idCobertura)",
                                     idOS);
    for (const Record& cobertura : coberturas)
        Lista->addWidget(new TfrmCobertura_Item(cobertura));
    // Takes up the spare height, so that a few items stay together at the top.
    Lista->addStretch();
}
