insert into funStatusOS (idStatusOS, nmStatusOS, flAtiva) values
    (1, 'ABERTA', true),
    (2, 'EXECUTADA', true),
    (3, 'CONCLUÍDA', true);

-- The program knows "ESPÉCIE" and "BOLETO" by name, and these by key: 4, 6 and 21 need a right of their
-- own; 4, 13 and 14 are held to the slip limits; 15 falls due within ten days; 18 and 22 earn their
-- bonus however late they are paid.
insert into tbgFormaPagamento (idFormaPagamento, nmFormaPagamento, dsFormaPagamento, qtMaximaDeParcelas,
                               flAvista, flGeraNumeroDocumento, flExigeCPF, flExequor, flAcordoOS) values
    (1, 'ESPÉCIE', 'Dinheiro, no caixa da filial', 1, true, false, false, true, true),
    (4, 'BOLETO BANCÁRIO', 'Boleto bancário', 1, true, true, true, true, true),
    (6, 'NOTA PROMISSÓRIA', 'Parcelas garantidas por nota promissória', 12, false, true, true, true, false),
    (13, 'BOLETO PARCELADO', 'Um boleto bancário por parcela', 12, false, true, true, true, true),
    (14, 'BOLETO DE ACORDO', 'Boletos de uma dívida renegociada', 24, false, true, true, false, true),
    (15, 'À VISTA', 'Pagamento único em até dez dias', 1, true, false, false, true, false),
    (18, 'CARTÃO DE CRÉDITO', 'Parcelado pela operadora', 12, false, false, false, true, true),
    (21, 'CHEQUE', 'Cheques pré-datados', 6, false, true, true, true, false),
    (22, 'CARTÃO DE DÉBITO', 'Débito na maquineta', 1, true, false, false, true, true);

insert into funGrupoComponente (idGrupoComponente, nmGrupoComponente, dsGrupoComponente, flUnico) values
    (1, 'Urnas', 'A urna que a família escolhe dentro do pacote', true);

-- The one whose executor is not on the payroll, and is typed by name.
insert into funServicoPrestado (idServicoPrestado, nmServicoPrestado) values
    (25, 'Serviço Executado por Terceiro');

-- The services and components that the selling rules name by key. The firm sets their prices.
insert into cntGrupoServico (idGrupoServico, nmGrupoServico, flAtivo) values
    (1, 'Serviços Funerários', true),
    (2, 'Cerimoniais', true);

insert into cntServico (idServico, dsServico, idGrupoServico, flCerimonial, flExequor, flAtivo) values
    (1393, 'Cerimonial de Despedida do Plano', 2, true, true, true), -- comes with the plan: not counted as sold on an order
    (1405, 'Serviço Avulso', 1, false, true, true),
    (1751, 'Cerimonial de Corpo Presente', 2, true, true, true),
    (1756, 'Cerimonial de Corpo Presente com Música', 2, true, true, true),
    (1761, 'Cerimonial de Corpo Presente Completo', 2, true, true, true),
    (1763, 'Cerimonial de 7º Dia', 2, true, true, true),
    (1764, 'Cerimonial de 30º Dia', 2, true, true, true),
    (1767, 'Cerimonial de 1 Ano', 2, true, true, true),
    (2275, 'Cerimonial de Homenagem Especial', 2, true, true, true);

insert into funComponente (idComponente, idServico, flUnico, flAtualizaValorComponente, qtdTempoExecucao,
                           qtdDiasRestanteAviso) values
    (1405, 1405, false, false, null, 0), -- priced by hand
    (1751, 1751, true, true, 1, 0),      -- an order takes only one of these three
    (1756, 1756, true, false, 1, 0),
    (1761, 1761, true, false, 1, 0),
    (1763, 1763, false, false, 7, 3),    -- one of these three gets 20% off on an order that has 2275
    (1764, 1764, false, false, 30, 5),
    (1767, 1767, false, false, 366, 10),
    (2275, 2275, false, false, 1, 0);
