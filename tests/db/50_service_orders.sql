-- The views over orders and sales, and the soundness of the demo's orders, which every other test starts from.

do $$
declare
    os integer := (select min(idOS) from funOS where idContrato is not null and not flOsForaAtuacao);
    contract integer := (select idContrato from funOS where idOS = os);
    plans bigint := (select count(idServico) from vwOsServico where idOS = os);
begin
    -- A second plan on the contract adds a row to one view and none to the other.
    insert into cntServico (idServico, dsServico, flUnico, flAdministrativo)
    select max(idServico) + 1, 'PLANO FAMILIAR', true, true from cntServico;
    insert into cntServicoContrato (idContrato, idServico) select contract, max(idServico) from cntServico;
    assert (select count(idServico) from vwOsServico where idOS = os) = plans + 1;
    assert (select count(*) from vwOsServicoUnico) = (select count(*) from funOS);

    update funOS set idServico = null where idOS = os;
    assert (select idServico from vwOsServicoUnico where idOS = os)
           = (select min(idServico) from vwOsServico where idOS = os), 'falls back on the contract''s first plan';

    assert (select bool_and(dsServico is null) from vwOsServico where idTipoOS = 5), 'private orders are listed, with no plan';
end $$;

-- A new order takes a number after every order's.
do $$
begin
    assert (select coalesce(max(cdOS), 0) from funOS) <= (select last_value from seq_cdos);
end $$;

do $$
declare
    os integer := (select min(idOS) from funComponenteOs);
    component integer := (select min(idComponente) from funComponente);
    sale integer;
    sellers integer[];
begin
    insert into funVenda (idFilialVende, idUsuarioVende, idPessoa)
    select idFilial, idPessoa, idPessoa from segUsuario order by idPessoa limit 1
    returning idVenda into sale;
    insert into funComponenteVenda (idVenda, idComponente, vlComponente) values (sale, component, 100);
    with seller as (insert into tbgPessoa (nmPessoa) values ('VENDEDOR UM'), ('VENDEDOR DOIS'), ('VENDEDOR TRÊS')
                    returning idPessoa)
    select array_agg(idPessoa order by idPessoa) into sellers from seller;
    -- Lines without a seller or without a positive base take no share.
    create temporary table line (seller, base) as
    values (sellers[1], 100), (sellers[1], 200), (sellers[2], 100), (sellers[3], 0), (sellers[3], null), (null, 500);

    update funComponenteOs set vlComissao = null where idOS = os;
    insert into funComponenteOs (idOS, idComponente, vlComponente, idUsuarioComissiona, vlComissao)
    select os, component, 500, seller, base from line;
    assert (select array_agg(array[idUsuario, vlTotal, vlPercentual] order by idUsuario)
            from vwFunPercentualComissao where idOS = os)
           = array[array[sellers[1], 300, 0.75], array[sellers[2], 100, 0.25]];

    update funComponenteVenda set vlComissao = null where idVenda = sale;
    insert into funComponenteVenda (idVenda, idComponente, vlComponente, idUsuarioComissiona, vlComissao)
    select sale, component, 500, seller, base from line;
    assert (select array_agg(array[idUsuario, vlTotal, vlPercentual] order by idUsuario)
            from vwFunPercentualComissaoVenda where idVenda = sale)
           = array[array[sellers[1], 300, 0.75], array[sellers[2], 100, 0.25]];
end $$;
