/*
 * Builds the preview of the attendants' bonus from the filters on the form. The constructor links
 * the filters, so that a choice in one narrows the lists that follow it, and hands MontaRelatorio
 * to the preview. FormShow resets the reducer box, MontaRelatorio settles which reducer applies,
 * and MontaQry joins that value and the filter conditions into one query. The query and the
 * printed captions take the reducer from the same decision, so they agree.
 */
#include "agreements/commissions/ufrmImpComissaoAtendente.h"

#include "agreements/commissions/bonus.h"

namespace {

constexpr int direitoZerarRedutor = 113052251;

// Lists the users without a deactivation date, by login and, for equal logins, by key. The alias U
// must stay, since the conditions that the constructor gives to cmbUsuario name it.
FilterList atendentes()
{
    return {Sql("select U.idUsuario, U.Usuario from vwUsuario U where U.dtInativo is null"), Sql("U.nmLogin, 1")};
}

} // namespace

TfrmImpComissaoAtendente::TfrmImpComissaoAtendente()
    : TfrmRelatorio("Premiação por Atendente "),
      cmbUsuario(comboFilter("Usuário:", "-- TODOS OS USUÁRIOS", atendentes()))
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    cmbFilial->follows(CmbCoordenador, "idCoordenador");
    cmbFilial->follows(CmbEmpresa, "idEmpresa");
    cmbFilial->follows(CmbRegional, "idRegional");
    cmbUsuario->follows(CmbCoordenador, "U.idCoordenador");
    cmbUsuario->follows(CmbEmpresa, "U.idEmpresa");
    cmbUsuario->follows(CmbRegional, "U.idRegional");
    cmbUsuario->follows(cmbFilial, "U.idFilial");
    setFilters(Column{heading("Premiação por Atendente"), Row{periodo, stretch(), chkRedutor},
                      Row{CmbCoordenador, CmbEmpresa, CmbRegional}, Row{cmbFilial, cmbFilialAtendente, cmbUsuario}});
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpComissaoAtendente::FormShow()
{
    TfrmRelatorio::FormShow();
    // The box is cleared at each showing, so a reducer zeroed earlier does not carry over, and it
    // is open only to holders of the right.
    chkRedutor->setChecked(false);
    chkRedutor->setEnabled(Geral.Permitido(direitoZerarRedutor));
}

Report TfrmImpComissaoAtendente::MontaRelatorio() const
{
    const Decimal grupo = redutorDoGrupo(GrupoComissao::Atendentes);
    // The right is asked for again here, so a ticked box alone does not lift the reducer. With a
    // group reducer of 150.00, the tick and the right together give the query a default Decimal
    // and the caption "Sem Redutor"; otherwise both get 150.00.
    const bool zerado = chkRedutor->isChecked() && Geral.Permitido(direitoZerarRedutor);
    const Decimal redutor = zerado ? Decimal() : grupo;
    return CriaRelatorio("ComissaoAtendente.fr3")
        .data("Relatorio", consulta(MontaQry(redutor), "ComissaoAtendente.sql"))
        .set("Coordenador", CmbCoordenador->currentText())
        .set("Empresa", CmbEmpresa->currentText())
        .set("Regional", CmbRegional->currentText())
        .set("Filial", cmbFilial->currentText())
        .set("FilialAtendente", cmbFilialAtendente->currentText())
        .set("Periodo", periodo->caption("Período: De  %1 até %2"))
        .set("Redutor", formatNumber(redutor, 2))
        .set("nmRedutor", zerado ? "Sem Redutor" : formatNumber(grupo, 2));
}

/// vlComissao is the instalment's bonus for the attendant, to the cent; vlTotalUsuario, vlRedutor and vlLiquido are
/// the attendant's total, the reducer and the total less the reducer, never below zero.
Sql TfrmImpComissaoAtendente::MontaQry(Decimal redutor) const
{
    // T is an aggregate without grouping, so an order without components still gives one row,
    // whose null sums become 1. Lines of 2 x 100 less 10 and 1 x 50 less 0 make a component total
    // of 240; if no line has a commission, the commission total falls back to that 240. The left
    // join keeps attendants who have no active career.
    const Sql bonus = Sql(R"(
        select U.idUsuario, U.nmUsuario, OS.idOS, OS.cdOS, OS.dtOS, F.cdReferencia, F.dtPago, F.vlPago,
               PG.idFormaPagamento, PG.nmFormaPagamento, PG.flAvista, B.vlComissao, B.dsFormaPagamento,
               coalesce(T.vlTotalComponenteOS, 1) as vlTotalComponenteOS,
               coalesce(T.vlTotalComissaoOS, T.vlTotalComponenteOS, 1) as vlTotalComissaoOS,
               OS.vlCredito, OS.vlDesconto, OS.vlCreditoTaxaDoExequor, CA.Cargo, CA.nmFilial
        from vwUsuario U
        left join dbFolha.vwCarreiraAtiva CA on CA.idUsuario = U.idUsuario
        join vwFunPercentualComissao PC on PC.idUsuario = U.idUsuario
        join funOS OS on OS.idOS = PC.idOS
        join funFaturaOS FOS on FOS.idOS = OS.idOS
        join cntFatura F on F.idFatura = FOS.idFatura
        join tbgFormaPagamento PG on PG.idFormaPagamento = FOS.idFormaPagamento
        join tbgFilial FL on FL.idFilial = OS.idFilialCadastro
        cross join lateral (select sum(qtComponente * vlComponente - vlDesconto) as vlTotalComponenteOS,
                                   sum(vlComissao) as vlTotalComissaoOS
                            from funComponenteOs where idOS = OS.idOS) T
        cross join lateral (?) B
        where not F.flExcluida ? ? ? ? ? ? ? ?)",
                          bonusDoAtendente(), parcelasPagas("F", periodo->where("F.dtPago")),
                          CmbCoordenador->where("FL.idCoordenador"), CmbEmpresa->where("FL.idEmpresa"),
                          CmbRegional->where("FL.idRegional"), cmbFilial->where("OS.idFilialCadastro"),
                          cmbFilialAtendente->where("U.idFilial"), cmbUsuario->where("PC.idUsuario"), Sql(""));
    // Namesakes are two people: each gets one group, one total and one net.
    return comRedutor(bonus, "vlComissao", "idUsuario", redutor)
        .add("order by nmUsuario, idUsuario, dtPago, cdOS, cdReferencia");
}
