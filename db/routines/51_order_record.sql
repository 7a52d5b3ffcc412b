-- The order's own row, its status and its history.

call plain_insert('SPIfunHistoricoOs', 'funHistoricoOS');
call plain_insert('SPIfunHistoricoOs2', 'funHistoricoOS', '{idOS,dsHistorico,idPessoa}');

-- Any status may follow any other. The order remembers when it was executed and concluded until it is reopened,
-- and its history keeps the change with the reason given.
create procedure SPUfunOS_idStatus("@idOS" integer default null, "@idStatusOS" integer default null,
                                   "@dsAteracaoStatus" text default null, "@nmUsuarioConectado" text default null,
                                   "@idUsuarioConectado" integer default null, inout "@Retorno" integer default null)
language plpgsql as $$
declare
    previous text;
    chosen text := (select nmStatusOS from funStatusOS where idStatusOS = "@idStatusOS");
begin
    perform from funOS where idOS = "@idOS" for update;
    select S.nmStatusOS into previous from funOS join funStatusOS S using (idStatusOS) where idOS = "@idOS";
    if previous is null or chosen is null then
        "@Retorno" := -1;
        return;
    end if;

    update funOS
    set idStatusOS = "@idStatusOS",
        dtExecutada = case "@idStatusOS" when 1 then null when 2 then coalesce(dtExecutada, getdate())
                                         else dtExecutada end,
        dtConcluida = case "@idStatusOS" when 1 then null when 2 then null
                                         when 3 then coalesce(dtConcluida, getdate()) else dtConcluida end
    where idOS = "@idOS";
    insert into funHistoricoOS (idOS, idPessoa, dsHistorico)
    values ("@idOS", "@idUsuarioConectado",
            format('STATUS ALTERADO DE %s PARA %s', rtrim(previous), rtrim(chosen))
            || coalesce('. MOTIVO: ' || nullif("@dsAteracaoStatus", ''), ''));
    "@Retorno" := 1;
end $$;

call plain_insert('SPIfunArquivoOS', 'funArquivoOS');
call plain_delete('SPDfunArquivoOS', 'funArquivoOS');
