/*
 * Finds people who reach 65 in one chosen future month, among the holders and dependants of
 * contracts with overdue invoices. `MontaRelatorio` writes the same select twice, once for each
 * kind of person, and both halves take their filters from `condicoes`. That works because each
 * half uses the same aliases: P and PF for the person, C for the contract and F for its branch.
 */
#include "reports/operational/advisory/ufrmImpBPCPopUp.h"

#include "reports/operational/advisory/telefones.h"

TfrmImpBPCPopUp::TfrmImpBPCPopUp() : TfrmRelatorio("BPC Pop-up")
{
    // The order of these calls matters. When the regional changes, the administrative branches
    // refill first and drop their choice; the branches refill after that, and so are not narrowed
    // by a choice that belonged to the former regional.
    cbbFilialAdministrativa->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbRegional, "idRegional");
    cbbFilial->follows(cbbFilialAdministrativa, "idFilialAdministrativa");
    edtNrMeses->setValor(3);
    // Three digits allow at most 999 months.
    edtNrMeses->setMaxLength(3);
    setFilters(Column{cbTipo, Row{edtNrMeses, label("meses."), stretch()}, cbbRegional, cbbFilialAdministrativa,
                      cbbFilial, chkFiltroTelefone});
    preferredSize = {460, 280};
    addPreview(
        {Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); }, "Gerando dados...\rAguarde...");
}

void TfrmImpBPCPopUp::FormShow()
{
    // The base call opens the filters and handles the focus itself, so the focus is set after it.
    TfrmRelatorio::FormShow();
    cbTipo->setFocus();
}

void TfrmImpBPCPopUp::Valida()
{
    // Replaces the base check instead of adding to it. The combos here have no check of their own,
    // so the number of months is the one input to test. Zero, which would mean the current month,
    // is refused too.
    require(edtNrMeses->Valor() > 0, "A quantidade de meses deve ser maior que zero.", edtNrMeses,
            Refusal::information);
}

/// Only the calendar month N months ahead: with 3 in March, the 65th birthdays of June. `flAposentado` has
/// three states, and an empty one means nobody asked.
Sql TfrmImpBPCPopUp::condicoes() const
{
    const int tipo = cbTipo->currentIndex();
    // Every piece starts with "and" or is empty, so the result fits after `where true`. People
    // without a birth date drop out, since the comparison of months is then null.
    return comTelefone(chkFiltroTelefone->isChecked(), "P.cdTelefones", "P.cdFoneSMS")
        .addIf(tipo == 1, "and PF.flAposentado = false")
        .addIf(tipo == 2, "and PF.flAposentado = true")
        .addIf(tipo == 3, "and PF.flAposentado is null")
        .add("and PF.dtFalecimento is null")
        .add("and date_trunc('month', PF.dtNascimento + interval '65 years') "
             "= date_trunc('month', getdate() + make_interval(months => ?))",
             edtNrMeses->Valor())
        .add(cbbRegional->where("F.idRegional"))
        .add(cbbFilialAdministrativa->where("F.idFilialAdministrativa"))
        .add(cbbFilial->where("F.idFilial"));
}

/// Holders and dependants of the contracts that have overdue invoices, each with the contract's addresses.
Report TfrmImpBPCPopUp::MontaRelatorio() const
{
    // An empty `dependente` means the half of the holders: it reads from the contract alone and
    // gives 0 as `sqDependente`. Otherwise `dependente` is the whole from clause and must define
    // both D and C, because the joins after it use C. The age subtracts a year while this year's
    // birthday is still ahead. Month * 32 + day keeps dates in calendar order: on 15 March, 3 * 32
    // + 15 = 111 is less than 6 * 32 + 20 = 212 for a birthday on 20 June, so 1 is taken off.
    const auto metade = [this](const char* pessoa, const Sql& relacao, const Sql& dependente) {
        return Sql(R"(
            select distinct P.idPessoa, P.nmPessoa, ? as Relacao, ? as sqDependente, U.nmUsuario, PF.dtFalecimento,
                   to_char(PF.dtNascimento, 'DD/MM/YYYY') as dtNascimento,
                   (extract(year from getdate()) - extract(year from PF.dtNascimento)
                    - case when extract(month from getdate()) * 32 + extract(day from getdate())
                                < extract(month from PF.dtNascimento) * 32 + extract(day from PF.dtNascimento)
                           then 1 else 0 end)::integer as Idade,
                   R.nmRegional, FA.nmFilialAdministrativa, F.nmFilial, C.cdContrato,
                   coalesce(P.cdTelefones, '') || coalesce(' | ' || formatarCelular(P.cdFoneSMS), '') as cdTelefones,
                   P.cdTelefones as cdTelefonesPessoa, P.cdFoneSMS as cdFoneSMSPessoa,
                   coalesce(PRF.nmProfissao, 'NÃO INFORMADO') as nmProfissao,
                   case when C.flCobraEmCasa then 'Cobra em Casa' else 'Não Cobra em Casa' end as flCobraEmCasa,
                   E.nmLogradouro, C.nnEnderecoReside, E.nmBairro as nmBairroReside, E.nmCidade as nmCidadeReside,
                   E.sgEstado, E.cdCEP, EC.nmLogradouro as nmLogradouroC, C.nnEnderecoCobra,
                   EC.nmBairro as nmBairroCobra, EC.nmCidade as nmCidadeCobra, EC.sgEstado as sgEstadoC,
                   EC.cdCEP as cdCEPC, FV.qtVencidas, 'R$ ' || money_text(FV.vlVencido) as vlVencido,
                   to_char(FV.dtPrimeiroVencimento, 'DD/MM/YYYY') as dtPrimeiroVencimento,
                   to_char(FV.dtUltimoVencimento, 'DD/MM/YYYY') as dtUltimoVencimento
            from ?
            join vwFaturasVencidas FV on FV.idContrato = C.idContrato
            join tbgPessoa P on P.idPessoa = ?
            join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
            left join tbgProfissao PRF on PRF.idProfissao = PF.idProfissao
            join tbgFilial F on F.idFilial = C.idFilial
            join tbgRegional R on R.idRegional = F.idRegional
            join tbgFilialAdministrativa FA on FA.idFilialAdministrativa = F.idFilialAdministrativa
            cross join lateral (select * from vwEndereco where idLogradouro = C.idLogradouroReside limit 1) E
            cross join lateral (select * from vwEndereco where idLogradouro = C.idLogradouroCobra limit 1) EC
            left join vwUsuario U on U.idUsuario = P.idPessoa
            where true ?)",
                   relacao, Sql(dependente.isEmpty() ? "0" : "D.sqDependente"),
                   dependente.isEmpty() ? Sql("cntContrato C") : dependente, Sql(pessoa), condicoes());
    };
    // `distinct` works inside each half and `union all` removes nothing between them, so someone
    // who is a holder and also a dependant appears in both roles. The order by applies to the
    // whole union and can name only its output columns.
    const Sql query(R"(
        ?
        union all
        ?
        order by nmFilial, nmPessoa)",
                    metade("C.idPessoa", Sql("'Titular da conta'"), Sql()),
                    metade("D.idPessoa", Sql("coalesce(PA.dsParentesco, 'NÃO INFORMADO')"), Sql(R"(cntDependente D
                                  join cntContrato C on C.idContrato = D.idContrato
                                  left join tbgParentesco PA on PA.idParentesco = D.idParentesco)")));
    return CriaRelatorio("BPCPop-up.fr3")
        .data("Relatorio", consulta(query, "DPVAT_BPCPopUp.sql"))
        .set("Regional", cbbRegional->currentText())
        .set("FilialAdm", cbbFilialAdministrativa->currentText())
        .set("Filial", cbbFilial->currentText())
        .set("Tipo", cbTipo->currentText());
}
