-- The key chooses the slip generator and the slip table, so a bank with several accounts has several rows.
insert into tbgBanco (idBanco, nmBanco, cdBanco, flExibeNaTelaDeBaixa) values
    (2, 'Bradesco', '237-2', true),
    (3, 'Itaú', '341-7', true),
    (4, 'Banco do Brasil', '001-9', true),
    (5, 'Santander', '033-7', true),
    (6, 'Bradesco Cemitério', '237-2', false),
    (7, 'Santander Cemitério', '033-7', false),
    (9, 'Grafeno', '274-7', false),
    (13, 'Safra', '422-7', false),
    (14, 'Sofisa', '637-8', false),
    (15, 'C6', '336-0', false),
    (17, 'Itaú Quietela', '341-7', false),
    (18, 'Santander Quietela', '033-7', false),
    (19, 'Caixa', '104-0', true),
    (26, 'BMP', '274-7', false),
    (27, 'BV', '655-6', false),
    (28, 'QI', '329-8', false);

-- The accounts that have a generator of their own. The firm enters their data.
insert into finContaBancaria (idContaBancaria, idBanco) values (2, 3), (3, 3), (4, 3), (5, 26), (6, 27), (7, 28);

insert into cntTipoFatura (idTipoFatura, nmTipoFatura) values
    (1, 'Adesão'),
    (2, 'Mensalidade'),
    (3, 'Carteirinha'),
    (4, 'Parcela de OS'),
    (7, 'Parcela de Venda'),
    (16, 'Resgate de Promissória'),
    (24, 'Mensalidade Avulsa');

insert into finEspecieDoc (idEspecieDoc, nmEspecieDoc, sgEspecie, cdEspecie) values
    (1, 'Duplicata Mercantil', 'DM', 2),
    (2, 'Duplicata de Serviço', 'DS', 4);

insert into finTipoPagamento (idTipoPagamento, nmTipoPagamento, idFormaPagamentoAntiga, flExigeDadosDeposito,
                              flExigeDadosCartao, flExibeNaTelaDeBaixa) values
    (1, 'Cartão de Crédito', 18, false, true, true),
    (2, 'Cartão de Débito', 22, false, true, true),
    (3, 'Cheque', 21, false, false, true),
    (4, 'Depósito', 15, true, false, true),
    (5, 'PIX', 15, true, false, true),
    (6, 'Dinheiro', 1, false, false, false); -- needs no document: it is what the others leave over
