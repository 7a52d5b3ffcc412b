insert into tbgRegiao (idRegiao, nmRegiao) values
    (1, 'Norte'), (2, 'Nordeste'), (3, 'Sudeste'), (4, 'Sul'), (5, 'Centro-Oeste');

-- The keys are the official codes of the states, whose first digit is the region.
insert into tbgEstado (idEstado, sgEstado, nmEstado, idRegiao)
select code, letters, name, code / 10
from (values
    (11, 'RO', 'Rondônia'), (12, 'AC', 'Acre'), (13, 'AM', 'Amazonas'), (14, 'RR', 'Roraima'), (15, 'PA', 'Pará'),
    (16, 'AP', 'Amapá'), (17, 'TO', 'Tocantins'),
    (21, 'MA', 'Maranhão'), (22, 'PI', 'Piauí'), (23, 'CE', 'Ceará'), (24, 'RN', 'Rio Grande do Norte'),
    (25, 'PB', 'Paraíba'), (26, 'PE', 'Pernambuco'), (27, 'AL', 'Alagoas'), (28, 'SE', 'Sergipe'), (29, 'BA', 'Bahia'),
    (31, 'MG', 'Minas Gerais'), (32, 'ES', 'Espírito Santo'), (33, 'RJ', 'Rio de Janeiro'), (35, 'SP', 'São Paulo'),
    (41, 'PR', 'Paraná'), (42, 'SC', 'Santa Catarina'), (43, 'RS', 'Rio Grande do Sul'),
    (50, 'MS', 'Mato Grosso do Sul'), (51, 'MT', 'Mato Grosso'), (52, 'GO', 'Goiás'), (53, 'DF', 'Distrito Federal')
) state (code, letters, name);

-- The death of a spouse (3) or a partner (10020) may be covered by the holder's insurance.
insert into tbgParentesco (idParentesco, dsParentesco) values
    (1, 'PAI'), (2, 'MÃE'), (3, 'CÔNJUGE'), (4, 'FILHO(A)'), (5, 'IRMÃO(Ã)'), (6, 'AVÔ(Ó)'), (7, 'NETO(A)'),
    (8, 'TIO(A)'), (9, 'SOBRINHO(A)'), (10, 'SOGRO(A)'), (11, 'GENRO / NORA'), (12, 'AMIGO(A)'), (13, 'OUTRO'),
    (10020, 'COMPANHEIRO(A)');

-- The order editor takes the first name of these three lists as "not chosen", so row 1 must sort first.
insert into tbgReligiao (idReligiao, nmReligiao) values
    (1, '-- NÃO INFORMADA --'), (2, 'CATÓLICA'), (3, 'EVANGÉLICA'), (4, 'ESPÍRITA'), (5, 'MATRIZ AFRICANA'),
    (6, 'TESTEMUNHA DE JEOVÁ'), (7, 'SEM RELIGIÃO');

insert into tbgProfissao (idProfissao, nmProfissao, flAposentado) values
    (1, '-- NÃO INFORMADA --', false), (2, 'APOSENTADO(A)', true), (3, 'PENSIONISTA', true),
    (4, 'AGRICULTOR(A)', false), (5, 'AUTÔNOMO(A)', false), (6, 'COMERCIANTE', false), (7, 'COSTUREIRO(A)', false),
    (8, 'DO LAR', false), (9, 'MOTORISTA', false), (10, 'PEDREIRO(A)', false), (11, 'PROFESSOR(A)', false),
    (12, 'SERVIDOR(A) PÚBLICO(A)', false), (13, 'ESTUDANTE', false), (14, 'MÉDICO(A)', false);

insert into tbgEstadoCivil (idEstadoCivil, dsEstadoCivil) values
    (1, '-- NÃO INFORMADO --'), (2, 'SOLTEIRO(A)'), (3, 'CASADO(A)'), (4, 'VIÚVO(A)'), (5, 'DIVORCIADO(A)'),
    (6, 'UNIÃO ESTÁVEL');

insert into tbgTipoAposentadoria (idTipoAposentadoria, nmTipoAposentadoria) values
    (1, 'POR IDADE'), (2, 'POR TEMPO DE CONTRIBUIÇÃO'), (3, 'POR INVALIDEZ'), (4, 'RURAL'), (5, 'BPC / LOAS');

-- Members of 14 and 93 may discount a line a second time, those of 14, 41 and 79 may ask for the restricted
-- exemptions, and those of 139 have no discount limit.
insert into segGrupo (idGrupo, nmGrupo) values
    (1, 'Administradores'),
    (14, 'Auditoria'),
    (41, 'Gerência Administrativa'),
    (79, 'Coordenação de Cobrança'),
    (93, 'Auditoria de OS'),
    (139, 'Desconto sem Limite');

insert into cntParametro (idParametro, nmParametro, vlReal, vlInteger, vlTexto) values
    (571, 'PREMIAÇÃO - Fator para pagamento à vista', 0.10, null, null),
    (572, 'PREMIAÇÃO - Fator para pagamento a prazo', 0.05, null, null),
    (573, 'PREMIAÇÃO - Fator de cerimonial para pagamento à vista', 0.10, null, null),
    (574, 'PREMIAÇÃO - Fator de cerimonial para pagamento a prazo', 0.05, null, null),
    (741, 'OS - Dias de atraso para inadimplência e acordo', null, 60, null),
    -- Days after the order (vlReal), before it (vlTexto), and before an out-of-area order (vlInteger).
    (9242, 'OS - Dias aceitos entre a data da OS e a do falecimento', 1, 90, '30'),
    -- From vlInteger to vlReal days after the order.
    (9315, 'OS - Prazo dos pagamentos no relatório de OS abertas', 30, 0, null);
