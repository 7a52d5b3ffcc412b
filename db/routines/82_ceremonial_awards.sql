-- Wake rooms and their bookings, the ceremonials that are about to happen, and the award of the service staff.

call plain_procedures('funSala');
call plain_procedures('funSalaOS');
call plain_procedures('funComissaoCerimonial');

-- The ceremonials of an order that fall due soon, for the branch that registered or receives it. A ceremony
-- is held on day qtdTempoExecucao of the component, the day of the death being day 1, and is announced from
-- qtdDiasRestanteAviso days before it until its day. The components may be on the order's lines, inside its
-- packages or on the lines of a sale made for it.
create or replace function fnCerimoniaisProximos(filial integer)
returns table (cdOS integer, nmPessoa varchar, nmComponente varchar, dtFalecimento text, dtCerimonial text,
               QtdDias integer)
language sql stable as $$
    select distinct O.cdOS, P.nmPessoa, C.nmComponente, to_char(PF.dtFalecimento, 'DD/MM/YYYY'),
           to_char(D.dia, 'DD/MM/YYYY'), D.dia - getdate()::date
    from funOS O
    join tbgPessoaFisica PF on PF.idPessoa = O.idPessoaFalecida
    join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
    cross join lateral (
        select L.idComponente from funComponenteOs L where L.idOS = O.idOS
        union
        select S.idSubComponente from funSubComponenteOs S join funComponenteOs L using (idComponenteOS)
        where L.idOS = O.idOS
        union
        select L.idComponente from funComponenteVenda L join funVenda V using (idVenda) where V.idOS = O.idOS) K
    join vwComponente C on C.idComponente = K.idComponente and C.flCerimonial and C.qtdDiasRestanteAviso > 0
    cross join lateral (select PF.dtFalecimento::date + C.qtdTempoExecucao - 1 as dia) D
    where filial in (O.idFilialCadastro, O.idFilialDestino)
      and PF.dtFalecimento >= getdate()::date - (select max(qtdTempoExecucao) from funComponente)
      and D.dia - getdate()::date between 0 and C.qtdDiasRestanteAviso
    order by 6, 1, 3
$$;

-- The percentage that a band pays for an achievement of p percent of a floor: that of the band of the function
-- and kind of floor with prInicio < p <= prFinal + 0.99, and 0 when none holds p. Bands that overlap at p are a
-- fault of the table, which is reported rather than settled by taking one of them.
create or replace function fnFaixaCerimonial(funcao integer, tipo integer, p numeric) returns numeric
language plpgsql stable as $$
declare
    paid numeric[];
begin
    select array_agg(prComissao) into paid
    from funComissaoCerimonial
    where idFuncaoCerimonial = funcao and idTipoComissao = tipo and prInicio < p and p <= prFinal + 0.99;
    if cardinality(paid) > 1 then
        raise exception 'Há % faixas de "%" com "%" que abrangem %. Corrija a Ajuda de Custo / Prêmio Cerimonial.',
            cardinality(paid), (select nmFuncaoCerimonial from funFuncaoCerimonial where idFuncaoCerimonial = funcao),
            (select nmTipoComissao from funTipoComissaoCerimonial where idTipoComissao = tipo),
            replace(to_char(round(p, 2), 'FM999999990.00'), '.', ',') || '%';
    end if;
    return coalesce(paid[1], 0);
end $$;

-- The award of the service staff of each service regional, from the ceremonials of the period (both days whole)
-- of the branches that it serves. Null filters let everything through.
--
-- A branch (or, grouped by them, an administrative branch) reaches a percentage of its floor, and that
-- percentage's band of the branch floors gives its award A. The regional floor is that of all the branches that
-- the regional serves, whatever the filters; the achievement of the whole regional (of those branches that the
-- filters leave, in a regional that has a supervisor) picks a band of the regional floors, B, and the award is
-- A less B percent of itself. A floor of 0 is reached by 0 percent.
--
-- Beside the branch's share of the regional floor and its band, each row carries the whole regional's achievement and
-- the band B that it picks, so that the page leads from the branch's award to the person's. The coordinator is paid
-- only where the regional's manager is a person too.
--
-- Percentages are kept to 4 places and amounts to the cent, both rounded half away from zero.
--
-- A replacement cannot change a function's columns, so it is made anew.
drop function if exists fnPremiacaoCerimonial(date, date, integer, integer, integer, boolean, integer[]);
create function fnPremiacaoCerimonial(dtInicio date, dtFim date, regional integer, filial integer,
                                      filialAdm integer, porFilialAdm boolean, funcoes integer[])
returns table (nmRegional varchar, nmFilial varchar, TotalComponente numeric, pisoFilial numeric, pisoRegional numeric,
               prAtingidaFilial numeric, prAtingidaRegional numeric, nmPessoa varchar, nmTipoFuncao text,
               prAtingidaFilialComissao numeric, prAtingidaRegionalComissao numeric, vlComissao numeric(9,2),
               vlComissaoFilial numeric(9,2), prAtingidaTodaRegional numeric, prAtingidaTodaRegionalComissao numeric)
language sql stable as $$
    with vendas as (
        select G.idGerenteServico, G.idSupervisor, C.total,
               case when porFilialAdm then C.idFilialAdministrativa else C.idFilial end as idLocal,
               case when porFilialAdm then C.nmFilialAdministrativa else C.nmFilial end as nmLocal,
               case when porFilialAdm then fnRetornaPisoCerimonial(G.idRegional, C.idFilialAdministrativa)
                    else coalesce(F.vlPisoCerimonial, 0) end as piso
        from vwCerimonial C
        join tbgFilial F on F.idFilial = C.idFilial
        join cerGerenteServicoFilial GF on GF.idFilial = C.idFilial
        join cerGerenteServico G on G.idGerenteServico = GF.idGerenteServico
        where C.dtCerimonial >= dtInicio and C.dtCerimonial < dtFim + 1
          and (regional is null or G.idRegional = regional)
          and (filial is null or GF.idFilial = filial)
          and (filialAdm is null or C.idFilialAdministrativa = filialAdm)),
    regionais as (
        select G.idGerenteServico, G.idRegional, R.nmRegional, G.idUsuario, G.idSupervisor, G.idCoordenador,
               (select coalesce(sum(F.vlPisoCerimonial), 0)
                from cerGerenteServicoFilial GF join tbgFilial F on F.idFilial = GF.idFilial
                where GF.idGerenteServico = G.idGerenteServico) as piso,
               (select sum(V.total) from vendas V
                where V.idGerenteServico = G.idGerenteServico
                  and exists (select from tbgPessoa where idPessoa = V.idSupervisor)) as vendido
        from cerGerenteServico G
        join tbgRegional R on R.idRegional = G.idRegional),
    locais as (
        select idGerenteServico, idLocal, nmLocal, piso, sum(total) as total
        from vendas
        group by idGerenteServico, idLocal, nmLocal, piso),
    atingido as (
        select R.nmRegional, L.nmLocal, L.total, L.piso, R.piso as pisoRegional, P.nmPessoa, S.idFuncao, S.nmFuncao,
               case when L.piso = 0 then 0 else round(L.total / L.piso * 100, 4) end as filial,
               case when R.piso = 0 then 0 else round(L.total / R.piso * 100, 4) end as regional,
               case when R.piso = 0 then 0 else round(R.vendido / R.piso * 100, 4) end as todaRegional
        from locais L
        join regionais R on R.idGerenteServico = L.idGerenteServico
        cross join lateral (values (1, 'Supervisor de Serviço', R.idSupervisor),
                                   (2, 'Gerente Regional de Serviço', R.idUsuario),
                                   (3, 'Coordenador de Serviço', R.idCoordenador)) S(idFuncao, nmFuncao, idPessoa)
        join tbgPessoa P on P.idPessoa = S.idPessoa
        where S.idFuncao = any(funcoes)
          and (S.idFuncao <> 3 or exists (select from tbgPessoa where idPessoa = R.idUsuario))),
    premio as (
        select A.*, fnFaixaCerimonial(A.idFuncao, 1, A.filial) as faixaFilial,
               fnFaixaCerimonial(A.idFuncao, 2, A.regional) as faixaRegional,
               fnFaixaCerimonial(A.idFuncao, 2, A.todaRegional) as perda,
               round(A.total * fnFaixaCerimonial(A.idFuncao, 1, A.filial) / 100, 2) as premioFilial
        from atingido A)
    select nmRegional, nmLocal, total, piso, pisoRegional, filial, regional, nmPessoa, nmFuncao, faixaFilial,
           faixaRegional, round(premioFilial - premioFilial * perda / 100, 2), premioFilial, todaRegional, perda
    from premio
    order by nmFuncao, nmRegional, nmLocal, nmPessoa
$$;

-- What the ceremonials of the period (both days whole) left in each branch that a service regional serves, and
-- the service staff's shares of it. A ceremonial is worth its value less its discount, its costs and all that its
-- ceremonialists earn, commissioned or not. The staff earn on what the branch sold beyond its floor, less the
-- part prc of each sale: 1.5 % the supervisor, 1 % the regional manager and 0.5 % the coordinator, each share
-- rounded to the cent half away from zero, and none below 0. vlResultado is the branch's result before those
-- shares, and vlTotal after them. Nothing here replaces a null.
create or replace function fnResultadoCerimonial(dtInicio date, dtFim date, regional integer, filial integer)
returns table (idRegional integer, nmRegional varchar, idFilial integer, nmFilial varchar, vlComponente numeric,
               vlDesconto numeric, vlCustos numeric, vlComissao numeric, ComissaoSupervisorServico numeric,
               ComissaoGerenteRegionalServico numeric, ComissaoCoordenador numeric, vlEquipe numeric, vlResultado numeric,
               vlTotal numeric)
language sql stable as $$
    with cerimoniais as (
        select G.idRegional, R.nmRegional, C.idFilial, F.nmFilial, F.vlPisoCerimonial, C.total, C.prc,
               C.vlComponente, C.vlDesconto, C.vlCustos, coalesce(K.vlComissao, 0) as vlComissao
        from vwCerimonial C
        join tbgFilial F on F.idFilial = C.idFilial
        join cerGerenteServicoFilial GF on GF.idFilial = C.idFilial
        join cerGerenteServico G on G.idGerenteServico = GF.idGerenteServico
        join tbgRegional R on R.idRegional = G.idRegional
        left join (select idCerimonial, sum(vlComissao) as vlComissao
                   from cerCerimonialistaCerimonial group by idCerimonial) K on K.idCerimonial = C.idCerimonial
        where C.dtCerimonial >= dtInicio and C.dtCerimonial < dtFim + 1
          and (regional is null or G.idRegional = regional)
          and (filial is null or GF.idFilial = filial)),
    filiais as (
        select idRegional, nmRegional, idFilial, nmFilial, sum(vlComponente) as vlComponente,
               sum(vlDesconto) as vlDesconto, sum(vlCustos) as vlCustos, sum(vlComissao) as vlComissao,
               sum(vlComponente - vlDesconto - vlCustos - vlComissao) as resultado,
               sum(total * (1 - prc)) - coalesce(max(vlPisoCerimonial), 0) as base
        from cerimoniais
        group by idRegional, nmRegional, idFilial, nmFilial),
    equipe as (
        select F.*, S.supervisor, S.gerente, S.coordenador
        from filiais F
        cross join lateral (
            select case when F.base < 0 then 0 else round(F.base * 0.015, 2) end,
                   case when F.base < 0 then 0 else round(F.base * 0.01, 2) end,
                   case when F.base < 0 then 0 else round(F.base * 0.005, 2) end) S(supervisor, gerente, coordenador))
    select idRegional, nmRegional, idFilial, nmFilial, vlComponente, vlDesconto, vlCustos, vlComissao, supervisor,
           gerente, coordenador, supervisor + gerente + coordenador, resultado,
           resultado - (supervisor + gerente + coordenador)
    from equipe
    order by nmRegional, nmFilial
$$;
