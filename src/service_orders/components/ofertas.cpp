/*
 * Reads the catalogue with the discounts that may apply to an order or a sale, and checks a choice
 * against it. LeOfertas joins small SQL fragments into one query, and ofertaDe turns a row of it
 * into the form that the discount rules judge. ConfirmaEscolha runs both again at the time of
 * writing, so a choice made on older data is judged by what is stored now. What passes is turned
 * into insert parameters by parametros(), and a second component gets its value and discount from
 * valorDoSegundoComponente.
 */
#include "service_orders/components/ofertas.h"

namespace {

// A user in this group gets Permissao in the query, which ofertaDe passes on as semLimite.
constexpr int grupoSemLimiteDeDesconto = 139;
constexpr int percentualDoCerimonialEspecial = 20;

Sql linhasExistentes(const EscolhaDeComponente& escolha)
{
    // The order wins when both keys are given. With neither, as in a change of discount, the sale
    // branch runs with idVenda 0, so that the line being changed is not counted against itself.
    return escolha.idOS > 0 ? Sql("select idComponente from funComponenteOs where idOS = ?", escolha.idOS)
                            : Sql("select idComponente from funComponenteVenda where idVenda = ?", escolha.idVenda);
}

Sql idComponentePacote(int idOS)
{
    // Used as a scalar in LeOfertas, so it must give one row at most. Of several packages in the
    // order, the one added first sets the discount.
    return Sql(R"(
        select O.idComponente
        from funComponenteOs O
        join funComponente P on P.idComponente = O.idComponente and P.flPacote
        where O.idOS = ?
        order by O.idComponenteOS limit 1)",
               idOS);
}

/// Whoever has bought the special tribute gets one memorial ceremonial for less, within a year of the death.
Sql descontoDoCerimonialEspecial(const EscolhaDeComponente& escolha)
{
    // For an order that another firm carries out, the partner's discount takes the place of the
    // special one. DP is an alias of the query in LeOfertas, so this text works only inside it, as
    // does `linhas` below.
    if (escolha.idOS > 0 && escolha.flTerceirizada)
        return Sql("DP.prDesconto");
    // Gives the percentage only while the order has the tribute and none of the memorial
    // ceremonials, and null otherwise. The last day is the eve of the anniversary: for a death on
    // 10 March 2023 the discount holds through 9 March 2024. A sale has no order, so it finds no
    // row and gets null.
    return Sql(R"((
        select ?::numeric
        from funOS OS
        join tbgPessoaFisica PF on PF.idPessoa = OS.idPessoaFalecida
        where OS.idOS = ?
          and exists (select from linhas where idComponente = ?)
          and not exists (select from linhas where idComponente = any(?))
          and (PF.dtFalecimento + interval '1 year')::date - 1 >= getdate()::date))",
               percentualDoCerimonialEspecial, escolha.idOS, Componentes::HomenagemEspecial,
               Componentes::cerimoniaisDeMemoria);
}

Sql condicaoDe(const EscolhaDeComponente& escolha)
{
    // A change of discount must find its component even if it was deactivated after the line was
    // added, so the filters for new choices are passed over.
    if (escolha.flAlteracao)
        return Sql("C.idComponente = ?", escolha.idComponente);
    return Sql("(C.idServico is not null or C.flItemOS) and not C.flDesativado and not C.ComponenteDesativado")
        .addIf(escolha.flSegundoComponente, "and SC.idSegundoComponente is not null");
}

} // namespace

Rows LeOfertas(const EscolhaDeComponente& escolha, int idEmpresaParceira)
{
    // The values after the text fill the marks strictly by position, so a new mark needs its value
    // at the same place in the list. Of the discounts by service and by group the highest counts:
    // groups with 5 and 10 give 10. The one by package is a plain scalar subquery and fails if a
    // package has two rows for the same component. Outside the choice of a second component, SC is
    // joined on 0, which leaves its discount null.
    const Sql query(R"(
        with linhas as (?), grupos as (select idGrupo from segUsuarioGrupo where idPessoa = ?)
        select C.idComponente, rtrim(C.nmComponente) || ' - ' || money_text(C.vlComponente) as nmComponente,
               C.nmComponente as NomeComponente, C.vlComponente, C.vlAntigo, C.idServico,
               C.flNotificaNAFE, C.flDescontoLiberado, C.flPlano, C.flDescontoValor, C.flValorLivre,
               C.flNaoComissionar, C.flPacote, C.flPossuiSegundoComponente, C.flAtualizaValorComponente,
               C.flComponenteUnico, C.flCustoComissao, C.flLimitaTranslado, C.nnQtdDe, C.nnQtdAte,
               exists (select from grupos where idGrupo = ?) as Permissao,
               (select count(*) from linhas where idComponente = C.idComponente) as QtdComponenteUnico,
               (select count(*) from linhas where idComponente = any(?)) as QtdComponenteCorpoPresente,
               ? as prDescontoCerimonialEspecial,
               DP.prDesconto as prDescontoEmpresaParceira,
               SC.prDesconto as prDescontoSegundoComponente,
               (select max(pcrDesconto) from funDescontoComponente
                where idComponente = C.idComponente and idServico = any(?)) as prDescontoServico,
               (select pcrDesconto from funDescontoComponente
                where idComponenteSala = C.idComponente and idComponente = (?)) as prDescontoPacote,
               (select max(prDesconto) from funDescontoGrupo join grupos using (idGrupo)
                where idComponente = C.idComponente) as prDescontoGrupo
        from vwComponente C
        left join funSegundoComponente SC on SC.idSegundoComponente = C.idComponente and SC.idComponente = ?
        left join funComponenteDescontoParceiro DP on DP.idComponente = C.idComponente and DP.idEmpresaParceiro = ?
        where ?
        order by C.nmComponente, C.idComponente)",
                    linhasExistentes(escolha), Geral.idUsuario, grupoSemLimiteDeDesconto, Componentes::deCorpoPresente,
                    descontoDoCerimonialEspecial(escolha), escolha.idServicos, idComponentePacote(escolha.idOS),
                    escolha.flSegundoComponente ? escolha.idComponente : 0, idEmpresaParceira, condicaoDe(escolha));
    return db.query(Geral.SalvaTextoSQL(query, "EscolherComponente_MontaComponente.sql"));
}

OfertaDeComponente ofertaDe(const Record& row, const EscolhaDeComponente& escolha)
{
    // What belongs to the component comes from the row, and what belongs to the situation, such as
    // the order's type, from `escolha`. The name is the one with the price in it, as lists show
    // it; the plain name is in the column NomeComponente.
    return {.idComponente = row.integer("idComponente"),
            .nmComponente = row.text("nmComponente").trimmed(),
            .vlComponente = row.decimal("vlComponente"),
            .flDescontoLiberado = row.flag("flDescontoLiberado"),
            .flDescontoValor = row.flag("flDescontoValor"),
            .flValorLivre = row.flag("flValorLivre"),
            .flPlano = row.flag("flPlano"),
            .flPacote = row.flag("flPacote"),
            .flNaoComissionar = row.flag("flNaoComissionar"),
            .flCustoComissao = row.flag("flCustoComissao"),
            .flComponenteUnico = row.flag("flComponenteUnico"),
            .QtdComponenteUnico = row.integer("QtdComponenteUnico"),
            .QtdComponenteCorpoPresente = row.integer("QtdComponenteCorpoPresente"),
            .flLimitaTranslado = row.flag("flLimitaTranslado"),
            .nnQtdDe = row.integer("nnQtdDe"),
            .nnQtdAte = row.integer("nnQtdAte"),
            .prDescontoCerimonialEspecial = row.decimal("prDescontoCerimonialEspecial"),
            .prDescontoSegundoComponente = row.decimal("prDescontoSegundoComponente"),
            .prDescontoPacote = row.decimal("prDescontoPacote"),
            .prDescontoServico = row.decimal("prDescontoServico"),
            .prDescontoGrupo = row.decimal("prDescontoGrupo"),
            .prDescontoEmpresaParceira = row.decimal("prDescontoEmpresaParceira"),
            .idTipoOS = escolha.idTipoOS,
            .temPlano = !escolha.idServicos.isEmpty(),
            .flSegundoComponente = escolha.flSegundoComponente,
            .flAlteracao = escolha.flAlteracao,
            .semLimite = row.flag("Permissao")};
}

void ConfirmaEscolha(const EscolhaDeComponente& escolha, const ComponenteEscolhido& escolhido)
{
    const Rows ofertas = LeOfertas(escolha, escolhido.idEmpresaParceira);
    // indexOf gives -1 for a component that is no longer offered, and the check below turns the
    // empty record into a refusal.
    const Record row = ofertas[int(ofertas.integers("idComponente").indexOf(escolhido.idComponente()))];
    require(bool(row), "Este componente não está mais disponível.");
    if (const auto recusa = recusaDe(ofertaDe(row, escolha), escolhido))
        throw Refusal(recusa->mensagem);
}

Params ComponenteEscolhido::parametros(SemVendedor semVendedor) const
{
    // With seller 7 chosen, 7 gets the commission, the sale and the branch. With none chosen,
    // `ninguem` leaves the commission null and gives the sale and the branch to the current user,
    // while `oUsuario` makes the current user the seller in all three.
    const int vendedor =
        idUsuarioCadastro > 0 || semVendedor == SemVendedor::ninguem ? idUsuarioCadastro : Geral.idUsuario;
    const bool temVendedor = vendedor > 0;
    // A commission of 0 is stored as null, so that a line without one can be told from a line that
    // has it: the help cost dialog asks its question only when vlComissao is not null.
    return {{"@idComponente", idComponente()},
            {"@qtComponente", Quantidade},
            {"@vlComponente", vlComponente()},
            {"@vlDesconto", vlDesconto},
            {"@vlComissao", vlComissao > 0 ? vlComissao : Null},
            {"@idUsuarioComissiona", temVendedor ? vendedor : Null},
            {"@idUsuarioVenda", temVendedor ? vendedor : Geral.idUsuario},
            {"@idFilialVenda", temVendedor ? db.value("select idFilial from segUsuario where idPessoa = ?", vendedor)
                                           : Geral.idFilialUsuario}};
}

ValorDaLinha valorDoSegundoComponente(bool segueOPrimeiro, const ComponenteEscolhido& primeiro,
                                      const ComponenteEscolhido& segundo, Decimal vlProprio)
{
    // A first component of 1000.00 with 100.00 off gives the second 500.00 and 50.00. The caller
    // has already chosen vlProprio by the order's year.
    if (segueOPrimeiro)
        return {metadeDe(primeiro.vlComponente()), metadeDe(primeiro.vlDesconto)};
    return {vlProprio, segundo.vlDesconto};
}
