-- One row per ceremonial.
do $$
begin
    assert (select count(*) from vwCerimonial) = (select count(*) from cerCerimonial);
end $$;

-- An order of February 2001 provided by one branch for another, which receives its money, and a sale that the receiving
-- branch made from it on the last day of that year. Their rows are their own: the two branches, the people, a package
-- that holds a ceremonial of 650 in the catalogue and a transfer, a ceremonial that nobody sold, and the farewell that
-- comes with the plan (service 1393, which an order does not count as sold).
insert into tbgFilial (idFilial, nmFilial, idEmpresa, idRegional, idFilialAdministrativa)
select branch, name, idEmpresa, idRegional, idFilialAdministrativa
from (select * from tbgFilial order by idFilial limit 1) F,
     (values (-1, 'RECEBEDORA'), (-2, 'PRESTADORA')) B(branch, name);
insert into tbgPessoa (idPessoa, nmPessoa) values (-1, 'SOLICITANTE'), (-2, 'FALECIDO');
insert into cntServico (idServico, dsServico, vlServico, flCerimonial)
values (-1, 'CERIMONIAL', 650, true), (-2, 'CERIMONIAL NÃO VENDIDO', 400, true), (-3, 'PACOTE', 8900, false),
       (-4, 'TRANSLADO', 120, false);
insert into cntServico (idServico, dsServico, flCerimonial) values (1393, 'Cerimonial de Despedida do Plano', true)
on conflict (idServico) do update set flCerimonial = true;
insert into funComponente (idComponente, idServico) values (-1, -1), (-2, -2), (-3, -3), (-4, -4), (-5, 1393);
insert into funOS (idOS, dtOS, idTipoOS, idFilialCadastro, idFilialDestino, idUsuarioCadastro, idPessoaSolicitante, idPessoaFalecida)
select -1, '2001-02-10', (select min(idTipoOS) from funTipoOS), -2, -1, min(idPessoa), -1, -2 from segUsuario;
insert into funComponenteOs (idComponenteOS, idOS, idComponente, qtComponente, vlComponente, vlDesconto)
values (-1, -1, -3, 1, 8900, 0), (-2, -1, -1, 2, 600, 50), (-3, -1, -5, 1, 300, 0);
insert into funSubComponenteOs (idComponenteOS, idSubComponente) values (-1, -1), (-1, -4);
insert into funVenda (idVenda, dtVenda, idFilialVende, idUsuarioVende, idPessoa, idOS)
select -1, '2001-12-31 23:00', -1, min(idPessoa), -1, -1 from segUsuario;
insert into funComponenteVenda (idComponenteVenda, idVenda, idComponente, vlComponente, vlDesconto)
values (-1, -1, -5, 300, 20), (-2, -1, -3, 8900, 0);
insert into funSubComponenteVenda (idComponenteVenda, idSubComponente) values (-2, -1);
insert into cerCerimonial (idCerimonial, dtCerimonial, idOS, idVenda, idFilial, idComponente, vlGrafica, vlOutrosCustos)
values (-1, '2001-02-10', -1, null, -1, -1, 30, 5), (-2, '2001-12-31', null, -1, -1, -5, 0, 0),
       (-3, '2001-12-31', null, -1, -1, -1, 0, 0), (-4, '2001-02-10', -1, null, -1, -2, 10, 0);

do $$
begin
    assert (select array_agg(concat_ws(' ', tipo, vlComponente, vlDesconto, total, vlCustos) order by idCerimonial desc)
            from vwCerimonial where idCerimonial < 0)
           = array['OS 1850.00 50.00 1800.00 35.00', 'VENDA 300.00 20.00 280.00 0.00', 'VENDA 650.00 0.00 650.00 0.00',
                   'OS 0.00 0.00 0.00 10.00'];
    assert (select array[vlTotal, PrimeiroTrimestre, SegundoTrimestre, TerceiroTrimestre, QuartoTrimestre]
            from fnTabelaVendidoCerimonialPeriodoFilial('2001-01-01', '2002-01-01') where idFilial = -1)
           = '{2080,1800,0,0,280}';
    assert (select vlTotal from fnTabelaVendidoCerimonialPeriodoFilial('2001-01-01', '2002-01-01') where idFilial = -2) = 0;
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
