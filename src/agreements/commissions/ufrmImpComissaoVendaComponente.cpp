/*
 * Builds the preview of the bonus on component sales, spread over the sale's instalments. The
 * constructor links the filters and hands MontaRelatorio to the preview, which runs the query of
 * MontaQry. That query works in two layers: the inner one prices each commissioned line for each
 * user and invoice, and the outer one takes the instalment's part and adds the lines up.
 */
#include "agreements/commissions/ufrmImpComissaoVendaComponente.h"

#include "agreements/commissions/bonus.h"

TfrmImpComissaoVendaComponente::TfrmImpComissaoVendaComponente() : TfrmRelatorio("Premiação Venda Comp.")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    cmbFilial->follows(CmbCoordenador, "idCoordenador");
    cmbFilial->follows(CmbEmpresa, "idEmpresa");
    cmbFilial->follows(CmbRegional, "idRegional");
    // Both user lists take the same links, although MontaQry applies them to different columns:
    // cmbUsuario to the sale's user and cbbUsuarioPremia to the user commissioned on the line.
    for (ComboFilter* usuarios : {cmbUsuario, cbbUsuarioPremia}) {
        usuarios->follows(CmbCoordenador, "F.idCoordenador");
        usuarios->follows(CmbEmpresa, "F.idEmpresa");
        usuarios->follows(CmbRegional, "F.idRegional");
        usuarios->follows(cmbFilial, "U.idFilial");
        usuarios->follows(cmbFilialAtendente, "U.idFilial");
    }
    setFilters(Column{heading("Premiação de Venda de Componentes"), periodo,
                      Row{CmbCoordenador, CmbEmpresa, CmbRegional}, Row{cmbFilial, cmbFilialAtendente},
                      Row{cmbUsuario, cbbUsuarioPremia}});
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

Report TfrmImpComissaoVendaComponente::MontaRelatorio() const
{
    return CriaRelatorio("ComissaoVendaComponentes.fr3")
        .data("Relatorio", consulta(MontaQry(), "ComissaoVendaComponente.sql"))
        .set("Coordenador", CmbCoordenador->currentText())
        .set("Empresa", CmbEmpresa->currentText())
        .set("Regional", CmbRegional->currentText())
        .set("Filial", cmbFilial->currentText())
        .set("FilialAtendente", cmbFilialAtendente->currentText())
        .set("Periodo", periodo->caption());
}

/// Each line's commission, times its factor and the user's share, takes the instalment's part of the live invoices of
/// the sale, rounded to the cent before the lines are added. A sale whose live invoices total nothing earns nothing,
/// and neither does one whose order lacks the death certificate.
Sql TfrmImpComissaoVendaComponente::MontaQry() const
{
    // One row for each user, live invoice and commissioned line. The factor is the parameter
    // chosen by component and form: 573 or 574 for a ceremonial one, 571 or 572 for the others,
    // the odd number being the cash form. A missing commission or factor gives 0. T leaves out
    // deleted invoices just as the join on F does; both must keep the same rule, or the
    // instalments' parts would no longer make up the whole. A cash payment 10 days after the sale
    // still reads as correct and one after 11 days as an error, but this text does not change the
    // amount.
    const Sql linhas(R"(
        select U.idUsuario, U.nmUsuario, V.idVenda, V.cdVenda, V.dtVenda, F.idFatura, F.cdReferencia, F.dtPago, F.vlPago,
               CV.vlComissao as vlCom, OS.flAnexoCertidao, PG.nmFormaPagamento, CA.Cargo, CA.nmFilial, T.vlTotal,
               coalesce(CV.vlComissao * (select vlReal from cntParametro
                                         where idParametro = case when coalesce(C.flCerimonial, false)
                                                                  then case when PG.flAvista then 573 else 574 end
                                                                  else case when PG.flAvista then 571 else 572 end end),
                        0) * PC.vlPercentual as vlComissaoAnt,
               case when PG.flAvista and F.dtPago::date - V.dtVenda::date > 10 then 'ERRO NA FORMA DE PAGAMENTO'
                    else 'FORMA DE PAGAMENTO OK' end as dsFormaPagamento
        from vwUsuario U
        left join dbFolha.vwCarreiraAtiva CA on CA.idUsuario = U.idUsuario
        join vwFunPercentualComissaoVenda PC on PC.idUsuario = U.idUsuario
        join funVenda V on V.idVenda = PC.idVenda
        join funFaturaVenda FV on FV.idVenda = V.idVenda
        join tbgFormaPagamento PG on PG.idFormaPagamento = FV.idFormaPagamento
        join cntFatura F on F.idFatura = FV.idFatura and not F.flExcluida
        left join funOS OS on OS.idOS = V.idOS
        join funComponenteVenda CV on CV.idVenda = V.idVenda and CV.idUsuarioComissiona is not null
        join vwComponente C on C.idComponente = CV.idComponente
        join tbgFilial FL on FL.idFilial = CV.idFilialVenda
        cross join lateral (select sum(FA.vlFatura) as vlTotal
                            from cntFatura FA
                            join funFaturaVenda FV2 on FV2.idFatura = FA.idFatura
                            where FV2.idVenda = V.idVenda and not FA.flExcluida) T
        where true ? ? ? ? ? ? ? ?)",
                     periodo->where("F.dtPago"), CmbCoordenador->where("FL.idCoordenador"),
                     CmbEmpresa->where("FL.idEmpresa"), CmbRegional->where("FL.idRegional"),
                     cmbFilial->where("V.idFilialVende"), cmbFilialAtendente->where("U.idFilial"),
                     cmbUsuario->where("V.idUsuarioVende"), cbbUsuarioPremia->where("CV.idUsuarioComissiona"));
    // An instalment of 300 in a sale of 900 takes a third: two lines of 10.00 give 3.33 each and
    // 6.66 together, where rounding after the sum would give 6.67. The test on vlTotal also keeps
    // the division away from zero. A sale without an order has a null flAnexoCertidao and still
    // earns. Grouping by the keys beside the names keeps namesakes and equal sale numbers apart.
    return Sql(R"(
        select nmUsuario, cdVenda, cdReferencia, dtPago, vlPago, nmFormaPagamento, dsFormaPagamento, Cargo, nmFilial,
               sum(vlCom) as vlCom,
               case when not coalesce(flAnexoCertidao, true) then 0
                    else sum(case when vlTotal > 0 then round(vlPago * vlComissaoAnt / vlTotal, 2) else 0 end) end
                   as vlComissao
        from (?) TB
        group by idUsuario, nmUsuario, idVenda, cdVenda, idFatura, cdReferencia, dtPago, vlPago, nmFormaPagamento,
                 dsFormaPagamento, flAnexoCertidao, Cargo, nmFilial
        order by nmUsuario, idUsuario, dtPago, cdVenda, cdReferencia)",
               linhas);
}
