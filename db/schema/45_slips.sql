-- Bank slips and direct debits.
--
-- The outside remittance process wants a table of slips and a queue of movements for each bank. Each
-- pair inherits from the two tables below, which hold no row themselves: reading, changing or deleting
-- through them reaches every bank, and only an insert has to name the bank's own table.

-- One sequence for all banks: a key names one slip, and the highest key of an invoice is its newest.
create sequence SEQ_idBoleto as integer;
create sequence SEQ_idBoletoArquivoRemessa as integer;

-- A slip is born with only its invoice and its number, and is completed in the same transaction.
create table cntBoleto (
    idBoleto integer not null default nextval('SEQ_idBoleto'),
    idBanco integer not null,
    idFatura integer not null,
    dsLocalPagamento varchar(90),
    nmCedente varchar(50),
    cdCNPJCedente varchar(20),
    dsAgenciaCodCedente varchar(30),
    cdCedente varchar(10),
    dsEnderecoCedente varchar(50),
    dtEmissao timestamp(3),
    dtDocumento timestamp(3),
    nnDocumento varchar(25),
    cdEspecieDoc varchar(3),
    nnEspecieDoc integer,
    cdAceite varchar(1),
    nnNossoNumero varchar(25) not null,
    dsNossoNumero varchar(25),
    cdCarteira varchar(3),
    cdEspecie varchar(2),
    vlDocumento numeric(14,2),
    dtVencimento timestamp(3),
    nmSacado varchar(50),
    cdCPFSacado varchar(15),
    nmEnderecoSacado varchar(50),
    nnEnderecoSacado varchar(10),
    nmBairroSacado varchar(50),
    nmCidadeSacado varchar(30),
    cdUFSacado varchar(2),
    cdCEPSacado varchar(10),
    cdCodBarras varchar(50),
    dsLinhaDigitavel varchar(60),
    dsInstrucoes1 varchar(75),
    dsInstrucoes2 varchar(75),
    dsInstrucoes3 varchar(75),
    dsInstrucoes4 varchar(75),
    dsInstrucoes5 varchar(75),
    dsInstrucoes6 varchar(75),
    idFilialEmite integer,
    flImpresso boolean not null default false,
    flSacadoPessoaFisica boolean not null default false,
    -- Only the cemetery accounts grant a discount.
    vlDesconto numeric(14,2),
    dtLimiteDesconto timestamp(3),
    -- The PIX charge: its copy-and-paste text, and its location (BV sends the QR image instead).
    codQrCode varchar(400),
    codUrlQrCode text,
    -- Filled from the bank's return file.
    dtPago timestamp(3),
    dtCredito timestamp(3),
    vlLiquido numeric(14,2),
    dtTarifa timestamp(3),
    vlTarifa numeric(14,2),
    dtProcessamento timestamp(3),
    idUsuarioProcessa integer,
    constraint rows_belong_to_a_bank check (false) no inherit
);

create table cntBoletoArquivoRemessa (
    idBoletoArquivoRemessa integer not null default nextval('SEQ_idBoletoArquivoRemessa'),
    idBoleto integer not null,
    idArquivoRemessa integer,        -- null while it waits for a file; 1 when carried out online
    cdMovimento varchar(2) not null, -- "01" entry, "PX" entry with a PIX charge, "02" cancellation
    dtMovimento timestamp(3) not null,
    idUsuarioMovimento integer,
    constraint rows_belong_to_a_bank check (false) no inherit
);

-- Where each bank's slips are. The queue is named as the table, followed by "ArquivoRemessa".
create table cntBoletoTabela (
    idBanco integer primary key,
    nmTabela varchar(40) not null
);

insert into cntBoletoTabela (idBanco, nmTabela) values
    (2, 'braBoleto'), (3, 'itauBoleto'), (4, 'bbBoleto'), (5, 'sanBoleto'),
    (6, 'braBoletoCemiterio'), (7, 'sanBoletoCemiterio'), (9, 'graBoleto'), (13, 'safraBoleto'),
    (14, 'sofisaBoleto'), (15, 'c6Boleto'), (17, 'itauBoletoQuietela'), (18, 'sanBoletoQuietela'),
    (19, 'caixaBoletoOpcao'), (26, 'finBoleto'), (27, 'finBoleto'), (28, 'finBoleto');

-- A nosso número comes from a sequence, so that of a deleted or rolled-back slip is never used again.
do $$
declare
    family record;
begin
    for family in select nmTabela, min(idBanco) as idBanco from cntBoletoTabela group by 1 order by 2 loop
        execute format($ddl$
            create table %1$s (
                primary key (idBoleto),
                foreign key (idFatura) references cntFatura,
                foreign key (idFilialEmite) references tbgFilial
            ) inherits (cntBoleto);

            create table %1$sArquivoRemessa (
                primary key (idBoletoArquivoRemessa),
                foreign key (idBoleto) references %1$s
            ) inherits (cntBoletoArquivoRemessa);
        $ddl$, family.nmTabela);

        continue when family.nmTabela = 'finBoleto'; -- numbered by account, below
        execute format($ddl$
            create sequence SEQ_nnNossoNumero_%1$s;
            alter table %1$s
                alter idBanco set default %2$s,
                add check (idBanco = %2$s),
                alter nnNossoNumero set default nextval('SEQ_nnNossoNumero_%1$s')::text,
                add unique (nnNossoNumero);
        $ddl$, family.nmTabela, family.idBanco);
    end loop;

    for account in 2..7 loop
        execute format('create sequence SEQ_nnNossoNumero_idContaBancaria%s', account);
    end loop;
end $$;

-- The cancellation of a slip that another system issued is queued without looking for the slip.
do $$
declare
    queue text;
begin
    for queue in select nmTabela || 'ArquivoRemessa' from cntBoletoTabela where idBanco in (17, 18, 19) loop
        execute format('alter table %1$s drop constraint %1$s_idBoleto_fkey; create index on %1$s (idBoleto)', queue);
    end loop;
end $$;

-- Slips whose beneficiary is a bank account.
alter table finBoleto
    add idContaBancaria integer not null references finContaBancaria,
    add nmBanco varchar(80),
    add cdBanco varchar(6),
    add idBoletoAntigo integer,
    add flBoletoPago boolean not null default false,
    add unique (idContaBancaria, nnNossoNumero);

-- Direct debits are made by another system and only withdrawn here. They are laid out as the slips are.

create sequence SEQ_idDebito as integer;
create sequence SEQ_idDebitoArquivoRemessa as integer;

create table cntDebito (
    idDebito integer not null default nextval('SEQ_idDebito'),
    idBancoDebito integer not null, -- not a tbgBanco key: 1 Caixa, 2 Bradesco, 3 Itaú, 4 Banco do Brasil
    idFatura integer not null,
    constraint rows_belong_to_a_bank check (false) no inherit
);

create table cntDebitoArquivoRemessa (
    idDebitoArquivoRemessa integer not null default nextval('SEQ_idDebitoArquivoRemessa'),
    idDebito integer not null,
    idArquivoRemessa integer,        -- null while it waits for a file
    cdMovimento varchar(1) not null, -- "0" registration, "1" cancellation
    dtMovimento timestamp(3) not null,
    idUsuarioMovimento integer,
    constraint rows_belong_to_a_bank check (false) no inherit
);

do $$
declare
    tables constant text[] := '{caixaDebito, braDebito, itauDebito, bbDebito}';
begin
    for bank in 1..cardinality(tables) loop
        execute format($ddl$
            create table %1$s (
                primary key (idDebito),
                foreign key (idFatura) references cntFatura,
                check (idBancoDebito = %2$s)
            ) inherits (cntDebito);
            alter table %1$s alter idBancoDebito set default %2$s;

            create table %1$sArquivoRemessa (
                primary key (idDebitoArquivoRemessa),
                foreign key (idDebito) references %1$s
            ) inherits (cntDebitoArquivoRemessa);
        $ddl$, tables[bank], bank);
    end loop;
end $$;
