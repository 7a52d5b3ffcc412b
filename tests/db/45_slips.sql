-- Slips of all banks share their keys, and a number once drawn is never issued again.
do $$
declare
    invoice integer;
    bank record;
    slip record;
    dropped text;
begin
    insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura) values (4, '001', getdate(), 100)
    returning idFatura into invoice;
    for bank in select * from cntBoletoTabela where nmTabela <> 'finBoleto' loop
        execute format('insert into %s (idFatura) values ($1) returning *', bank.nmTabela) into slip using invoice;
        dropped := slip.nnNossoNumero;
        delete from cntBoleto where idBoleto = slip.idBoleto;

        execute format('insert into %s (idFatura) values ($1) returning *', bank.nmTabela) into slip using invoice;
        assert slip.nnNossoNumero::bigint > dropped::bigint, bank.nmTabela;
        assert (select (idBoleto, idBancoBoleto) = (slip.idBoleto, bank.idBanco)
                from vwUltimoBoletoUnificado where idFatura = invoice), bank.nmTabela;
    end loop;
    assert (select count(*) = count(distinct idBoleto) and count(*) = count(BancoBoleto) from vwBoletoUnificado);
    assert (select coalesce(max(nnNossoNumero::bigint), 0) from finBoleto where idContaBancaria = 5)
           < nextval('SEQ_nnNossoNumero_idContaBancaria5');
end $$;

-- A made insert hands back a key that comes from a shared sequence.
call plain_insert('insert_debit', 'bbDebito', '{idFatura}');

do $$
declare
    invoice integer;
    debit integer;
    answer integer;
begin
    insert into cntFatura (idTipoFatura, cdReferencia, dtVencimento, vlFatura) values (4, '001', getdate(), 100)
    returning idFatura into invoice;
    insert into caixaDebito (idFatura) values (invoice);
    call insert_debit("@iddebito" => debit, "@idfatura" => invoice, "@Retorno" => answer);
    assert (select (idDebito, idBancoDebito) = (debit, 4) from vwUltimoDebitoUnificado where idFatura = invoice);
end $$;

-- The demo's slips can be printed and cancelled.
do $$
begin
    assert not exists (select from cntBoleto B
                       where dtEmissao is not null
                         and (cdCodBarras ~ '^\d{44}$' and length(dsLinhaDigitavel) = 54
                              and exists (select from cntBoletoArquivoRemessa where idBoleto = B.idBoleto)) is not true);
end $$;
