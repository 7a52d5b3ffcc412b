-- The lines of an order, their parts, and the credits that are taken off their sum.

call plain_insert('SPIfunComponenteOs2', 'funComponenteOs');
call plain_update('SPUfunComponenteOSDesconto', 'funComponenteOs', '{vlDesconto}');
-- What all the lines of an order raised its fee credit by, as when another contract takes it over.
call plain_update('SPUfunComponenteOs_vlCreditoTaxaConcedido', 'funComponenteOs', '{vlCreditoTaxaConcedido}',
                  key => '{idOS}');
-- The line's parts and its ceremony go with it. No total is stored, so there is none to bring up to date.
call plain_delete('SPDfunComponenteOs_AtualizaValor', 'funComponenteOs');

-- The stock movement of a part is the stock system's, and a change of quantity leaves it alone.
call plain_insert('SPIfunSubComponenteOs', 'funSubComponenteOs');
call plain_update('SPUfunSubComponenteOs', 'funSubComponenteOs', '{qtSubComponenteOs}');
call plain_delete('SPDfunSubComponenteOs', 'funSubComponenteOs');

call plain_insert('SPIfunVendaOSCreditoFuturo', 'funVendaOSCreditoFuturo');
call plain_delete('SPDfunVendaOSCreditoFuturo', 'funVendaOSCreditoFuturo');
call plain_update('SPUfunOs_vlDesconto', 'funOS', '{vlDesconto,idUsuarioDesconto}');
call plain_update('SPUfunOS_vlCreditoTaxaDoExequor', 'funOS', '{vlCreditoTaxaDoExequor}');

-- Marks the order's newest line of the component as the first of a pair. Its value stays as it is.
create procedure SPUfunComponenteOsUnir2("@idComponente" integer default null, "@flAtualizaValor" boolean default null,
                                         "@idOS" integer default null, "@flUnir" boolean default true,
                                         inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funComponenteOs
    set flUnirComponente = "@flUnir"
    where idComponenteOS = (select max(idComponenteOS)
                            from funComponenteOs
                            where idOS = "@idOS" and idComponente = "@idComponente"
                              and flUnirComponente <> "@flUnir");
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- Serves the order under the plan that the deceased held before changing it. The package line must still be the
-- order's, and keeps its value: the upgrade changes what the plan pays, not what the funeral costs.
create procedure SPUfunOS_UpgradePlano("@idOS" integer default null, "@nmLogin" text default null,
                                       "@vlCredito" numeric default null, "@idTipoOS" integer default null,
                                       "@idServicoUnico" integer default null, "@idUsuario" integer default null,
                                       "@idComponenteOS" integer default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funOS
    set vlCredito = "@vlCredito", idTipoOS = "@idTipoOS", idServico = "@idServicoUnico"
    where idOS = "@idOS" and exists (select from funComponenteOs where idComponenteOS = "@idComponenteOS" and idOS = "@idOS");
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- Deletes the row of a death certificate. The order is marked as lacking one unless another is left.
create procedure SPDfunArquivoCertidaoOS("@idArquivoOS" integer default null, "@idOS" integer default null,
                                         "@nmLogin" text default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    delete from funArquivoOS where idArquivoOS = "@idArquivoOS" and idOS = "@idOS" and idTipoArquivo = 1;
    if not found then
        "@Retorno" := -1;
        return;
    end if;
    update funOS
    set flAnexoCertidao = exists (select from funArquivoOS where idOS = "@idOS" and idTipoArquivo = 1)
    where idOS = "@idOS";
    "@Retorno" := 1;
end $$;
