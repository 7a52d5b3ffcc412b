-- The audit copy follows an invoice to its end, and lends no user's login to a later write.
do $$
declare
    clerk segUsuario = (select U from segUsuario U order by idPessoa limit 1);
    invoice integer;
begin
    insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura, nmLoginConectado)
    values (4, '001', getdate(), 100, clerk.nmLogin) returning idFatura into invoice;
    update cntFatura set vlFatura = 90 where idFatura = invoice;
    update cntFatura set flExcluida = true, nmLoginConectado = 'admin' where idFatura = invoice;
    update cntFatura set flExcluida = false, nmLoginConectado = 'admin' where idFatura = invoice;
    delete from cntFatura where idFatura = invoice;

    assert not exists (select from cntFatura where idFatura = invoice);
    assert (select array_agg(concat_ws(' ', cdOperacao, nmUsuarioSeguranca, vlFatura) order by idBak)
            from vwCntFaturaBAK where idFatura = invoice)
           = array['I ' || clerk.nmLogin || ' 100.00', 'U ' || session_user || ' 90.00', 'D admin 90.00', 'U admin 90.00',
                   'D ' || session_user || ' 90.00'];
    assert (select nmUsuarioDoLogin from vwCntFaturaBAK where idFatura = invoice and cdOperacao = 'I')
           = (select nmPessoa from tbgPessoa where idPessoa = clerk.idPessoa);
end $$;

-- A contract's debt and its last paid month.
do $$
declare
    today constant timestamp := date_trunc('day', getdate());
    contract integer;
begin
    insert into cntContrato (cdContrato, idPessoa, idFilial) values (-1, 1, 1) returning idContrato into contract;
    assert (select (QtdVencidas, vlDivida) = (0, 0) from vwQtdFaturaAbertaContrato where idContrato = contract),
           'the contract finder needs a row for a contract without debt';
    assert not exists (select from vwFaturasVencidas where idContrato = contract);

    insert into cntFatura (idContrato, idTipoFatura, flPlano, cdReferencia, dtVencimento, vlFatura, dtPago, flExcluida)
    values (contract, 2, true, '01/2021', '2021-01-10', 1, '2021-01-10', false),
           (contract, 2, true, '12/2020', '2020-12-10', 2, '2021-06-01', false), -- paid later, sorts later as text
           (contract, 3, false, '05/2021', '2021-05-10', 4, '2021-05-10', false),
           (contract, 2, true, '02/2021', '2021-02-10', 10, null, false),
           (contract, 2, true, '03/2021', '2021-03-10', 20, null, true),
           (contract, 3, false, '001', today - interval '1 minute', 40, null, false),
           (contract, 3, false, '002', today, 80, null, false);
    assert (select (qtVencidas, vlVencido, dtPrimeiroVencimento) = (2, 50, timestamp '2021-02-10')
            from vwFaturasVencidas where idContrato = contract);
    assert (select cdReferencia from vwUltimaFaturaPaga where idContrato = contract) = '01/2021';
end $$;
