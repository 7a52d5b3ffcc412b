-- One row per ceremonial.
do $$
begin
    assert (select count(*) from vwCerimonial) = (select count(*) from cerCerimonial);
end $$;

-- An order of February 2001 received by branch 1, and a sale that it made on the last day of that year.
-- Component 1763 costs 650 in the catalogue.
insert into funOS (idOS, dtOS, idTipoOS, idFilialCadastro, idFilialDestino, idUsuarioCadastro, idPessoaSolicitante, idPessoaFalecida)
values (-1, '2001-02-10', 5, 2, 1, 1, 20, 21);
insert into funComponenteOs (idComponenteOS, idOS, idComponente, qtComponente, vlComponente, vlDesconto)
values (-1, -1, 24, 1, 8900, 0), (-2, -1, 1763, 2, 600, 50), (-3, -1, 1393, 1, 300, 0);
insert into funSubComponenteOs (idComponenteOS, idSubComponente) values (-1, 1763), (-1, 46);
insert into funVenda (idVenda, dtVenda, idFilialVende, idUsuarioVende, idPessoa, idOS) values (-1, '2001-12-31 23:00', 1, 1, 20, -1);
insert into funComponenteVenda (idComponenteVenda, idVenda, idComponente, vlComponente, vlDesconto)
values (-1, -1, 1393, 300, 20), (-2, -1, 24, 8900, 0);
insert into funSubComponenteVenda (idComponenteVenda, idSubComponente) values (-2, 1763);
insert into cerCerimonial (idCerimonial, dtCerimonial, idOS, idVenda, idFilial, idComponente, vlGrafica, vlOutrosCustos)
values (-1, '2001-02-10', -1, null, 1, 1763, 30, 5), (-2, '2001-12-31', null, -1, 1, 1393, 0, 0),
       (-3, '2001-12-31', null, -1, 1, 1763, 0, 0), (-4, '2001-02-10', -1, null, 1, 1764, 10, 0);

do $$
begin
    assert (select array_agg(concat_ws(' ', tipo, vlComponente, vlDesconto, total, vlCustos) order by idCerimonial desc)
            from vwCerimonial where idCerimonial < 0)
           = array['OS 1850.00 50.00 1800.00 35.00', 'VENDA 300.00 20.00 280.00 0.00', 'VENDA 650.00 0.00 650.00 0.00',
                   'OS 0.00 0.00 0.00 10.00'];
    assert (select array[vlTotal, PrimeiroTrimestre, SegundoTrimestre, TerceiroTrimestre, QuartoTrimestre]
            from fnTabelaVendidoCerimonialPeriodoFilial('2001-01-01', '2002-01-01') where idFilial = 1)
           = '{2080,1800,0,0,280}';
    assert (select vlTotal from fnTabelaVendidoCerimonialPeriodoFilial('2001-01-01', '2002-01-01') where idFilial = 2) = 0;
end $$;

-- A floor counts only for the service regional that serves the branch. Whatever the firm has set up, the first branch
-- has a floor here, and is served by a service regional of its own regional.
do $$
declare
    branch tbgFilial = (select F from tbgFilial F order by idFilial limit 1);
    served integer;
    before numeric;
begin
    update tbgFilial set vlPisoCerimonial = 1000 where idFilial = branch.idFilial;
    insert into cerGerenteServico (idRegional, idUsuario)
    values (branch.idRegional, (select min(idPessoa) from tbgPessoa))
    on conflict (idRegional) do nothing;
    served := (select idGerenteServico from cerGerenteServico where idRegional = branch.idRegional);
    insert into cerGerenteServicoFilial (idGerenteServico, idFilial) values (served, branch.idFilial)
    on conflict (idFilial) do update set idGerenteServico = excluded.idGerenteServico;

    before := fnRetornaPisoCerimonial(branch.idRegional, branch.idFilialAdministrativa);
    delete from cerGerenteServicoFilial where idFilial = branch.idFilial;
    assert fnRetornaPisoCerimonial(branch.idRegional, branch.idFilialAdministrativa) = before - 1000;
    assert fnRetornaPisoCerimonial(branch.idRegional, -1) = 0;
end $$;
