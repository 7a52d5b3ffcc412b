-- A sale, its lines and their parts.

call plain_insert('SPIfunHistoricoVenda', 'funHistoricoVenda', '{idVenda,dsHistorico,idUsuario}');

-- SPIfunVenda numbers a new sale, and SPUfunVenda rewrites one. Both keep the recipient of its service invoice: one
-- that differs from the newest is added after it, unless the invoice has been issued.
do $$
declare
    edited constant text[] := '{dtVenda,idOS,idUsuarioVende,idFilialVende,dsObservacao,idPessoa,idLogradouroReside,
                                nnEnderecoReside,dsComplementoReside,dsPontoRefReside,idContrato,flVendaUsoFuturo}';
    addressed constant text[] := '{idPessoaNFSe,idLogradouroNFSe,nnEnderecoNFSe,dsComplementoNFSe,dsPontoRefNFSe}';
    sale record;
    recipient record;
    keep_recipient text;
begin
    select string_agg(declaration, ', ') declarations, string_agg(name, ', ') names, string_agg(stored, ', ') stored
    into sale from plain_columns('funVenda', edited);
    select string_agg(declaration, ', ') declarations, string_agg(name, ', ') names, string_agg(stored, ', ') stored
    into recipient from plain_columns('fisDestinatarioNFSe', addressed);

    keep_recipient := format($text$
        insert into fisDestinatarioNFSe (idVenda, %1$s)
        select "@idVenda", %2$s
        where not exists (select
                          from (select * from fisDestinatarioNFSe where idVenda = "@idVenda"
                                order by idDestinatarioNFSe desc limit 1) newest
                          where flEmitida or (%1$s) is not distinct from (%2$s));$text$,
        recipient.names, recipient.stored);

    call plain_procedure('SPIfunVenda',
        concat_ws(', ', 'inout "@idVenda" integer default null', 'inout "@cdVenda" integer default null',
                  sale.declarations, recipient.declarations),
        format('insert into funVenda (%s) values (%s) returning idVenda, cdVenda into "@idVenda", "@cdVenda";',
               sale.names, sale.stored) || keep_recipient);
    call plain_procedure('SPUfunVenda',
        concat_ws(', ', '"@idVenda" integer default null', sale.declarations, recipient.declarations),
        format('update funVenda set (%s) = (%s) where idVenda = "@idVenda";', sale.names, sale.stored)
        || 'if not found then "@Retorno" := -1; return; end if;' || keep_recipient);
end $$;

call plain_insert('SPIfunComponenteVenda', 'funComponenteVenda');
call plain_update('SPUfunComponenteVendaDesconto', 'funComponenteVenda', '{vlDesconto}');
-- The line's parts and its ceremony go with it.
call plain_delete('SPDfunComponenteVenda', 'funComponenteVenda');

-- The stock movement of a part is the stock system's, and a change of quantity leaves it alone.
call plain_insert('SPIfunSubComponenteVenda', 'funSubComponenteVenda');
call plain_update('SPUfunSubComponenteVenda', 'funSubComponenteVenda', '{qtSubComponenteVenda}');
call plain_delete('SPDfunSubComponenteVenda', 'funSubComponenteVenda');

-- Marks the sale's newest line of the component as the first of a pair. Its value stays as it is, as in an order.
create procedure SPUfunComponenteVendaUnir("@idComponente" integer default null,
                                           "@flAtualizaValor" boolean default null, "@idVenda" integer default null,
                                           "@flUnir" boolean default true, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funComponenteVenda
    set flUnirComponente = "@flUnir"
    where idComponenteVenda = (select max(idComponenteVenda)
                               from funComponenteVenda
                               where idVenda = "@idVenda" and idComponente = "@idComponente"
                                 and flUnirComponente <> "@flUnir");
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- Gives a line's help cost to a user, who becomes its seller, with the cost that it was worked out from, if any.
create procedure SPUfunComponenteVendaComissiona("@idComponenteVenda" integer default null,
                                                 "@vlComissiona" numeric default null,
                                                 "@idUsuarioComissiona" integer default null,
                                                 "@idUsuarioVenda" integer default null,
                                                 "@idFilialVenda" integer default null,
                                                 "@vlCusto" numeric default null,
                                                 "@idUsuarioCusto" integer default null,
                                                 inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funComponenteVenda
    set vlComissao = "@vlComissiona", idUsuarioComissiona = "@idUsuarioComissiona", idUsuarioVenda = "@idUsuarioVenda",
        idFilialVenda = "@idFilialVenda", vlCusto = "@vlCusto", idUsuarioCusto = "@idUsuarioCusto"
    where idComponenteVenda = "@idComponenteVenda";
    "@Retorno" := case when found then 1 else -1 end;
end $$;
