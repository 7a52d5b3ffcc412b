/*
 * Builds the preview that breaks the attendants' commission down to the component lines of each
 * order. The constructor links the filters and hands MontaRelatorio to the preview; MontaRelatorio
 * runs the query of MontaQry and passes the chosen filter texts on as captions. The period selects
 * whole orders through their paid instalments, and the amounts then come from the component lines,
 * not from what was paid.
 */
#include "agreements/commissions/ufrmImpComissaoAtendenteDetalhado.h"

#include "agreements/commissions/bonus.h"

TfrmImpComissaoAtendenteDetalhado::TfrmImpComissaoAtendenteDetalhado()
    : TfrmRelatorio("Premiação por Atendente (detalhado)")
{
    // Both branch lists narrow by the same three columns, so a change to the links of one belongs
    // to the other as well.
    for (ComboFilter* filial : {cmbFilial, cmbFilialAtendente}) {
        filial->follows(CmbCoordenador, "idCoordenador");
        filial->follows(CmbEmpresa, "idEmpresa");
        filial->follows(CmbRegional, "idRegional");
    }
    cmbUsuario->follows(CmbCoordenador, "F.idCoordenador");
    cmbUsuario->follows(CmbEmpresa, "F.idEmpresa");
    cmbUsuario->follows(CmbRegional, "F.idRegional");
    cmbUsuario->follows(cmbFilial, "U.idFilial");
    setFilters(
        Column{periodo, Row{CmbCoordenador, CmbEmpresa, CmbRegional}, Row{cmbFilial, cmbFilialAtendente, cmbUsuario}});
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

Report TfrmImpComissaoAtendenteDetalhado::MontaRelatorio() const
{
    return CriaRelatorio("ComissaoAtendenteDetalhado.fr3")
        .data("Relatorio", consulta(MontaQry(), "ComissaoAtendenteDetalhado.sql"))
        .set("Coordenador", CmbCoordenador->currentText())
        .set("Empresa", CmbEmpresa->currentText())
        .set("Regional", CmbRegional->currentText())
        .set("Filial", cmbFilial->currentText())
        .set("Periodo", periodo->caption("De:  %1   até   %2"));
}

/// One row for each component line and attendant. The line's discount is for the whole line. Without the death
/// certificate nothing is commissioned.
Sql TfrmImpComissaoAtendenteDetalhado::MontaQry() const
{
    // The orders are picked with "in" and not with a join, so an order with two instalments paid
    // in the period still shows each line once for each attendant. A null flAnexoCertidao counts
    // as attached. With a commission of 100 shared 0.6 and 0.4, vlComissao gives 60 and 40, while
    // vlComissaoInformada gives 100 only on the row of the user named on the line and 0 on the
    // other, so adding it up does not count the line twice. A null commission gives 0 and reads
    // "NÃO".
    return Sql(R"(
        select U.idUsuario, U.nmUsuario, OS.idOS, OS.cdOS, OS.dtOS, CO.idComponenteOS, CO.vlComponente, CO.vlDesconto,
               CO.qtComponente * CO.vlComponente - CO.vlDesconto as vlTotal,
               case when coalesce(OS.flAnexoCertidao, true) and CO.idUsuarioComissiona = U.idUsuario
                    then coalesce(CO.vlComissao, 0) else 0 end as vlComissaoInformada,
               case when coalesce(OS.flAnexoCertidao, true) then coalesce(round(CO.vlComissao * PC.vlPercentual, 2), 0)
                    else 0 end as vlComissao,
               OS.vlCredito, S.dsServico,
               case when coalesce(OS.flAnexoCertidao, true) and CO.vlComissao <> 0 then 'SIM' else 'NÃO' end
                   as comissionar
        from vwUsuario U
        join vwFunPercentualComissao PC on PC.idUsuario = U.idUsuario
        join funOS OS on OS.idOS = PC.idOS
        join tbgFilial FL on FL.idFilial = OS.idFilialCadastro
        join funComponenteOs CO on CO.idOS = OS.idOS
        join funComponente C on C.idComponente = CO.idComponente
        join cntServico S on S.idServico = C.idServico
        where OS.idOS in (select FO.idOS
                          from cntFatura F
                          join funFaturaOS FO on FO.idFatura = F.idFatura
                          where not F.flExcluida ?)
          ? ? ? ? ? ?
        order by U.nmUsuario, U.idUsuario, OS.cdOS, OS.dtOS, CO.idComponenteOS)",
               parcelasPagas("F", periodo->where("F.dtPago")), CmbCoordenador->where("FL.idCoordenador"),
               CmbEmpresa->where("FL.idEmpresa"), CmbRegional->where("FL.idRegional"),
               cmbFilial->where("OS.idFilialCadastro"), cmbFilialAtendente->where("U.idFilial"),
               cmbUsuario->where("OS.idUsuarioCadastro"));
}
