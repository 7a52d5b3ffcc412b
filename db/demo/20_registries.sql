insert into funTipoOSEmpresa (idTipoOS, idEmpresa)
select idTipoOS, idEmpresa from funTipoOS, tbgEmpresa;

insert into funMedico (idPessoa) select generate_series(13, 20);

insert into funCemiterio (idCemiterio, nmCemiterio, flDesativado) values
    (1, 'CEMITÉRIO MUNICIPAL', false),
    (2, 'PARQUE DOS IPÊS BRANCOS', false),
    (3, 'JARDIM DAS OLIVEIRAS', false),
    (4, 'CEMITÉRIO SÃO MIGUEL', false),
    (5, 'MEMORIAL DA COLINA', false),
    (6, 'CREMATÓRIO LUZ DO POENTE', false),
    (7, 'CEMITÉRIO VELHO DA MATRIZ', true);

insert into funCustoComTerceiros (idCusto, dsCusto) values
    (1, 'TAXA DE SEPULTAMENTO'),
    (2, 'CARTÓRIO'),
    (3, 'FRETE AÉREO'),
    (4, 'PEDÁGIO E COMBUSTÍVEL'),
    (5, 'ALUGUEL DE CAPELA');

insert into funEmpresaParceira (idParceira, nmEmpresaParceira, cdCNPJ, idLogradouro, nnEndereco, cdTelefones, cdEmail,
                                cdAgencia, cdOP, cdConta, cdDigito)
select key, name, demo.cnpj(100 + key), demo.street(city, key), 10 * demo.pick(key, 30, 90), demo.landline(-200 - key),
       'parceiro' || key || '@example.com', 999 + demo.pick(key, 31, 9000), '003', 9999 + demo.pick(key, 32, 90000),
       demo.pick(key, 33, 9)
from (values (1, 'FLORICULTURA JASMIM DO SERTÃO', 1), (2, 'FUNERÁRIA CAMINHO DE LUZ', 12),
             (3, 'FUNERÁRIA BOM REPOUSO', 10), (4, 'TRANSLADOS ASA SERENA', 1),
             (5, 'MARMORARIA PEDRA ANGULAR', 2), (6, 'CORAL VOZES DA SAUDADE', 1)) partner (key, name, city);
