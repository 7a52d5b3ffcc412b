-- Writing slips, direct debits and their movements.

-- Makes the procedure that starts a slip: a row with only its invoice, and the bank's next nosso número.
create procedure slip_number_procedure(tbl text)
language plpgsql as $$
begin
    call plain_procedure('SPI' || tbl || '_nnNossoNumero',
        'inout "@idBoleto" integer default null, inout "@nnNossoNumero" text default null,
         "@idFatura" integer default null',
        format('insert into %s (idFatura) values ("@idFatura")
                returning idBoleto, nnNossoNumero into "@idBoleto", "@nnNossoNumero";', tbl));
end $$;

-- Makes the procedure that stores a slip's PIX charge and what else the bank answered. A value that is null or
-- empty leaves its column as it is.
create procedure slip_pix_procedure(name text, tbl regclass, columns text[])
language plpgsql as $$
declare
    list record;
begin
    select string_agg(declaration, ', ') declarations,
           string_agg(format('%1$s = coalesce(nullif(%2$s, ''''), %1$s)', c.name, stored), ', ') assignments
    into list
    from plain_columns(tbl, columns) c;
    call plain_procedure(name, '"@idBoleto" integer default null, ' || list.declarations,
        format('update %s set %s where idBoleto = "@idBoleto"; if not found then "@Retorno" := -1; end if;',
               tbl, list.assignments));
end $$;

do $$
declare
    tbl text;
begin
    foreach tbl in array array['braBoleto', 'itauBoleto', 'bbBoleto', 'sanBoleto', 'sanBoletoCemiterio', 'graBoleto',
                               'safraBoleto', 'sofisaBoleto', 'c6Boleto'] loop
        call slip_number_procedure(tbl);
        call plain_update('SPU' || tbl, tbl::regclass);
        call plain_insert('SPI' || tbl || 'ArquivoRemessa', (tbl || 'ArquivoRemessa')::regclass);
    end loop;

    -- A debit that is deleted takes its movements along, and one that is gone already is no refusal.
    foreach tbl in array array['caixaDebito', 'braDebito', 'itauDebito', 'bbDebito'] loop
        call plain_insert('SPI' || tbl || 'ArquivoRemessa', (tbl || 'ArquivoRemessa')::regclass);
        call plain_delete('SPD' || tbl || 'ArquivoRemessa', (tbl || 'ArquivoRemessa')::regclass);
        call plain_delete('SPD' || tbl, tbl::regclass, key => '{idDebito}',
                          children => array[(tbl || 'ArquivoRemessa')::regclass]);
    end loop;
end $$;

call plain_insert('SPIfinBoleto', 'finBoleto');
call plain_insert('SPIfinBoletoArquivoRemessa', 'finBoletoArquivoRemessa');
call plain_update('SPUfinBoletoArquivoRemessa', 'finBoletoArquivoRemessa');
call plain_update('SPUitauBoletoArquivoRemessa', 'itauBoletoArquivoRemessa');

call slip_pix_procedure('SPUsafraBoleto_Pix', 'safraBoleto', '{codQrCode, codUrlQrCode}');
call slip_pix_procedure('SPUitauBoleto_PIX2', 'itauBoleto', '{codQrCode, codUrlQrCode, dsLinhaDigitavel, cdCodBarras}');
call slip_pix_procedure('SPUsanBoletoCemiterio_PIX', 'sanBoletoCemiterio',
                        '{codQrCode, codUrlQrCode, dsLinhaDigitavel, cdCodBarras}');
call slip_pix_procedure('SPUfinBoleto_PIX', 'finBoleto',
                        '{codQrCode, codUrlQrCode, dsLinhaDigitavel, cdCodBarras, nnNossoNumero}');

-- The program has no call for these; they complete the banks' families of procedures.
call slip_pix_procedure('SPUsanBoleto_Pix', 'sanBoleto', '{codQrCode, codUrlQrCode, dsLinhaDigitavel, cdCodBarras}');
call slip_pix_procedure('SPUgraBoleto_Pix', 'graBoleto', '{codQrCode, codUrlQrCode}');
call slip_pix_procedure('SPUsofisaBoleto_Pix', 'sofisaBoleto', '{codQrCode, codUrlQrCode}');
call slip_pix_procedure('SPUc6Boleto_Pix', 'c6Boleto', '{codQrCode, codUrlQrCode}');
call plain_update('SPUfinBoleto_flImpresso', 'finBoleto', '{flImpresso}');

-- The next four serve any bank. The bank and the key name a slip, so they have no need of the account.

-- Queues a movement beside the slip, which for an Itaú slip of a bank account is not in Itaú's own table.
create procedure SPI_BoletoArquivoRemessa(
    inout "@idBoletoArquivoRemessa" integer default null, "@idBanco" integer default null,
    "@idContaBancaria" integer default null, "@idBoleto" integer default null, "@idArquivoRemessa" integer default null,
    "@cdMovimento" text default null, "@dtMovimento" timestamp default null, "@idUsuarioMovimento" integer default null,
    inout "@Retorno" integer default null)
language plpgsql as $$
declare
    tbl constant text := coalesce(
        (select tableoid::regclass::text from cntBoleto where idBanco = "@idBanco" and idBoleto = "@idBoleto"),
        (select lower(nmTabela) from cntBoletoTabela where idBanco = "@idBanco"));
begin
    "@Retorno" := case when tbl is null then -1 else 1 end;
    if tbl is not null then
        execute format('insert into %I (idBoleto, idArquivoRemessa, cdMovimento, dtMovimento, idUsuarioMovimento)
                        values ($1, $2, $3, $4, $5) returning idBoletoArquivoRemessa', tbl || 'arquivoremessa')
        into "@idBoletoArquivoRemessa"
        using "@idBoleto", optional_key("@idArquivoRemessa"), "@cdMovimento", "@dtMovimento",
              optional_key("@idUsuarioMovimento");
    end if;
end $$;

-- Deletes a movement, unless it was sent.
create procedure SPD_BoletoArquivoRemessa(
    "@idBanco" integer default null, "@idContaBancaria" integer default null,
    "@idBoletoArquivoRemessa" integer default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    delete from cntBoletoArquivoRemessa M
    where idBoletoArquivoRemessa = "@idBoletoArquivoRemessa" and idArquivoRemessa is null
      and exists (select from cntBoleto B
                  where B.idBanco = "@idBanco" and B.idBoleto = M.idBoleto and M.tableoid = slip_queue(B.tableoid));
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- Deletes a slip with the movements that still wait for a file. One that has a sent movement is refused.
create procedure SPD_Boleto(
    "@idBanco" integer default null, "@idContaBancaria" integer default null, "@idBoleto" integer default null,
    inout "@Retorno" integer default null)
language plpgsql as $$
declare
    queue constant oid := (select slip_queue(tableoid) from cntBoleto
                           where idBanco = "@idBanco" and idBoleto = "@idBoleto");
begin
    if queue is null or exists (select from cntBoletoArquivoRemessa
                                where tableoid = queue and idBoleto = "@idBoleto" and idArquivoRemessa is not null)
    then
        "@Retorno" := -1;
        return;
    end if;
    delete from cntBoletoArquivoRemessa where tableoid = queue and idBoleto = "@idBoleto";
    delete from cntBoleto where idBanco = "@idBanco" and idBoleto = "@idBoleto";
    "@Retorno" := 1;
end $$;

-- Marks a slip as printed. The mark never goes back.
create procedure SPU_Boleto_flImpresso(
    "@idBanco" integer default null, "@idContaBancaria" integer default null, "@idBoleto" integer default null,
    "@flImpresso" integer default 1, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update cntBoleto set flImpresso = flImpresso or "@flImpresso" <> 0
    where idBanco = "@idBanco" and idBoleto = "@idBoleto";
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- The same for several slips at once: each key goes with the bank in the same place. Refuses unless all
-- are there.
create procedure SPU_Boletos_flImpresso(
    "@idBanco" integer[] default null, "@idBoleto" integer[] default null, inout "@Retorno" integer default null)
language plpgsql as $$
declare
    marked integer;
begin
    update cntBoleto set flImpresso = true
    where (idBanco, idBoleto) in (select * from unnest("@idBanco", "@idBoleto"));
    get diagnostics marked = row_count;
    "@Retorno" := case when marked = (select count(distinct (b, k)) from unnest("@idBanco", "@idBoleto") S(b, k))
                       then 1 else -1 end;
end $$;

-- Keeps a bank's access token for as many seconds as the bank gave it.
create procedure SP_AtualizaToken(
    "@client_id" text default null, "@token" text default null, "@qtdValidade" integer default null,
    inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update tbgTokenAPI set token = "@token", dtToken = getdate() + make_interval(secs => "@qtdValidade")
    where client_id = "@client_id";
    "@Retorno" := case when found then 1 else -1 end;
end $$;
