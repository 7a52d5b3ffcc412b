-- The reversal of a write-off: the instalment is open again, and cntEstorno keeps the payment as it stood, with the
-- reason and who authorised it. Only the last paid instalment of an order or a sale can be reversed: the next one by
-- due date (ties by reference, then key), if any, must be open. The record of the money
-- taken (tbgPagamento) stays: it was taken. Refused (-1): an unpaid or excluded invoice, or one whose next instalment
-- is paid.
create procedure SPNcntEstorno(inout "@idEstorno" integer default null, "@dtEstorno" timestamp default null,
                               "@dsComentario" text default null, "@idAutorizado" integer default null,
                               "@idFatura" integer default null, "@nmLoginConectado" varchar default null,
                               inout "@Retorno" integer default null)
language plpgsql as $$
declare
    invoice cntFatura;
    siblings integer[];
begin
    select array_agg(idFatura) into siblings
    from (select S.idFatura
          from funFaturaOS V
          join funFaturaOS S on S.idOS = V.idOS
          where V.idFatura = "@idFatura"
          union all
          select S.idFatura
          from funFaturaVenda V
          join funFaturaVenda S on S.idVenda = V.idVenda
          where V.idFatura = "@idFatura") L;
    -- All of them, so that no write-off of the next one slips in between.
    perform from cntFatura where idFatura = any(siblings) order by idFatura for update;
    select * into invoice from cntFatura where idFatura = "@idFatura" for update;
    if not found or invoice.dtPago is null or invoice.flExcluida or siblings is null
       or nullif(btrim("@dsComentario"), '') is null
       or (select N.dtPago is not null
           from cntFatura N
           where N.idFatura = any(siblings) and not N.flExcluida
             and (N.dtVencimento, N.cdReferencia, N.idFatura)
                 > (invoice.dtVencimento, invoice.cdReferencia, invoice.idFatura)
           order by N.dtVencimento, N.cdReferencia, N.idFatura
           limit 1) then
        "@Retorno" := -1;
        return;
    end if;

    insert into cntEstorno (idFatura, dtEstorno, dsComentario, idAutorizado, dtPago, vlPago)
    values (invoice.idFatura, coalesce("@dtEstorno", getdate()), "@dsComentario", optional_key("@idAutorizado"),
            invoice.dtPago, invoice.vlPago)
    returning idEstorno into "@idEstorno";
    update cntFatura
    set dtPago = null, vlPago = null, idPessoaBaixa = null, idFilialBaixa = null,
        nmLoginConectado = left("@nmLoginConectado", 50)
    where idFatura = invoice.idFatura;
    "@Retorno" := 1;
end $$;
