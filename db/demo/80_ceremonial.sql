-- Service regionals. The last regional is left without one, for a user to set up.
insert into cerGerenteServico (idRegional, idUsuario, idSupervisor, idCoordenador, dsEmailGerente, dsEmailSupervisor)
select idRegional, 3 + idRegional % 3, 6 + idRegional % 3, 9 + idRegional % 3,
       'gerente.servico' || idRegional || '@example.com', 'supervisor.servico' || idRegional || '@example.com'
from tbgRegional
where idRegional < (select max(idRegional) from tbgRegional)
order by idRegional;

insert into cerGerenteServicoFilial (idGerenteServico, idFilial)
select G.idGerenteServico, F.idFilial from cerGerenteServico G join tbgFilial F using (idRegional) order by 1, 2;

insert into funComissaoCerimonial (idFuncaoCerimonial, idTipoComissao, prInicio, prFinal, prComissao)
select F.id, B.kind, B.since, B.until, B.paid * case B.kind when 1 then F.weight else 1 end
from (values (1, 1.5), (2, 1), (3, 0.5)) F(id, weight),
     (values (1, 0, 49, 0.5), (1, 50, 99, 1), (1, 100, 9999, 2), -- the award
             (2, 0, 49, 30), (2, 50, 99, 15), (2, 100, 9999, 0)) -- the part of it that is lost
     B(kind, since, until, paid)
order by 1, 2, 3;

-- Ceremonialists -------------------------------------------------------------------------------

insert into cerTipoFuncao (idTipoFuncao, nmTipoFuncao, flComissionamentoLivre) values
    (1, 'Mestre de Cerimônia', false), (2, 'Músico', false), (3, 'Celebrante', true), (4, 'Recepcionista', false);

-- Two in each function, and one who has left.
insert into cerCerimonialista (idCerimonialista, idPessoa, idTipoFuncao, flAtivo)
select n, idPessoa, (n - 1) % 4 + 1, n < 9
from (select idPessoa, row_number() over (order by idPessoa) as n
      from (select idPessoa from tbgPessoaFisica
            where idPessoa > 12 and dtFalecimento is null and cdCPF <> ''
              and dtNascimento between getdate() - interval '65 years' and getdate() - interval '21 years'
            order by idPessoa limit 9) adults) P;

-- Receptionists earn no commission.
insert into cerComissaoComponente (idComponente, idTipoFuncao, vlComissao)
select C.idComponente, F.id, F.base + round(C.vlComponente * 0.02, -1)
from vwComponente C, (values (1, 50), (2, 70), (3, 80)) F(id, base)
where C.flCerimonial
order by 1, 2;

-- Ceremonials ----------------------------------------------------------------------------------

-- Of each branch's ceremonials, newest first, every fourth has still to be recorded.
insert into cerCerimonial (dtCerimonial, idOS, idVenda, idFilial, dtCadastro, idComponente, idUsuarioCadastro, vlGrafica,
                           vlRosalve, vlAdornos, vlDeslocamentoPadre, vlOutrosCustos)
select dtVendido::date, idOS, idVenda, idFilial, least(dtVendido + interval '1 day', getdate()), idComponente,
       (array[1, 3, 4])[demo.pick(key, 801, 3)], 15 * demo.pick(key, 802, 4), 30 * demo.pick(key, 803, 4),
       10 * demo.pick(key, 804, 3), 25 * (demo.pick(key, 805, 3) - 1), 18.50 * (demo.pick(key, 806, 2) - 1)
from (select L.idOS, L.idVenda, L.idFilial, L.dtVendido, L.idComponente, coalesce(L.idOS, -L.idVenda) as key,
             row_number() over (partition by L.idFilial order by L.dtVendido desc, L.idComponente, L.idOS, L.idVenda) as turn
      from vwComponenteVendido L
      join vwComponente C on C.idComponente = L.idComponente and C.flCerimonial
      group by 1, 2, 3, 4, 5) sold
where turn % 4 <> 2
order by dtVendido, key, idComponente;

insert into cerCerimonialistaCerimonial (idCerimonial, idCerimonialista, vlComissao, flNaoComissionar)
select C.idCerimonial, P.idCerimonialista, coalesce(K.vlComissao, 0), K.vlComissao is null
from cerCerimonial C
cross join lateral (values (1), (1 + demo.pick(C.idCerimonial, 807, 3))) F(id)
join cerCerimonialista P on P.idCerimonialista = F.id + 4 * (C.idCerimonial % 2)
left join cerComissaoComponente K on K.idComponente = C.idComponente and K.idTipoFuncao = P.idTipoFuncao
order by 1, 2;

-- Wake rooms -----------------------------------------------------------------------------------

insert into funSala (idFilial, nnSala, dsSala)
select idFilial, number, name
from tbgFilial, unnest(array['Serenidade', 'Esperança', 'Gratidão']) with ordinality R(name, number)
where not flDesativada
order by 1, 2;

-- The orders of the last two years that took a room: components 31 to 33 are rooms 1 to 3.
insert into funSalaOS (idSala, idOS, dtVelorio, dtDesocupada)
select distinct on (O.dtOS, O.idOS) S.idSala, O.idOS, O.dtOS::date,
       case when O.dtOS::date < getdate()::date then O.dtOS::date + 1 end
from vwComponenteVendido L
join funOS O on O.idOS = L.idOS
join funSala S on S.idFilial = O.idFilialCadastro and S.nnSala = L.idComponente - 30
where O.dtOS > getdate() - interval '2 years'
order by O.dtOS, O.idOS, S.idSala;

insert into funAutoAtendimento (idSalaOS, nmPresente, dsContato, dsMsg)
select B.idSalaOS, P.nmPessoa, P.cdFoneSMS,
       (array['Meus sentimentos a toda a família. Que Deus conforte os seus corações.',
              'Guardarei para sempre as tardes de conversa na calçada.',
              'Uma pessoa generosa, que fará muita falta a todos nós.',
              'Força neste momento. Contem comigo para o que precisarem.',
              'Descanse em paz. Obrigado por tudo o que nos ensinou.'])[visitor]
from funSalaOS B
cross join generate_series(1, 2 + demo.pick(B.idSalaOS, 808, 3)) visitor
join tbgPessoa P on P.idPessoa = demo.pick(B.idSalaOS * 10 + visitor, 809, demo.scaled(600, 1000000))
join tbgPessoaFisica F on F.idPessoa = P.idPessoa and F.dtFalecimento is null
order by B.idSalaOS, visitor;
