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

call plain_insert('SPIcntEventoContrato2', 'cntEventoContrato');
call plain_update('SPUcntEventoContrato', 'cntEventoContrato');
call plain_update('SPUcntAdesoesServicoCliente_idCarencia', 'cntAdesoesServicoCliente', '{idCarencia}');

-- Notes that the traffic insurance pays for the funeral.
create procedure SPUfunOs_DPVAT("@idOs" integer default null, "@dsObsDPVAT" text default null,
                                "@nmLogin" text default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funOS set dsObsDPVAT = left("@dsObsDPVAT", 500) where idOS = "@idOs";
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- Sets the amount released to pay the partners of an out-of-area order.
create procedure SPUfunOS_vlLiberadoOS("@idOS" integer default null, "@nmUsuarioConectado" text default null,
                                       "@Valor" numeric default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funOS set vlLiberadoOS = "@Valor" where idOS = "@idOS";
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- SPIfunOS and SPUfunOS. They take some seventy parameters, nearly all the same, so both are made from one text.
--
-- Besides the order they write what it says of its people: the death and the particulars of the deceased (never of
-- the living person of a body-member order), the documents and phones of a requester who is no firm, and the recipient
-- of the service invoice while that is not issued. Of the people's own rows an update writes only the particulars
-- that "@dsCamposPessoas" names (",cdFoneSMS,nnPeso,"), those that the window changed, so that a correction made in
-- another window meanwhile is kept; without it, all of them, as an insert does. The number, the branches, the registering user and the insurance
-- claim are decided once, on insert. When an update names another deceased, the former one is alive again, unless
-- another order buries that person.
--
-- An update writes only what the order's own fields decide. The status with its dates, the fee credit and the
-- discount belong to the actions that move them, which lock the order and read it again, so the update leaves them as
-- stored: otherwise a window open since before such an action would write back what it read. The plan's credit is
-- written only when it is passed, as the window passes it when it has worked it out anew.
do $$
declare
    edited constant text[] := '{
        dtOS, idTipoOS, idStatusOS, idContrato, idConvenio, flTitularFalecido, flAtendimentoPorTelefone,
        idPessoaSolicitante, idParentescoSolicitante, idMaeSolicitante, idPessoaAvalista,
        idLogradouroSolicitante, nnEnderecoSolicitante, dsComplementoEndereco, dsPontoRefEndereco,
        idParentescoContato1, nmContato1, cdTelefoneContato1, idParentescoContato2, nmContato2, cdTelefoneContato2,
        idPessoaFalecida, flOSDeMembro, nmMembroCorpo, idTipoFalecido, idCausaMorte, idMedico, dsLocalFalecimento,
        nnBoletimOcorrencia, idEstadoCorpo, idCidadeCorpo,
        idLogradouroVelorio, nnEnderecoVelorio, dsComplementoVelorio, dsLocalVelorio,
        idLogradouroVelorio2, nnEndVelorio2, dsComplementoVelorio2, idCemiterio, dtSepultamento,
        flComTrasladoAereo, flNaoExibirObtuario, flOSTerceirizada, flOsForaAtuacao, idIntermediador,
        vlCredito, vlCreditoTaxaDoExequor, vlDesconto, idUsuarioDesconto, dsNotaFiscal, dsComentario, dsJustificativa}';
    decided_once constant text[] := '{idFilialDestino, idFilialCadastro, idUsuarioCadastro, flOSSinistro}';
    moved_elsewhere constant text[] := '{idStatusOS, vlCredito, vlCreditoTaxaDoExequor, vlDesconto, idUsuarioDesconto}';

    other_parameters constant text := '
        "@cdOS" integer default null, "@idServicoUnico" integer default null, "@flAnexoCertidao" boolean default null,
        "@idUsuarioConectado" integer default null,
        "@dtFalecimento" timestamp default null, "@dtNascimentoFalecido" timestamp default null,
        "@idReligiao" integer default null, "@idProfissao" integer default null, "@idEstadoCivil" integer default null,
        "@idTipoAposentadoria" integer default null, "@nnPeso" numeric default null, "@nnAltura" numeric default null,
        "@cdCPFSolicitante" text default null, "@cdRGSolicitante" text default null,
        "@cdTelefoneSolicitante" text default null, "@cdFoneSMS" text default null,
        "@idPessoaNFSe" integer default null, "@idLogradouroNFSe" integer default null,
        "@nnEnderecoNFSe" text default null, "@dsComplementoNFSe" text default null, "@dsPontoRefNFSe" text default null,
        "@dsCamposPessoas" text default null';

    known_type constant text := $text$
        if not exists (select from funTipoOS where idTipoOS = "@idtipoos") then
            "@Retorno" := -1;
            return;
        end if;$text$;

    insert_order constant text := $text$
        insert into funOS (%s, idServico, flAnexoCertidao)
        values (%s, optional_key("@idServicoUnico"), "@flAnexoCertidao")
        returning idOS into "@idOS";$text$;

    update_order constant text := $text$
        perform from funOS where idOS = "@idOS" for update;
        if not found then
            "@Retorno" := -1;
            return;
        end if;
        update tbgPessoaFisica P set dtFalecimento = null
        from funOS OS
        where OS.idOS = "@idOS" and not OS.flOSDeMembro
          and P.idPessoa = OS.idPessoaFalecida and P.idPessoa <> "@idpessoafalecida"
          and not exists (select from funOS O
                          where O.idPessoaFalecida = P.idPessoa and O.idOS <> OS.idOS and not O.flOSDeMembro);
        update funOS
        set (%s) = (%s), idServico = optional_key("@idServicoUnico"), vlCredito = coalesce("@vlcredito", vlCredito),
            flAnexoCertidao = case when "@flAnexoCertidao" or flAnexoCertidao is not null then "@flAnexoCertidao" end
        where idOS = "@idOS";$text$;

    write_people constant text := $text$
        update tbgPessoaFisica
        set dtFalecimento = case when %1$s then "@dtFalecimento" else dtFalecimento end,
            dtNascimento = case when %2$s then "@dtNascimentoFalecido" else dtNascimento end,
            idReligiao = case when %3$s then optional_key("@idReligiao") else idReligiao end,
            idProfissao = case when %4$s then optional_key("@idProfissao") else idProfissao end,
            idEstadoCivil = case when %5$s then optional_key("@idEstadoCivil") else idEstadoCivil end,
            idTipoAposentadoria = case when %6$s then optional_key("@idTipoAposentadoria") else idTipoAposentadoria end,
            nnPeso = case when %7$s then "@nnPeso" else nnPeso end,
            nnAltura = case when %8$s then "@nnAltura" else nnAltura end
        where idPessoa = "@idpessoafalecida" and "@flosdemembro" is not true
          and (%1$s or %2$s or %3$s or %4$s or %5$s or %6$s or %7$s or %8$s);

        update tbgPessoaFisica
        set cdCPF = case when %9$s then left("@cdCPFSolicitante", 11) else cdCPF end,
            cdRG = case when %10$s then left("@cdRGSolicitante", 20) else cdRG end
        where idPessoa = "@idpessoasolicitante" and (%9$s or %10$s);
        update tbgPessoa
        set cdTelefones = case when %11$s then left("@cdTelefoneSolicitante", 200) else cdTelefones end,
            cdFoneSMS = case when %12$s then left("@cdFoneSMS", 11) else cdFoneSMS end
        where idPessoa = "@idpessoasolicitante" and flPessoaFisica and (%11$s or %12$s);

        if "@idPessoaNFSe" > 0 then
            insert into fisDestinatarioNFSe (idOS, idPessoaNFSe)
            select "@idOS", "@idPessoaNFSe" where not exists (select from fisDestinatarioNFSe where idOS = "@idOS");
            update fisDestinatarioNFSe
            set idPessoaNFSe = "@idPessoaNFSe", idLogradouroNFSe = optional_key("@idLogradouroNFSe"),
                nnEnderecoNFSe = left("@nnEnderecoNFSe", 10), dsComplementoNFSe = left("@dsComplementoNFSe", 100),
                dsPontoRefNFSe = left("@dsPontoRefNFSe", 100)
            where idDestinatarioNFSe = (select max(idDestinatarioNFSe) from fisDestinatarioNFSe where idOS = "@idOS")
              and not flEmitida;
        end if;$text$;

    list record;
    people text;
begin
    -- Whether the parameters name a particular to write.
    select format(write_people, variadic array_agg(format('("@dsCamposPessoas" is null or "@dsCamposPessoas" like %L)',
                                                          '%,' || field || ',%') order by n))
    into people
    from unnest('{dtFalecimento, dtNascimentoFalecido, idReligiao, idProfissao, idEstadoCivil, idTipoAposentadoria,
                  nnPeso, nnAltura, cdCPFSolicitante, cdRGSolicitante, cdTelefoneSolicitante, cdFoneSMS}'::text[])
         with ordinality as F(field, n);

    select string_agg(declaration, ', ') declarations, string_agg(name, ', ') names, string_agg(stored, ', ') stored
    into list from plain_columns('funOS', edited || decided_once);
    call plain_procedure('SPIfunOS',
        concat_ws(', ', 'inout "@idOS" integer default null', list.declarations, other_parameters,
                  '"@nmLogin" text default null'),
        known_type || format(insert_order, list.names, list.stored) || people);

    select string_agg(declaration, ', ') declarations,
           string_agg(name, ', ') filter (where not lower(name) = any(lower(moved_elsewhere::text)::text[])) names,
           string_agg(stored, ', ') filter (where not lower(name) = any(lower(moved_elsewhere::text)::text[])) stored
    into list from plain_columns('funOS', edited);
    call plain_procedure('SPUfunOS',
        concat_ws(', ', '"@idOS" integer default null', list.declarations, other_parameters,
                  '"@nmUsuarioConectado" text default null'),
        known_type || format(update_order, list.names, list.stored) || people);
end $$;
