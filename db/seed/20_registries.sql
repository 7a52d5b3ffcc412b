-- The credit grid fills its columns from the "100%" one by the percentage, "Suspensos" or "Doação" in their
-- names, and reports know a member's order by the word "Associado". Types 5, 6, 7, 10 and 12 are known by key.
insert into funTipoOS (idTipoOS, nmTipoOS, flAssociado, prcTaxa,
                       qtDiasCarenciaDe, qtDiasCarenciaAte, qtDiasCarencia180De, qtDiasCarencia180Ate) values
    (1, 'Associado 15%', true, 0.15, 0, 30, 0, 60),
    (2, 'Associado 30%', true, 0.30, 31, 50, 61, 100),
    (3, 'Associado 60%', true, 0.60, 51, 70, 101, 140),
    (4, 'Associado 80%', true, 0.80, 71, 90, 141, 180),
    (5, 'Particular', false, 0, null, null, null, null),
    (6, 'Associado 100%', true, 1, 91, 99999, 181, 99999),
    (7, 'Doação', false, 0, null, null, null, null),
    (10, 'Associado Suspensos - Inadimplência', true, 0.50, null, null, null, null),
    (12, 'Associado Suspensos - Dispensa', true, 0.50, null, null, null, null);

-- An order for a severed limb gets cause 1, and one whose cause was not chosen gets 10. Both must stay natural:
-- an accidental death earns the full credit.
insert into funCausaMorte (idCausaMorte, dsCausaMorte, flNatural, flDPVAT) values
    (1, 'CAUSA NATURAL', true, false),
    (2, 'INFARTO AGUDO DO MIOCÁRDIO', true, false),
    (3, 'ACIDENTE VASCULAR CEREBRAL', true, false),
    (4, 'INSUFICIÊNCIA RESPIRATÓRIA', true, false),
    (5, 'CÂNCER', true, false),
    (6, 'ACIDENTE DE TRÂNSITO', false, true),
    (7, 'ATROPELAMENTO', false, true),
    (8, 'AFOGAMENTO', false, false),
    (9, 'QUEDA', false, false),
    (10, 'NÃO INFORMADA', true, false);

insert into funProcedimento (idProcedimento, nmProcedimento, flEstetico) values
    (1, 'HIGIENIZAÇÃO', false),
    (2, 'TANATOPRAXIA', false),
    (3, 'EMBALSAMAMENTO', false),
    (4, 'NECROMAQUIAGEM', true),
    (5, 'RESTAURAÇÃO FACIAL', true);
