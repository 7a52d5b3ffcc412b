-- What the orders of any firm hold, whatever else its data are: a database brought from an older version is checked
-- by these too.

do $$
begin
    assert not exists (select from funOS O join tbgPessoaFisica P on P.idPessoa = O.idPessoaFalecida
                       where (P.dtFalecimento is null) <> O.flOSDeMembro or P.dtFalecimento > O.dtOS),
           'the deceased died before the order; the person of a body-member order lives';
    assert not exists (select from funOS O join tbgPessoaFisica P on P.idPessoa = O.idPessoaSolicitante
                       where P.dtFalecimento is not null), 'requesters live';
    assert not exists (select from funOS O join funTipoOS T using (idTipoOS)
                       where T.flAssociado <> exists (select from cntAdesoesServicoCliente A
                                                      where A.idContrato = O.idContrato and A.idPessoa = O.idPessoaFalecida)),
           'a member''s order is for a member of its contract';
    assert not exists (select from funOS O
                       where not flOsForaAtuacao
                         and vlCredito + vlCreditoTaxaDoExequor + vlDesconto
                             > (select sum(qtComponente * vlComponente - vlDesconto) from funComponenteOs where idOS = O.idOS)),
           'no order owes the family money';
    -- An older order may keep more than its lines hold, where its update could not tell which of them raised it.
    assert not exists (select from funOS O
                       where vlCreditoTaxaDoExequor
                             < (select coalesce(sum(vlCreditoTaxaConcedido), 0) from funComponenteOs where idOS = O.idOS)),
           'an order''s fee credit holds what its lines raised, so that removing them gives it back';
    assert not exists (select from funOrcamento O
                       where vlCreditoTaxaDoExequor
                             < (select coalesce(sum(vlCreditoTaxaConcedido), 0) from funComponenteOrcamento
                                where idOrcamento = O.idOrcamento)),
           'a budget''s fee credit holds what its lines raised, so that removing them gives it back';
    assert not exists (select from funOrcamento O join funComponenteOrcamento L using (idOrcamento)
                       where O.idContrato is null and L.vlCreditoTaxaConcedido <> 0),
           'the lines of a budget under no contract hold nothing that a fee raised';
    assert not exists (select from funVendaOSCreditoFuturo C join vwVenda V using (idVenda) where C.vlCredito <> V.vlPagas),
           'a prepaid credit is what was paid for the sale';
end $$;
