-- One row per contract, with its holder's name.
create or replace view vwContrato as
select C.*, P.nmPessoa
from cntContrato C
join vwPessoa P on P.idPessoa = C.idPessoa;

-- One row per contract. The date is null unless the contract was taken up again.
create or replace view vwContratoNovaAdesao as
select idContrato, dtNovaAdesao, dtAssinaturaContrato from cntContrato;

-- The sales that made or changed a contract.
create or replace view vwComVenda as
select idVenda, cdContrato, idTipoVenda, idPromocao, dtRegistro from comVenda;

-- The names of a contract's services, in the order in which it took them; null when it has none.
create or replace function fnServicosContrato(contract integer) returns text
language plpgsql stable strict parallel safe as $$
begin
    return (select string_agg(rtrim(S.dsServico), ', ' order by SC.idServicoContrato)
            from cntServicoContrato SC
            join cntServico S on S.idServico = SC.idServico
            where SC.idContrato = contract);
end $$;

-- Their keys, as "12,40".
create or replace function fnidServicosContrato(contract integer) returns text
language sql stable strict parallel safe
return (select string_agg(idServico::text, ',' order by idServicoContrato)
        from cntServicoContrato
        where idContrato = contract);
