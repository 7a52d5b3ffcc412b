-- The views over orders and sales, and the soundness of the demo's orders, which every other test starts from.

do $$
declare
    os integer := (select min(idOS) from funOS where idContrato is not null and not flOsForaAtuacao);
    contract integer := (select idContrato from funOS where idOS = os);
    plan integer := (select idServico from funOS where idOS = os);
begin
    -- A second plan on the contract adds a row to one view and none to the other.
    insert into cntServicoContrato (idContrato, idServico)
    select contract, max(idServico) from cntServico where flUnico and flAdministrativo and idServico <> plan;
    assert (select count(*) from vwOsServico where idOS = os) = 2;
    assert (select count(*) from vwOsServicoUnico) = (select count(*) from funOS);

    update funOS set idServico = null where idOS = os;
    assert (select idServico from vwOsServicoUnico where idOS = os) = plan, 'falls back on the contract''s plan';

    assert (select bool_and(dsServico is null) from vwOsServico where idTipoOS = 5), 'private orders are listed, with no plan';
end $$;

do $$
declare
    os integer := (select min(idOS) from funComponenteOs);
    sale integer := (select min(idVenda) from funComponenteVenda);
begin
    -- Lines without a seller or without a positive base take no share.
    create temporary table line (seller, base) as values (1, 100), (1, 200), (2, 100), (3, 0), (3, null), (null, 500);

    update funComponenteOs set vlComissao = null where idOS = os;
    insert into funComponenteOs (idOS, idComponente, vlComponente, idUsuarioComissiona, vlComissao)
    select os, 1405, 500, seller, base from line;
    assert (select array_agg(array[idUsuario, vlTotal, vlPercentual] order by idUsuario)
            from vwFunPercentualComissao where idOS = os) = '{{1,300,0.75},{2,100,0.25}}';

    update funComponenteVenda set vlComissao = null where idVenda = sale;
    insert into funComponenteVenda (idVenda, idComponente, vlComponente, idUsuarioComissiona, vlComissao)
    select sale, 1405, 500, seller, base from line;
    assert (select array_agg(array[idUsuario, vlTotal, vlPercentual] order by idUsuario)
            from vwFunPercentualComissaoVenda where idVenda = sale) = '{{1,300,0.75},{2,100,0.25}}';
end $$;

do $$
declare
    part vwfunSubComponenteOs;
begin
    -- A package is no stock item, but the write-off of its urn must keep it from being removed.
    select * into strict part from vwfunSubComponenteOs where idMovimento is not null order by 1 limit 1;
    assert exists (select from vwComponenteOS
                   where idOS = part.idOS and idComponenteOS = part.idComponenteOS and idMovimento = part.idMovimento);
end $$;
