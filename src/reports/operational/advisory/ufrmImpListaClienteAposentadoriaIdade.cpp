/*
 * Lists living holders and dependants by birth date, age, place, profession and contract status.
 * Two selects joined by a union share their columns through `colunas` and their filters through
 * `condicoes`, so both must keep the aliases P, PP, PR, F, E and C for the same things. E is the
 * person's own residence: the contract's address for a holder, the dependant's for a dependant.
 */
#include "reports/operational/advisory/ufrmImpListaClienteAposentadoriaIdade.h"

#include "reports/operational/advisory/telefones.h"

TfrmImpListaClienteAposentadoriaIdade::TfrmImpListaClienteAposentadoriaIdade()
    : TfrmRelatorio("Aposentadoria Clientes por Idade")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    // The districts offered are those of the chosen city, and a new city drops the chosen
    // district.
    cbbBairro->follows(cbbCidade, "idCidade");
    chbRemoveAposentados->setChecked(true);
    EdtIdadeIni->setValor(0);
    EdtIdadeFim->setValor(0);
    setFilters(Column{Row{periodo, EdtIdadeIni, EdtIdadeFim, stretch()}, Row{share(1, cbbFilial), share(1, cbbCidade)},
                      Row{share(1, cbbBairro), stretch()},
                      share(1, Row{share(1, chklstProfissao), share(1, clbStatus)}), chbRemoveAposentados,
                      chkFiltroTelefone});
    preferredSize = {700, 520};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

void TfrmImpListaClienteAposentadoriaIdade::FormShow()
{
    TfrmRelatorio::FormShow();
    // The period here is one of birth dates, so it starts far back. This comes after the base
    // call, which gives the filters their first values and could otherwise replace it.
    periodo->start->setDate({1900, 1, 1});
}

/// The dead are left out: the list is of people to call. An age of 0 sets no bound.
Sql TfrmImpListaClienteAposentadoriaIdade::condicoes() const
{
    // Both ages are included: 60 and 65 keep people from 60 to 65, while 65 and 0 keep everyone of
    // 65 or more. The age bounds and the birth period apply together, so a row must satisfy both.
    const int de = EdtIdadeIni->Valor(), ate = EdtIdadeFim->Valor();
    return clbStatus->where("C.idStatus")
        .add(comTelefone(chkFiltroTelefone->isChecked(), "PP.cdTelefones", "PP.cdFoneSMS"))
        .addIf(chbRemoveAposentados->isChecked(), "and not PR.flAposentado")
        .add(chklstProfissao->where("PR.idProfissao"))
        .addIf(de > 0, "and fnCalculaIdade(P.dtNascimento, getdate()) >= ?", de)
        .addIf(ate > 0, "and fnCalculaIdade(P.dtNascimento, getdate()) <= ?", ate)
        .add(periodo->where("P.dtNascimento"))
        .add(cbbFilial->where("F.idFilial"))
        .add(cbbCidade->where("E.idCidade"))
        .add(cbbBairro->where("E.idBairro"));
}

/// Holders, and dependants at their own residence; the number and complement are the contract's billing ones.
Report TfrmImpListaClienteAposentadoriaIdade::MontaRelatorio() const
{
    // `tipo` goes in as a value, not as `Sql`, and the cast gives it a definite type in both
    // halves of the union.
    const auto colunas = [](const char* tipo) {
        return Sql(R"(
        select F.nmFilial, to_char(P.dtNascimento, 'DD/MM/YYYY') as dtNascimento,
               fnCalculaIdade(P.dtNascimento, getdate()) as Idade, C.cdContrato, PP.nmPessoa,
               coalesce(PP.cdTelefones, '') || '   ' || coalesce(PP.cdFoneSMS, '') as Contato,
               PP.cdTelefones, PP.cdFoneSMS, ?::text as Tipo,
               PR.nmProfissao, E.nmCidade, E.nmBairro, E.nmLogradouro, C.nnEnderecoCobra, C.dsComplementoCobra)",
                   tipo);
    };
    // `union` drops rows that are equal in every column. `Tipo` differs between the halves, so a
    // holder who is also a dependant still appears once as each. The final order sorts the whole
    // result and uses output names, which come from the first select.
    const Sql query(R"(
        ?
        from cntContrato C
        join tbgPessoaFisica P on P.idPessoa = C.idPessoa
        join tbgPessoa PP on PP.idPessoa = P.idPessoa
        join tbgFilial F on F.idFilial = C.idFilial
        join tbgProfissao PR on PR.idProfissao = P.idProfissao
        cross join lateral (select * from vwEndereco where idLogradouro = C.idLogradouroReside limit 1) E
        where P.dtNascimento is not null and P.dtFalecimento is null ?
        union
        ?
        from cntDependente D
        join cntContrato C on C.idContrato = D.idContrato
        join tbgPessoaFisica P on P.idPessoa = D.idPessoa
        join tbgPessoa PP on PP.idPessoa = P.idPessoa
        join tbgFilial F on F.idFilial = C.idFilial
        join tbgProfissao PR on PR.idProfissao = P.idProfissao
        cross join lateral (select * from vwEndereco where idLogradouro = D.idLogradouroReside limit 1) E
        where P.dtNascimento is not null and P.dtFalecimento is null ?
        order by nmFilial, nmCidade, nmBairro, nmLogradouro, cdContrato, nmPessoa)",
                    colunas("Titular"), condicoes(), colunas("Dependente"), condicoes());
    // The wording replaces the default "Período: de %1 a %2", because these dates are births.
    return CriaRelatorio("AposentadoriaIdade.fr3")
        .data("Relatorio", consulta(query, "DPVAT_AposentadoriaIdade.sql"))
        .set("Filial", "Filial: " + cbbFilial->currentText())
        .set("Periodo", periodo->caption("Nascidos: de %1 a %2"));
}
