-- The look-up tables of orders, sales and receipts. The program names the kept rows by key.

call plain_procedures('funStatusOS', keep => '{1,2,3}');
call plain_procedures('tbgFormaPagamento', suffix => '2', keep => '{4,6,13,14,18,21,22}');
call plain_procedures('funTipoFalecido');
call plain_procedures('funItemAuxiliar');
call plain_procedures('funBanco');
call plain_procedures('funTipoAjudaCusto');
call plain_procedures('funConvenio');
call plain_procedures('cntArquivoImpressao');
call plain_update('SPUfunCausaMorteDpvat', 'funCausaMorte', '{flDpvat}');
