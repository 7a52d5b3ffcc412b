-- Every component has one row, with the name, price and group of its item or service.
do $$
begin
    assert (select count(*) from vwComponente where nmComponente is not null) = (select count(*) from funComponente);
    assert not exists (select from vwComponente C join estItem I using (idItem)
                       where (C.vlComponente, C.vlCompra, C.idGrupo, C.flCerimonial)
                             is distinct from (I.vlItem, I.vlCompra, I.idGrupo, false));
end $$;

-- The hourly bonus. 5 January 2024 is a Friday.
insert into funServicoPrestadoComissaoPorHora (idServicoPrestado, nnDiaSemana, hrInicio, hrFim, vlComissao, vlComissaoSobreAviso)
values (25, 6, '08:00', '18:00', 10, 15), (25, 6, '18:00', '06:00', 20, 30), (25, 7, '22:00', '02:00', 40, null);
do $$
declare
    c record;
begin
    for c in select * from (values
        ('before the first row', timestamp '2024-01-05 07:59', false, 0),
        ('the same hour is not Thursday night''s', '2024-01-05 03:00', false, 0),
        ('a row''s first minute', '2024-01-05 08:00', false, 10),
        ('on call', '2024-01-05 12:00', true, 15),
        ('where two rows meet, the one that starts', '2024-01-05 18:00', false, 20),
        ('past midnight, to the last minute', '2024-01-06 06:00:30', false, 20),
        ('from Saturday into Sunday', '2024-01-07 01:00', false, 40),
        ('an empty value', '2024-01-07 01:00', true, 0)) T(what, start, onCall, bonus)
    loop
        assert fnCalculaComissaoServicoPrestadoPorHoraSobreAviso(c.start, c.start + interval '9 hours', 25, c.onCall)
               = c.bonus, c.what;
    end loop;
end $$;
