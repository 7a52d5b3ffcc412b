/*
 * Searches plan contracts and lists the members found, one row for each member of a contract. The
 * chosen search mode sets the input mask and the condition; membros turns the condition into a
 * list of contract and person ids, and Montaqry wraps that list to add names, address, branch and
 * standing. localiza runs the result into the grid, whose current row is what the caller reads
 * through qry.
 */
#include "service_orders/finders/ufrmLocalizaContrato.h"

TfrmLocalizaContrato::TfrmLocalizaContrato() : TfrmSimples("Localizar Contrato")
{
    edtLocaliza->addButton("Localizar", [this] { localiza(); });
    setContents(Column{Row{sized(20, cmbLocalizaPor), share(1, edtLocaliza), rgMembros}, dbg});
    setMinimumSize(547, 324);

    rgMembros->setIndex(0);
    cmbLocalizaPor->onChosen([this] { cmbLocalizaPorChange(); });
    dbg->onActivated([this] { accept(); });
    // The field names must match the aliases of Montaqry. cdCPFdaPessoa is the listed member's own
    // document, while cdCPF is the holder's and carries a CNPJ when the holder is a company.
    dbg->setColumns({{"cdContrato", "Contrato", 50},
                     {"nmPessoa", "Nome", 200},
                     {"Tipo", "Tipo", 80},
                     {"cdCPFdaPessoa", "CPF da Pessoa", 90},
                     {"cdTelefones", "Telefone", 110},
                     {"nmLogradouro", "Endereço", 180},
                     {"nnEnderecoReside", "Nº", 40},
                     {"dsComplementoReside", "Complemento", 120},
                     {"nmBairro", "Bairro", 130},
                     {"nmCidade", "Cidade", 130},
                     {"sgEstado", "Estado", 40},
                     {"nmFilial", "Filial", 130},
                     {"cdCPF", "CPF do Titular", 110}});
}

void TfrmLocalizaContrato::FormShow()
{
    edtLocaliza->setFocus();
}

void TfrmLocalizaContrato::cmbLocalizaPorChange()
{
    // The combo's key is compared with Modo, so the captions in the header and the enum must stay
    // in the same order.
    const int modo = cmbLocalizaPor->key();
    edtLocaliza->setMascara(modo == CPF    ? TextoDePesquisa::CPF
                            : modo == CNPJ ? TextoDePesquisa::CNPJ
                                           : TextoDePesquisa::Nenhuma);
}

/// On the contract C and its member P. What is asked of the contract or of its firm finds all the members.
Sql TfrmLocalizaContrato::condicao() const
{
    // With a mask on, only digits arrive here: 123.456.789-09 is searched as 12345678909.
    const QString typed = edtLocaliza->pesquisado();
    switch (cmbLocalizaPor->key()) {
    case Nome: return Sql("P.nmPessoaOriginal ilike ?", startingWith(typed));
    case NomeSocial: return Sql("P.dsNomeSocial ilike ?", startingWith(typed));
    case CPF: return Sql("P.cdCPF = ?", typed);
    case CNPJ: return Sql("C.idPessoa in (select idPessoa from tbgPessoaJuridica where cdCNPJ = ?)", typed);
    case ContratoAntigo: return Sql("C.idCliente = ?", parseInteger(typed));
    default: return Sql("C.cdContrato = ?", parseInteger(typed));
    }
}

Sql TfrmLocalizaContrato::membros() const
{
    // The condition goes into both halves, and P is the holder in the first and the dependant in
    // the second. A name search with dependants included therefore matches each person by their
    // own name. Both halves must keep the aliases C and P. As union all removes no duplicates,
    // someone who is both holder and dependant of a contract appears twice.
    Sql titulares(R"(
        select C.idContrato, P.idPessoa, 'Titular' as Tipo
        from cntContrato C
        join vwPessoa P on P.idPessoa = C.idPessoa
        where ?)",
                  condicao());
    return titulares.addIf(rgMembros->index() == 1, R"(
        union all
        select C.idContrato, P.idPessoa, 'Dependente'
        from cntContrato C
        join cntDependente D on D.idContrato = C.idContrato
        join vwPessoa P on P.idPessoa = D.idPessoa
        where ?)",
                           condicao());
}

Sql TfrmLocalizaContrato::Montaqry() const
{
    // The members are narrowed down first and the views are then read for each one. limit 1 keeps
    // a view with several rows for a key from multiplying the member, but a cross join also drops
    // a member for whom a view has no row, such as a contract without a matching address.
    return Sql(R"(
        select C.idContrato, P.idPessoa, C.cdContrato, T.nmPessoa as Titular, P.nmPessoa, M.Tipo,
               case when T.flPessoaFisica then 'Pes. Física' else 'Pes. Jurídica' end as TipoDePessoa,
               P.cdTelefones, E.nmLogradouro, E.nmBairro, E.nmCidade, E.sgEstado,
               C.nnEnderecoReside, C.dsComplementoReside, C.dsPontoRefReside, P.dtNascimento,
               F.nmFilial, F.idFilial, C.idStatus, Q.dtAdesao as dtNovaAdesao, Q.QtdVencidas, Q.QtdVencidaCompetencia,
               case when T.flPessoaFisica then T.cdCPF else T.cdCNPJ end as cdCPF, P.cdCPF as cdCPFdaPessoa,
               C.idStatusAdimplenciaComercial, A.nmStatusAdimplencia, T.flPessoaFisica
        from (?) M
        join cntContrato C on C.idContrato = M.idContrato
        cross join lateral (select * from vwPessoa where idPessoa = M.idPessoa limit 1) P
        cross join lateral (select * from vwPessoa where idPessoa = C.idPessoa limit 1) T
        cross join lateral (select * from vwEndereco where idLogradouro = C.idLogradouroReside limit 1) E
        join tbgFilial F on F.idFilial = C.idFilial
        cross join lateral (select * from vwQtdFaturaAbertaContrato where idContrato = C.idContrato limit 1) Q
        join comStatusAdimplencia A on A.idStatusAdimplencia = C.idStatusAdimplenciaComercial
        order by P.nmPessoa, C.idContrato, P.idPessoa)",
               membros());
}

void TfrmLocalizaContrato::localiza()
{
    require(!edtLocaliza->pesquisado().trimmed().isEmpty(), "Digite a informação a ser pesquisada.", edtLocaliza);
    const auto loading = Geral.MSG_Carregando("Localizando...");
    dbg->setRows(db.query(Montaqry()));
    // The grid has already taken the empty result, so no row of an earlier search can still be
    // chosen after the refusal.
    if (dbg->count() == 0)
        throw Refusal("Nenhum Contrato foi localizado!", Refusal::information, [this] {
            edtLocaliza->clear();
            edtLocaliza->setFocus();
        });
    dbg->selectFirst();
    dbg->setFocus();
}
