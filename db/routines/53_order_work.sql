-- The work done for an order, what was paid for it outside, the material it used, and the help costs of its lines.

call plain_procedures('funServicoPrestadoOS');
call plain_procedures('funCustoOS');
call plain_insert('SPIfunItemAuxiliarOS', 'funItemAuxiliarOS');
call plain_delete('SPDfunItemAuxiliarOS', 'funItemAuxiliarOS');

-- A daily rate takes the place of the work that it pays for: that row's executor earns nothing more for it, and its
-- mark says why. The outsourced-service receipt sums the executor's column, so the value goes as well as the mark.
create procedure SPUfunServicoPrestadoOSValorComisao("@idServicoPrestadoOS" integer default null,
                                                     inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funServicoPrestadoOS
    set flComissaoZerada = true, vlComissaoExecutante = 0
    where idServicoPrestadoOS = "@idServicoPrestadoOS";
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- Gives a line's help cost to a user, who becomes its seller, with the cost that it was worked out from, if any.
create procedure SPUfunComponenteOSComissiona("@idComponenteOS" integer default null,
                                              "@vlComissiona" numeric default null,
                                              "@idUsuarioComissiona" integer default null,
                                              "@idUsuarioVenda" integer default null,
                                              "@idFilialVenda" integer default null,
                                              "@vlCusto" numeric default null,
                                              "@idUsuarioCusto" integer default null,
                                              inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funComponenteOS
    set vlComissao = "@vlComissiona", idUsuarioComissiona = "@idUsuarioComissiona", idUsuarioVenda = "@idUsuarioVenda",
        idFilialVenda = "@idFilialVenda", vlCusto = "@vlCusto", idUsuarioCusto = "@idUsuarioCusto"
    where idComponenteOS = "@idComponenteOS";
    "@Retorno" := case when found then 1 else -1 end;
end $$;
