-- How the invoices are collected: slip settings, slips, direct debits, and the payments that other systems report.
-- Nothing is registered online.

-- Issuers ------------------------------------------------------------------------------------------

create table demo.issuer (idBanco, prefix, idContaBancaria, agency, account, wallet, agreement) as values
    (2, 'BOLETO ADM BRADESCO', null::integer, '1234-5', '0012345-6', '09', null),
    (3, 'BOLETO ADM ITAU', null, '1500', '05206-1', '109', null),
    (4, 'BOLETO ADM BB', null, '3456-7', '45678-9', '17', '2345678'),
    (5, 'BOLETO ADM SANTANDER', null, '4321', '13001234-5', '101', '7654321'),
    (7, 'BOLETO CEMITERIO SANTANDER 134', 1, '4321', '13005678-9', '101', '7654322'),
    (9, 'BOLETO ADM GRAFENO', null, '0001-0', '8123456-7', '01', null),
    (13, 'BOLETO ADM SAFRA', null, '11500', '005812345', '1', null),
    (14, 'BOLETO ADM SOFISA', null, '0001-9', '1234567', '121', '1234567'),
    (15, 'BOLETO ADM C6', null, '0001', '4567890', '10', null),
    (26, null, 5, '0001', '812345-6', '01', '5001'),
    (27, null, 6, '0001', '1234567-8', '500', '6001'),
    (28, null, 7, '0001', '765432-1', '09', '7001'),
    (null, null, 2, '1500', '05207-9', '109', null),
    (null, null, 3, '1500', '05208-7', '109', null),
    (null, null, 4, '1500', '05209-5', '109', null);

create table demo.beneficiary as
select E.nmRazaoSocial as name, F.cdCNPJ as cnpj, 'financeiro@example.com'::text as pix_key,
       left(L.nmLogradouro || ', ' || F.nnEndereco, 50) as address,
       'Pagável em qualquer banco até o vencimento'::text as place,
       array['Após o vencimento, cobrar multa de 2% e juros de 1% ao mês.',
             'Não receber após 60 dias do vencimento.',
             'Em caso de dúvida, procure a sua filial.'] as instructions
from tbgFilial F
join tbgEmpresa E on E.idEmpresa = F.idEmpresa
join vwEndereco L on L.idLogradouro = F.idLogradouro
where F.idFilial = 1;

update cntParametro P
set vlTexto = S.value, vlReal = case S.field when 'Num. Espécie Doc.' then 4 end
from demo.issuer I, demo.beneficiary B,
     lateral (values ('Local de Pagamento', B.place), ('Cedente', B.name), ('CNPJ do Cedente', formatarCNPJ(B.cnpj)),
                     ('Endereço Cedente', B.address), ('Cód. Agência', I.agency), ('Conta do Cedente', I.account),
                     ('Espécie Doc.', 'DS'), ('Num. Espécie Doc.', null), ('Aceite', 'N'), ('Carteira', I.wallet),
                     ('Convênio', I.agreement), ('Chave PIX', B.pix_key), ('Instrucoes1', B.instructions[1]),
                     ('Instrucoes2', B.instructions[2]), ('Instrucoes3', B.instructions[3])) S(field, value)
where P.nmParametro = I.prefix || ' - ' || S.field;

update cntParametro set vlBoolean = false, vlTexto = (select pix_key from demo.beneficiary), vlInteger = 4
where nmParametro = 'BOLETO CEMITERIO SANTANDER 134 - PIX ';

update cntParametro set vlTexto = 'Pague também com PIX' where idParametro = 8938;

update cntParametro set vlTexto = 'Cobrança de débito em atraso. Não receber após o vencimento.'
where nmParametro = 'BOLETO ADM VELURNA - Instrucoes1';

insert into finEspecieDocBanco (idBancoEspecie, idBanco, idEspecieDoc) values (1, 7, 2);
insert into finContaBancaria (idContaBancaria, idBanco, idBancoEspecie) values (1, 7, 1);

update finContaBancaria C
set flHomologada = true, nmLocalPag = B.place, nmCedente = B.name, cdCNPJ = B.cnpj, nmEnderecoCedente = B.address,
    cdCedente = I.agreement, cdEmpresa = I.agreement, cdAgencia = I.agency, cdConta = I.account, cdCarteira = I.wallet,
    cdEspecieDoc = 'DS', nnEspecieDoc = 4, cdAceite = 'N', cdChavePIX = B.pix_key, cdTipoChave = 4,
    dsInstrucao1 = B.instructions[1], dsInstrucao2 = B.instructions[2], dsInstrucao3 = B.instructions[3]
from demo.issuer I, demo.beneficiary B
where I.idContaBancaria = C.idContaBancaria;

-- The branches take these banks in turn; branch 6 bills its orders and sales through account 1 instead.
update tbgFilial set idBanco = (array[3, 2, 4, 13, 26, 5])[(idFilial - 1) % 6 + 1];
insert into finContaBancariaFilial (idContaBancaria, idFilial) values (1, 6);
insert into finContaBancariaTipoFatura (idContaBancaria, idTipoFatura) values (1, 4), (1, 7);

-- Slips, with the digits that a bank would accept --------------------------------------------------

create function demo.mod10(digits text) returns text
language plpgsql immutable parallel safe as $$
declare
    total integer := 0;
    product integer;
begin
    for i in 1..length(digits) loop
        product := (ascii(right(digits, i)) - 48) * (i % 2 + 1);
        total := total + product / 10 + product % 10;
    end loop;
    return (10 - total % 10) % 10;
end $$;

-- The modulo-11 digit, where each rule has its own answer to the remainders 0 and 1.
create function demo.mod11(digits text, top_weight integer, for_0 text, for_1 text) returns text
language plpgsql immutable parallel safe as $$
declare
    total integer := 0;
begin
    for i in 1..length(digits) loop
        total := total + (ascii(right(digits, i)) - 48) * ((i - 1) % (top_weight - 1) + 2);
    end loop;
    return case total % 11 when 0 then for_0 when 1 then for_1 else (11 - total % 11)::text end;
end $$;

-- What is the bank's own in a slip: the nosso número as printed, and the 25 free digits of the barcode.
create function demo.bank_fields(I demo.issuer, number text, out printed text, out free_field text)
language plpgsql immutable parallel safe as $$
declare
    agency constant text := split_part(I.agency, '-', 1);
    account constant text := split_part(I.account, '-', 1);
    digit text;
begin
    case I.idBanco
    when 2, 26 then
        number := lpad(number, 11, '0');
        printed := case I.idBanco when 2 then I.wallet else '' end || number || '-'
                   || demo.mod11(I.wallet || number, 7, '0', 'P');
        free_field := agency || I.wallet || number || lpad(account, 7, '0') || '0';
    when 3 then
        number := lpad(number, 8, '0');
        digit := demo.mod10(agency || account || I.wallet || number);
        printed := I.wallet || '/' || number || '-' || digit;
        free_field := I.wallet || number || digit || agency || account || demo.mod10(agency || account) || '000';
    when 4 then
        printed := I.agreement || lpad(number, 10, '0');
        free_field := '000000' || printed || I.wallet;
    when 5, 7 then
        printed := lpad(number, 7, '0') || demo.mod11(number, 9, '0', '0');
        free_field := '9' || I.agreement || lpad(printed, 13, '0') || '0101';
    when 13 then
        printed := lpad(number, 9, '0');
        free_field := '7' || agency || account || printed || '2';
    end case;
end $$;

create function demo.barcode(bank text, due date, amount numeric, free_field text) returns text
language plpgsql immutable parallel safe as $$
declare
    digits constant text := bank || '9' || (1000 + (due - date '2000-07-03') % 9000)
                            || to_char(amount * 100, 'FM0000000000') || free_field;
begin
    return left(digits, 4) || demo.mod11(digits, 9, '1', '1') || substr(digits, 5);
end $$;

create function demo.typed_field(digits text) returns text
language sql immutable parallel safe
return left(digits, 5) || '.' || substr(digits, 6) || demo.mod10(digits) || ' ';

create function demo.typed_line(barcode text) returns text
language sql immutable parallel safe
return demo.typed_field(left(barcode, 4) || substr(barcode, 20, 5)) || demo.typed_field(substr(barcode, 25, 10))
       || demo.typed_field(right(barcode, 10)) || substr(barcode, 5, 1) || ' ' || substr(barcode, 6, 14);

-- The invoices whose collection is on record: the open ones and those paid lately. Waived ones count as open.
create unlogged table demo.collected as
select I.idFatura, I.idTipoFatura, I.idFilial, I.idPagador, I.idLogradouro, I.nnEndereco, I.channel, I.created,
       F.dtVencimento, F.vlFatura, case when F.vlPago > 0 then F.dtPago end as dtPago,
       F.flExcluida or coalesce(F.vlPago = 0, false) as withdrawn, C.idPessoa as idUsuario,
       -- Remittance files go out every night. That of a day has the day's number.
       nullif(I.created::date - date '2000-01-01', getdate()::date - date '2000-01-01') as file
from demo.invoice I
join cntFatura F on F.idFatura = I.idFatura
join demo.cashier C on C.idFilial = I.idFilial
where I.channel <> 'desk'
  and (F.dtPago is null or F.dtPago > getdate() - make_interval(days => demo.scaled(case I.idTipoFatura when 2 then 120 else 500 end, 30)));

analyze demo.collected;

create unlogged table demo.slip (like cntBoleto including defaults);

insert into demo.slip (idBanco, idFatura, dsLocalPagamento, nmCedente, cdCNPJCedente, dsAgenciaCodCedente, cdCedente,
                       dsEnderecoCedente, dtEmissao, dtDocumento, nnDocumento, cdEspecieDoc, nnEspecieDoc, cdAceite,
                       nnNossoNumero, dsNossoNumero, cdCarteira, cdEspecie, vlDocumento, dtVencimento,
                       nmSacado, cdCPFSacado, flSacadoPessoaFisica, nmEnderecoSacado, nnEnderecoSacado, nmBairroSacado,
                       nmCidadeSacado, cdUFSacado, cdCEPSacado, cdCodBarras, dsLinhaDigitavel,
                       dsInstrucoes1, dsInstrucoes2, dsInstrucoes3, idFilialEmite, flImpresso,
                       dtPago, dtCredito, vlLiquido, dtTarifa, vlTarifa, dtProcessamento, idUsuarioProcessa)
select S.idBanco, S.idFatura, B.place, B.name, formatarCNPJ(B.cnpj), I.agency || '/' || I.account, I.account,
       B.address, S.created, S.dtVencimento, lpad(S.idFatura::text, 10, '0'), 'DS', 4, 'N',
       S.number, own.printed, I.wallet, 'R$', S.vlFatura, S.dtVencimento,
       left(P.nmPessoa, 50), coalesce(P.cdCPF, P.cdCNPJ), P.flPessoaFisica, left(E.nmLogradouro, 50), S.nnEndereco,
       E.nmBairro, E.nmCidade, E.sgEstado, replace(E.cdCEP, '-', ''), barcode, demo.typed_line(barcode),
       B.instructions[1], B.instructions[2], B.instructions[3], S.idFilial, S.file is not null,
       S.dtPago, S.dtPago, S.vlFatura - fee, S.dtPago, fee, S.dtPago, case when S.dtPago is not null then 1 end
from (select C.*, bank as idBanco, row_number() over (partition by bank order by C.idFatura)::text as number
      from demo.collected C
      join tbgFilial F on F.idFilial = C.idFilial,
           lateral (select case when C.idFilial = 6 and C.idTipoFatura <> 2 then 7 else F.idBanco end) route (bank)
      where C.channel = 'slip') S
join demo.issuer I on I.idBanco = S.idBanco
join tbgBanco BC on BC.idBanco = S.idBanco
join vwPessoa P on P.idPessoa = S.idPagador
join vwEndereco E on E.idLogradouro = S.idLogradouro
cross join demo.beneficiary B
cross join demo.bank_fields(I, S.number) own
cross join demo.barcode(left(BC.cdBanco, 3), S.dtVencimento::date, S.vlFatura, own.free_field) barcode
cross join lateral (select case when S.dtPago is not null then 1.90 end) charge (fee)
order by S.idFatura;

-- Every slip has its entry; those of retired or waived invoices have a cancellation too.
create unlogged table demo.slip_movement as
select S.idBanco, S.idBoleto, C.file, M.code, C.created, C.idUsuario
from demo.slip S
join demo.collected C on C.idFatura = S.idFatura
join (values ('01'), ('02')) M(code) on M.code = '01' or C.withdrawn;

do $$
declare
    bank record;
begin
    for bank in select idBanco, T.nmTabela, I.idContaBancaria, count(*) as slips
                from demo.slip
                join cntBoletoTabela T using (idBanco)
                join demo.issuer I using (idBanco)
                group by 1, 2, 3
                order by 1
    loop
        if bank.nmTabela = 'finBoleto' then
            insert into finBoleto
            select S.*, bank.idContaBancaria, B.nmBanco, B.cdBanco, null, S.dtPago is not null
            from demo.slip S
            join tbgBanco B using (idBanco)
            where S.idBanco = bank.idBanco;
            perform setval('SEQ_nnNossoNumero_idContaBancaria' || bank.idContaBancaria, bank.slips);
        else
            execute format('insert into %s select * from demo.slip where idBanco = %s', bank.nmTabela, bank.idBanco);
            perform setval('SEQ_nnNossoNumero_' || bank.nmTabela, bank.slips);
        end if;
        execute format('insert into %sArquivoRemessa (idBoleto, idArquivoRemessa, cdMovimento, dtMovimento, idUsuarioMovimento)
                        select idBoleto, file, code, created, idUsuario from demo.slip_movement
                        where idBanco = %s order by idBoleto, code', bank.nmTabela, bank.idBanco);
    end loop;
end $$;

-- Other systems issue the slips of four banks, which are only cancelled here: one each, of an open monthly fee.
do $$
declare
    slip record;
begin
    for slip in select T.nmTabela, I.*
                from (select nmTabela, row_number() over (order by idBanco) as n
                      from cntBoletoTabela where idBanco in (6, 17, 18, 19)) T
                join (select *, row_number() over (order by dtVencimento, idFatura) as n
                      from demo.invoice where idTipoFatura = 2 and channel = 'desk' and dtPago is null) I using (n)
                order by n
    loop
        execute format('with slip as (insert into %1$s (idFatura, dtVencimento, vlDocumento) values ($1, $2, $3)
                                      returning idBoleto)
                        insert into %1$sArquivoRemessa (idBoleto, idArquivoRemessa, cdMovimento, dtMovimento)
                        select idBoleto, 2, ''01'', $4 from slip', slip.nmTabela)
        using slip.idFatura, slip.dtVencimento, slip.vlFatura, slip.created;
    end loop;
end $$;

-- The slips of payment form 4 are also in the two older tables.
insert into tbgBoleto (idFaturaOS, idFunFaturaVenda, cdOcorrencia, dsCodBarras, dsLinhaDigitavel, dtVencimento,
                       dtDocumento, dtProcessamento, nmCedente, nnDocumento, vlDocumento, nnNossoNumero, nmSacado,
                       cdCPFSacado)
select FO.idFaturaOS, FV.idFunFaturaVenda, '01', S.cdCodBarras, S.dsLinhaDigitavel, S.dtVencimento,
       S.dtDocumento, S.dtEmissao, S.nmCedente, S.nnDocumento, S.vlDocumento, S.nnNossoNumero, S.nmSacado, S.cdCPFSacado
from demo.slip S
left join funFaturaOS FO on FO.idFatura = S.idFatura
left join funFaturaVenda FV on FV.idFatura = S.idFatura
where 4 in (FO.idFormaPagamento, FV.idFormaPagamento)
order by S.idFatura;

insert into bltBoleto (idFatura, idFaturaOS, cdMovimento)
select FO.idFatura, FO.idFaturaOS, '01' from tbgBoleto B join funFaturaOS FO using (idFaturaOS) order by B.idBoleto;

-- Direct debits. A debit is sent to the bank in the month before it falls due. ---------------------

do $$
declare
    tables constant text[] := '{caixaDebito, braDebito, itauDebito, bbDebito}';
begin
    for bank in 1..4 loop
        execute format($sql$
            insert into %1$s (idFatura)
            select idFatura from demo.collected where channel = 'debit' and demo.pick(idPagador, 420, 4) = %2$s order by 1;

            insert into %1$sArquivoRemessa (idDebito, idArquivoRemessa, cdMovimento, dtMovimento, idUsuarioMovimento)
            select D.idDebito, case when C.dtVencimento < getdate() + interval '1 month' then C.file end, M.code,
                   C.created, C.idUsuario
            from %1$s D
            join demo.collected C on C.idFatura = D.idFatura
            join (values ('0'), ('1')) M(code) on M.code = '0' or C.withdrawn
            order by D.idDebito, M.code;
        $sql$, tables[bank], bank);
    end loop;
end $$;

-- Payments -----------------------------------------------------------------------------------------

insert into cntBoletoArquivoRetorno (idFatura, flBoletoPago, dtPagoRetorno, vlLiquidoRetorno, dtProcessamentoRetorno,
                                     idUsuarioProcessa)
select idFatura, true, dtPago, vlLiquido, dtProcessamento, idUsuarioProcessa
from demo.slip where dtPago is not null order by idFatura;

insert into cntDebitoArquivoRetorno (idFatura, flDebitoPago, dtPagoRetorno, vlLiquidoRetorno, dtProcessamentoRetorno,
                                     idUsuarioProcessa)
select idFatura, true, dtPago, vlFatura, dtPago, 1
from demo.collected where channel = 'debit' and dtPago is not null order by idFatura;

insert into cntCartaoTransacao (idFatura, flRecorrencia, flPago, dtGerado, dtTransacao, vlTransacao, idUsuario)
select idFatura, idTipoFatura = 2, true, dtPago, dtPago, vlFatura, idUsuario
from demo.collected where channel = 'card' and dtPago is not null order by idFatura;

insert into cntBoletosRecebidos (idFatura, dtSeguranca, dtRecebimento, idUsuario, idFilial)
select idFatura, dtPago, dtPago, idUsuario, idFilial
from demo.collected where channel = 'correspondent' and dtPago is not null order by idFatura;

-- A payment by debit card is registered with its document. It takes the key of its invoice.
insert into tbgPagamento (idPagamento, dtPagamento, vlPagamento, idUsuario)
select F.idFatura, F.dtPago, F.vlPago, F.idPessoaBaixa
from funFaturaOS FO
join cntFatura F on F.idFatura = FO.idFatura
where FO.idFormaPagamento = 22 and F.dtPago is not null;

insert into tbgFaturaPagamento (idFatura, idPagamento) select idPagamento, idPagamento from tbgPagamento;

insert into tbgPagamentoDoc (idPagamento, idFormaPagamento, vlPagamento, cdAUT, cd4DigitosCartao)
select idPagamento, 22, vlPagamento, 99999 + demo.pick(idPagamento, 421, 900000), 999 + demo.pick(idPagamento, 422, 9000)
from tbgPagamento order by idPagamento;
