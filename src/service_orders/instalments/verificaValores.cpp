/*
 * Looks for open orders of the user's branch whose billed value is below their net total, and
 * shows them in a modal list. It only reads, and returns without a window when there are none.
 */
#include "service_orders/instalments/verificaValores.h"

#include "core/forms/ufrmSimples.h"
#include "service_orders/chaves.h"

namespace {

/// Nobody pays for a donation, and an agreement may have settled the debt for less.
Rows ordensLancadasAMenor(int idFilial)
{
    // A null credit or discount counts as 0, since it would otherwise make the total null and drop
    // the order. With vlOS 1000, credit 100 and discount 50 the total is 850.00: 600 billed lists
    // the order with 250 lacking, 850 billed leaves it out. The branch may be either the
    // registering or the destination one.
    return db.query(R"(
        select OS.cdOS, OS.dtOS, P.nmPessoa as nmSolicitante, T.vlTotal, V.vlLancado,
               T.vlTotal - V.vlLancado as vlFalta
        from funOS OS
        join vwOS_Valores V on V.idOS = OS.idOS
        join tbgPessoa P on P.idPessoa = OS.idPessoaSolicitante
        cross join lateral (select round(V.vlOS - coalesce(V.vlCredito, 0) - coalesce(V.vlCreditoTaxaDoExequor, 0)
                                         - coalesce(V.vlDesconto, 0), 2) as vlTotal) T
        where ? in (OS.idFilialCadastro, OS.idFilialDestino) and OS.idStatusOS = ? and OS.idTipoOS <> ?
          and V.vlLancado < T.vlTotal
          and not exists (select from funAcordoOS where idOS = OS.idOS)
        order by OS.dtOS, OS.idOS)",
                    idFilial, StatusOS::Aberta, TipoOS::Doacao);
}

} // namespace

void VerificaOSValores()
{
    const Rows ordens = ordensLancadasAMenor(Geral.idFilialUsuario);
    if (ordens.isEmpty())
        return;

    Grid* lista = grid({{"cdOS", "Nº da OS", 70},
                        {"dtOS", "Data da OS", 85, Format::date},
                        {"nmSolicitante", "Solicitante", 240},
                        {"vlTotal", "Total", 85, Format::money},
                        {"vlLancado", "Lançado", 85, Format::money},
                        {"vlFalta", "Falta Lançar", 85, Format::money}});
    lista->setRows(ordens);
    TfrmSimples aviso("OS com Valores a Lançar");
    aviso.setContents(Column{label("As parcelas destas OS abertas da filial não cobrem o seu valor total:"), lista,
                             Row{stretch(), aviso.closeButton()}});
    aviso.ShowModal();
}
