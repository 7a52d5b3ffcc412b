-- Budgets: price quotes for a funeral, with their lines. Nothing else reads them.
call plain_insert('SPIfunOrcamento3', 'funOrcamento', '{idContrato,idFalecido,idSolicitante,idUsuario,idFilial}');
call plain_update('SPUfunOrcamento3', 'funOrcamento', '{idContrato,idFalecido,idSolicitante,idUsuario,idFilial}');
call plain_update('SPUfunOrcamento_vlCredito', 'funOrcamento', '{vlCredito}');
call plain_update('SPUfunOrcamento_vlCreditoTaxaDoExequor', 'funOrcamento', '{vlCreditoTaxaDoExequor}');

-- A deleted budget is only withdrawn from the lists, with its lines.
create procedure SPDfunOrcamento("@idOrcamento" integer default null, "@idUsuario" integer default null,
                                 inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funOrcamento set flAtivo = false where idOrcamento = "@idOrcamento" and flAtivo;
    "@Retorno" := case when found then 1 else -1 end;
end $$;

call plain_insert('SPIfunComponenteOrcamento', 'funComponenteOrcamento');
call plain_delete('SPDfunComponenteOrcamento', 'funComponenteOrcamento');
call plain_update('SPUfunComponenteOrcamentoDesconto', 'funComponenteOrcamento', '{vlDesconto}');
-- What every line of a budget raised its fee credit by: nothing, once another contract takes the budget over.
call plain_update('SPUfunComponenteOrcamento_vlCreditoTaxaConcedido', 'funComponenteOrcamento',
                  '{vlCreditoTaxaConcedido}', key => '{idOrcamento}');

-- Marks the budget's newest line of the component as the first of a pair, as an order's. Its value stays as it is.
create procedure SPUfunComponenteOrcamentoUnir("@idComponente" integer default null,
                                               "@flAtualizaValor" boolean default null,
                                               "@idOrcamento" integer default null, "@flUnir" boolean default true,
                                               inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funComponenteOrcamento
    set flUnirComponente = "@flUnir"
    where idComponenteOrcamento = (select max(idComponenteOrcamento)
                                   from funComponenteOrcamento
                                   where idOrcamento = "@idOrcamento" and idComponente = "@idComponente"
                                     and flUnirComponente <> "@flUnir");
    "@Retorno" := case when found then 1 else -1 end;
end $$;
