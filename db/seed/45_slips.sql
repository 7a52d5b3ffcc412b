insert into cntParametro (idParametro, nmParametro, vlBoolean) values
    (8938, 'BOLETO CEMITERIO - Mensagem e WebService PIX', null),
    (9054, 'BOLETO ITAU - Registrar on-line com PIX', false),
    (9110, 'BOLETO SAFRA - Gerar PIX', false);

-- The remaining settings are read by name.
call advance_identities();

insert into cntParametro (nmParametro, vlInteger, vlReal) values
    ('BOLETO EXEQUOR - Qtd. Maxima de boletos por OS (Associado)', 10, null),
    ('BOLETO EXEQUOR - Qtd. Maxima de boletos por OS (Particular)', 6, null),
    ('BOLETO EXEQUOR - Qtd. Maxima de boletos (Acordo de OS - Associado)', 18, null),
    ('BOLETO EXEQUOR - Qtd. Maxima de boletos (Acordo de OS - Particular)', 12, null),
    ('BOLETO EXEQUOR - Valor Minimo para geracao (Associado)', null, 50),
    ('BOLETO EXEQUOR - Valor Minimo para geracao (Particular)', null, 100),
    ('BOLETO EXEQUOR - Valor Minimo para geracao (Acordo de OS - Associado)', null, 30),
    ('BOLETO EXEQUOR - Valor Minimo para geracao (Acordo de OS - Particular)', null, 50);

-- What each issuer prints on its slips, for the firm to fill in. Some names do end in a blank.
insert into cntParametro (nmParametro)
select prefix || ' - ' || field
from (values ('BOLETO ADM BRADESCO', array['Carteira']),
             ('BOLETO ADM ITAU', array['Carteira', 'Chave PIX']),
             ('BOLETO ADM BB', array['Carteira', 'Convênio']),
             ('BOLETO ADM SANTANDER', array['Convênio', 'Chave PIX ', 'Mensagem PIX ', 'WebService PIX ']),
             ('BOLETO ADM GRAFENO', array['Carteira']),
             ('BOLETO ADM SAFRA', array['Carteira']),
             ('BOLETO ADM SOFISA', array['Convênio']),
             ('BOLETO ADM C6', array['Carteira']),
             ('BOLETO CEMITERIO SANTANDER 134', array['Convênio', 'PIX '])) issuer (prefix, own_fields),
     unnest(array['Local de Pagamento', 'Cedente', 'CNPJ do Cedente', 'Endereço Cedente', 'Cód. Agência',
                  'Conta do Cedente', 'Espécie Doc.', 'Num. Espécie Doc.', 'Aceite', 'Instrucoes1', 'Instrucoes2',
                  'Instrucoes3', 'Instrucoes4', 'Instrucoes5', 'Instrucoes6'] || own_fields) field
union all
-- Branch 93 prints its own instructions, whatever the bank.
select 'BOLETO ADM VELURNA - Instrucoes' || line from generate_series(1, 6) line;
