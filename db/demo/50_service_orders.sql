call advance_identities();

-- Registries that are kept outside the program -----------------------------------------------------

insert into funIntermediador (idIntermediador, nmIntermediador) values
    (2, 'CENTRAL DE ATENDIMENTO 24 HORAS'), (3, 'REDE DE FUNERÁRIAS CONVENIADAS');

insert into funModeloPulseira (nmModelo, nnLargura_mm, nnAltura_mm, nnMargem_top_mm, nnMargem_bottom_mm,
                               nnMargem_left_mm, nnMargem_right_mm, nnFonte_nome_pt, nnFonte_dados_pt,
                               nnFonte_extra_pt) values
    ('Adulto (279 x 25 mm)', 279, 25, 2, 2, 30, 30, 12, 10, 8),
    ('Infantil (178 x 25 mm)', 178, 25, 2, 2, 15, 15, 9, 7, 6);

insert into funTipoDocumentoTrasladoAereo (idTipoDocumento, nmTipoDocumento) values
    (1, 'Do falecido'), (2, 'Do responsável'), (3, 'Do transporte');

insert into funDocumentoTrasladoAereo (idDocumento, nmDocumento, idTipoDocumento) values
    (1, 'Certidão de óbito', 1),
    (2, 'Documento de identidade com foto', 1),
    (3, 'Ata de embalsamamento', 1),
    (4, 'RG e CPF', 2),
    (5, 'Termo de responsabilidade pelo traslado', 2),
    (6, 'Autorização policial para a remoção', 3),
    (7, 'Declaração de urna lacrada', 3),
    (8, 'Autorização consular (voos internacionais)', 3);

-- Makers that sales use too -------------------------------------------------------------------------

-- When the nth newest of `total` records was made. The small firm's are closer together in the last weeks.
create function demo.moment(nth integer, total integer) returns timestamp
language sql stable as $$
    select date_trunc('minute', day + (1 - (ago - floor(ago))) * least(getdate() - day, interval '23:59'))
    from (select demo.scaled(425, 3650) * power(nth::float / total, demo.scaled(2, 1))) A(ago),
         demo.days_ago(floor(ago)::integer) day
$$;

-- A user who serves at the branch's desk.
create function demo.attendant(branch integer, key bigint) returns integer
language sql immutable
return case when branch = 1 then demo.pick(key, 501, 3) when branch <= 6 then branch + 3
            else 2 + demo.pick(key, 501, 7) end;

-- A component's price on a day.
create function demo.price(C vwComponente, day timestamp) returns numeric
language sql stable
return case when C.idServico is not null and day < date_trunc('year', getdate()) then C.vlAntigo else C.vlComponente end;

-- The name of an attached file in the object store.
create function demo.stored_name(uploaded timestamp, name text) returns text
language sql stable
return to_char(uploaded, 'YYMMDDHH24MISSMS-') || name;

-- A service as the branch's crew performs it, with the bonuses that the catalogue gives. The driver is on call.
create function demo.performed(service integer, branch integer, key bigint, began timestamp, km integer)
returns table (idCarreiraExecutante integer, nmExecutante text, idCarreiraAjudante integer, idVeiculo integer,
               dsDe text, dsPara text, qtServicoPrestado integer, dtHrInicioVeiculo timestamp, dtHrFimVeiculo timestamp,
               vlCusto numeric, vlComissaoExecutante numeric, vlComissaoAjudante numeric)
language sql stable as $$
    select case when S.flExecutante then 8 + 4 * branch + case when S.flTraslado or S.flDiaria then 2
                                                               when S.flTanato then 3 else 1 end end,
           case when not S.flExecutante then demo.full_name(key, key + 1) end,
           case when helped then 12 + 4 * branch end,
           case when S.flTraslado then (branch - 1) * 3 + demo.pick(key, 502, 2) end,
           case when S.flTraslado then case service when 1 then 'HOSPITAL REGIONAL' else 'LOCAL DO VELÓRIO' end end,
           case when S.flTraslado then case service when 1 then 'LABORATÓRIO DA FILIAL' when 2 then 'CIDADE NATAL'
                                                    else 'CEMITÉRIO' end end,
           case when S.flTraslado then km end,
           case when S.flExigeDataHora then began end, case when S.flExigeDataHora then ended end,
           S.vlCusto,
           case when S.flComissaoPorHora then fnCalculaComissaoServicoPrestadoPorHoraSobreAviso(began, ended, service, false)
                when S.flTraslado or S.flDiaria
                then coalesce(B.vlComissaoSobreAvisoExecutante, S.vlComissaoSobreAvisoExecutante)
                else S.vlComissaoExecutante end,
           case when helped then coalesce(B.vlComissaoAjudante, S.vlComissaoAjudante) end
    from funServicoPrestado S
    left join funComissaoServicoPrestado B on B.idServicoPrestado = S.idServicoPrestado and km / 2 between B.qtDe and B.qtAte
    cross join lateral (select S.flTraslado or S.flTanato,
                               began + make_interval(mins => case when S.flTraslado then 40 + km else 360 end)
                       ) X(helped, ended)
    where S.idServicoPrestado = service
$$;

-- The stock write-offs that lines and sub-components point to.
create table demo.write_off (idMovimento integer, idComponente integer, quantity integer, idFilial integer, idOS integer,
                             moment timestamp);

create function demo.next_movement() returns integer
language sql
return nextval(pg_get_serial_sequence('estMovimento', 'idmovimento'));

create procedure demo.post_write_offs()
language sql as $$
    insert into estMovimento (idMovimento, idItemLocal, idOS, dtMovimento, qtMovimento, vlCompraRateio)
    select W.idMovimento, IL.idItemLocal, W.idOS, least(W.moment, getdate()), W.quantity, C.vlCompra
    from demo.write_off W
    join vwComponente C on C.idComponente = W.idComponente
    join estItemLocal IL on IL.idItem = C.idItem and IL.idLocal = W.idFilial
    order by 1;

    delete from demo.write_off;
$$;

insert into estItemLocal (idItem, idLocal)
select idItem, idLocal from estItem, estLocal order by 2, 1
on conflict do nothing;

-- Orders --------------------------------------------------------------------------------------------
-- Each order is the funeral of one parent of a family of three, asked for by the child. Members' orders take the
-- contracts from the last backwards, so the first contracts keep their whole family; private orders take the families
-- that have no contract. A branch's orders of each kind, newest first, go through the special cases by `turn`.

create table demo.funeral as
with numbered as (
    select idOS, demo.moment(total + 1 - idOS, total) as dtOS, member,
           row_number() over (partition by member order by idOS desc)::integer as nth
    from demo.scaled(120, 200000) total,
         generate_series(1, total) idOS,
         lateral (select idOS % demo.scaled(3, 5) between 1 and demo.scaled(2, 1) as member) M
), covered as (
    select idContrato, row_number() over (order by idContrato desc) as nth
    from cntContrato C
    where idStatus = 1
      and not exists (select from cntServicoContrato
                      where idContrato = C.idContrato and dtCarencia > demo.days_ago(demo.scaled(425, 3650)))
), placed as (
    select N.idOS, N.dtOS, N.member, C.idContrato, C.dtAdesao,
           18 + 3 * coalesce(C.idContrato, demo.scaled(150, 60000) + N.nth) as head,
           coalesce(C.idFilial, case when N.nth % demo.scaled(2, 20) = 1 then 1
                                     else 1 + demo.pick(N.idOS, 503, demo.scaled(5, 99)) end) as receiver,
           C.idLogradouroReside
    from numbered N
    left join covered K on N.member and K.nth = N.nth
    -- Two of the latest deaths came while their contracts were in the waiting period.
    left join cntContrato C on C.idContrato = case when N.member and N.nth = 5 then 73
                                                   when N.member and N.nth = 11 then 123 else K.idContrato end
), turned as (
    select *, row_number() over (partition by receiver, member order by idOS desc)::integer as turn from placed
)
select T.idOS, T.dtOS, T.member, T.turn, T.idContrato, T.dtAdesao, T.head, T.receiver, S.plan, S.insured, special, provider,
       coalesce(T.idLogradouroReside, demo.street(demo.city_of(receiver), T.head)) as street,
       T.head + case when S.insured or T.head % 50 = 0 or not member then 0 else 1 end as deceased,
       case when special = 'firm' then demo.scaled(600, 1000000) + demo.pick(idOS, 504, 12) else T.head + 2 end as requester,
       demo.attendant(provider, idOS) as attendant,
       case when dtOS > getdate() - interval '36 hours' or turn % demo.scaled(11, 499) = 8 then 1
            when dtOS > getdate() - interval '10 days' then 2 else 3 end as status,
       date_trunc('hour', dtOS) + make_interval(hours => 18 + demo.pick(idOS, 505, 10)) as burial,
       dtOS < date_trunc('year', getdate()) as old_prices
from turned T
cross join lateral (
    select min(S.idServico) filter (where S.flUnico) as plan, coalesce(bool_or(S.flSeguro), false) as insured
    from cntServicoContrato SC join cntServico S on S.idServico = SC.idServico
    where SC.idContrato = T.idContrato) S
cross join lateral (
    select coalesce(case when member then case turn % demo.scaled(7, 41) when 4 then 'out of area' when 6 then 'accident' end
                         else case turn % demo.scaled(9, 41) when 2 then 'firm' when 3 then 'flight' when 4 then 'donation'
                                                             when 5 then 'accident' when 6 then 'outsourced'
                                                             when 7 then 'limb' end end, 'usual') as special,
           case when receiver = 93 or receiver > 1 and turn % demo.scaled(4, 20) = 2 then 1
                when receiver = 1 and turn % 10 = 0 then 2 else receiver end as provider) K;
alter table demo.funeral add primary key (idOS);
analyze demo.funeral;

insert into funOS (idOS, cdOS, dtOS, idTipoOS, idStatusOS, dtExecutada, dtConcluida,
                   idFilialCadastro, idFilialDestino, idUsuarioCadastro, idUsuarioDesconto, flAtendimentoPorTelefone,
                   idContrato, idServico, idConvenio, flTitularFalecido, flOSSinistro, vlCredito, vlCreditoTaxaDoExequor,
                   idPessoaSolicitante, idParentescoSolicitante, idMaeSolicitante, idPessoaAvalista,
                   idLogradouroSolicitante, nnEnderecoSolicitante, dsComplementoEndereco, dsPontoRefEndereco,
                   idParentescoContato1, nmContato1, cdTelefoneContato1, idParentescoContato2,
                   idPessoaFalecida, flOSDeMembro, nmMembroCorpo, idTipoFalecido, idCausaMorte, idMedico,
                   dsLocalFalecimento, nnBoletimOcorrencia, dsObsDPVAT, idEstadoCorpo, idCidadeCorpo, flAnexoCertidao,
                   idLogradouroVelorio, nnEnderecoVelorio, dsComplementoVelorio, dsLocalVelorio, idCemiterio, dtSepultamento,
                   flComTrasladoAereo, flNaoExibirObtuario, flOSTerceirizada, flOsForaAtuacao, idIntermediador,
                   dsNotaFiscal, dsJustificativa)
select F.idOS, 50000 + F.idOS, F.dtOS, T.idTipoOS, F.status,
       case when F.status > 1 then F.burial + interval '3 hours' end,
       case when F.status = 3 then F.burial + make_interval(days => 1 + demo.pick(F.idOS, 506, 6)) end,
       F.provider, F.receiver, F.attendant, F.attendant, F.special = 'out of area' or demo.pick(F.idOS, 507, 4) = 1,
       F.idContrato, F.plan, case when not F.member and F.turn % 9 = 0 then demo.pick(F.idOS, 508, 3) end,
       F.insured, F.insured, coalesce(case when F.old_prices then K.vlCreditoAntigo else K.vlCredito end, 0), 0,
       F.requester, 4, case when F.special <> 'firm' then F.head + F.head % 2 end,
       case when not F.member and F.turn % 3 = 0 then F.head - 1 end,
       F.street, demo.pick(F.head, 509, 1800), demo.one_of(F.head, 510, '{CASA,CASA,ALTOS,FUNDOS,APTO 201}'),
       demo.one_of(F.head, 511, '{PERTO DO MERCADO,ESQUINA COM A FARMÁCIA,EM FRENTE AO POSTO DE SAÚDE}'),
       4, demo.full_name(-F.idOS, F.head / 3), formatarCelular(demo.mobile(3000000 + F.idOS)), 4,
       F.deceased, limb, case when limb then 'PERNA ESQUERDA' end, case when not limb then 1 end,
       case when F.special = 'accident' then 6 + F.turn % 2 when limb then 1 else demo.pick(F.idOS, 512, 5) end,
       case when not limb then 12 + demo.pick(F.idOS, 513, 8) end,
       case when F.special = 'accident' then 'INSTITUTO MÉDICO LEGAL'
            when not limb then demo.one_of(F.idOS, 514, '{HOSPITAL REGIONAL,SANTA CASA,RESIDÊNCIA,PRONTO-SOCORRO}') end,
       case when F.special = 'accident' then 100 + F.idOS % 900 || to_char(F.dtOS, '/YYYY') end,
       case when F.special = 'accident' then 'A família vai pagar o serviço com a indenização do seguro DPVAT.' end,
       B.idEstado, B.idCidade, F.status > 1 and not limb and F.turn % 6 <> 3,
       demo.street(demo.city_of(F.provider), -F.idOS), demo.pick(F.idOS, 515, 900),
       demo.one_of(F.idOS, 516, '{CAPELA,SALÃO PAROQUIAL,CASA}'),
       demo.one_of(F.idOS, 517, '{AO LADO DA IGREJA MATRIZ,PERTO DA RODOVIÁRIA,NA PRAÇA DO MERCADO}'),
       demo.pick(F.idOS, 518, 5), F.burial,
       F.special = 'flight', limb or F.turn % 13 = 5, F.special = 'outsourced', F.special = 'out of area',
       case when F.special = 'out of area' then demo.pick(F.idOS, 519, 3) end,
       case when F.status = 3 and F.special <> 'donation' then (7000 + F.idOS)::text end,
       case when F.special = 'donation' then 'Família sem recursos, encaminhada pela assistência social do município.' end
from demo.funeral F
cross join lateral (select F.special = 'limb' as limb) L
left join (cntAdesoesServicoCliente A join cntCarenciaTipoOS W on W.idCarencia = A.idCarencia)
       on A.idContrato = F.idContrato and A.idPessoa = F.deceased
      and days_between(F.dtAdesao, F.dtOS) between W.qtDiasCarenciaDe and W.qtDiasCarenciaAte
cross join lateral (select coalesce(W.idTipoOS, case F.special when 'donation' then 7 else 5 end) as idTipoOS) T
-- An accidental death gets the full credit.
left join funServicoTipoOS K on K.idServico = F.plan and K.idTipoOS = case F.special when 'accident' then 6 else T.idTipoOS end
join tbgCidade B on B.idCidade = case when F.special in ('out of area', 'flight') then 12 else demo.city_of(F.provider) end
order by F.idOS;
select setval('SEQ_cdOS', max(cdOS)) from funOS;
analyze funOS;

update tbgPessoaFisica P
set dtFalecimento = F.dtOS - make_interval(mins => 45 + demo.pick(F.idOS, 520, 300)),
    idTipoAposentadoria = coalesce(P.idTipoAposentadoria, 5)
from demo.funeral F
where P.idPessoa = F.deceased and F.special <> 'limb';

-- Lines -----------------------------------------------------------------------------------------------
-- The plan's package, or one that the family chose, and some extras. An out-of-area order has none.

create table demo.line as
select (row_number() over (order by F.idOS, W.position))::integer as idComponenteOS, F.idOS, C.idComponente, W.quantity,
       price, discount, W.quantity * price - discount as amount, W.joined, C.flPacote, C.flNaoComissionar, C.flCustoComissao,
       C.idItem is not null and F.status > 1 and F.turn % 7 <> 5 as written_off, fee.idServico as fee,
       case when W.position > 5 then demo.attendant(F.provider, -F.idOS) else F.attendant end as seller
from demo.funeral F
cross join lateral (select case when F.member then 20 + (F.plan - 1) % 4 + 1 when F.special = 'donation' then 21
                                else 20 + demo.pick(F.idOS, 521, 3) end as package,
                           30 + demo.pick(F.idOS, 522, 5) as room,
                           F.special not in ('donation', 'limb') as extras) P
join lateral (values
    (1, package, 1, false, F.special <> 'limb'),
    (2, 47, 1, false, not extras or demo.pick(F.idOS, 523, 4) = 1),
    (3, 1393, 1, false, F.member and F.turn % 5 = 0),
    (4, 41, 1, false, extras and (F.special = 'flight' or F.idContrato % 5 = 4 or demo.pick(F.idOS, 524, 2) = 1)),
    (5, 48, 1, false, F.special = 'accident'),
    (6, room, 1, false, extras and room <= 33),
    (7, 1756, 1, true, extras and room = 33),
    (8, ('{1763,1763,1764,1767,2275}'::integer[])[demo.pick(F.idOS, 525, 5)], 1, false, extras and F.turn % 3 = 1),
    (9, 44, 1, false, extras and demo.pick(F.idOS, 526, 4) = 1),
    (10, 42, 40 * demo.pick(F.idOS, 527, 12), false, extras and F.turn % 6 = 3),
    (11, (select min(idComponente) from vwComponente where nmItem ilike 'coroa%' and not flDesativado),
     demo.pick(F.idOS, 528, 2), false, extras and demo.pick(F.idOS, 529, 3) = 1)
) W(position, component, quantity, joined, wanted) on W.wanted
join vwComponente C on C.idComponente = W.component
-- A fee of the contract that covers the service pays for it, at its full price.
left join lateral (
    select T.idServicoTaxa as idServico
    from cntServicoTaxaDoExequor T
    join cntServicoContrato SC on SC.idServico = T.idServicoTaxa and SC.idContrato = F.idContrato
    where T.idServico = C.idServico and W.position = 4
    limit 1) fee on true
left join funDescontoComponente of_plan on of_plan.idComponente = C.idComponente and of_plan.idServico = F.plan
left join funDescontoComponente of_package on of_package.idComponente = package and of_package.idComponenteSala = C.idComponente
cross join demo.price(C, F.dtOS) price
cross join lateral (
    select case when fee.idServico is not null then 0
                when C.flPlano then price
                when C.flDescontoValor then coalesce(of_plan.pcrDesconto, 0)
                else round(price * coalesce(greatest(of_plan.pcrDesconto, of_package.pcrDesconto),
                                            case when C.flPacote and not F.member and F.turn % 4 = 1 then 5 else 0 end)
                           / 100, 2) end * W.quantity as discount) D
where F.special <> 'out of area';

alter table demo.line add idMovimento integer;
update demo.line set idMovimento = demo.next_movement() where written_off;
analyze demo.line;

-- A package takes its mandatory parts, and one of each choice.
create table demo.part as
select L.idComponenteOS, L.idOS, S.idSubComponente, S.qtSubComponente,
       case when S.idItem is not null and F.status > 1 and F.turn % 7 <> 5 then demo.next_movement() end as idMovimento
from demo.line L
join demo.funeral F on F.idOS = L.idOS
join (select S.idComponente, S.idSubComponente, S.qtSubComponente, C.idItem,
             row_number() over (choice order by S.idChaveSubComponente) as place, (count(*) over choice)::integer as rivals
      from funSubComponente S
      join funComponente C on C.idComponente = S.idSubComponente
      where S.flObrigatorio
      window choice as (partition by S.idComponente, coalesce(S.idGrupoComponente, -S.idChaveSubComponente))) S
  on S.idComponente = L.idComponente and S.place = demo.pick(L.idOS, 530, S.rivals)
order by L.idComponenteOS, S.idSubComponente;

insert into demo.write_off
select W.idMovimento, W.idComponente, W.quantity, F.provider, F.idOS, F.burial
from (select idMovimento, idComponente, quantity, idOS from demo.line
      union all
      select idMovimento, idSubComponente, qtSubComponente, idOS from demo.part) W
join demo.funeral F on F.idOS = W.idOS
where W.idMovimento is not null;
call demo.post_write_offs();

insert into funComponenteOs (idComponenteOS, idOS, idComponente, qtComponente, vlComponente, vlDesconto, flUnirComponente,
                             idUsuarioVenda, idFilialVenda, vlComissao, idUsuarioComissiona, vlCusto, idUsuarioCusto,
                             idEmpresaParceira, idMovimento, vlCreditoTaxaConcedido)
select L.idComponenteOS, L.idOS, L.idComponente, L.quantity, L.price, L.discount, L.joined or L.idComponente = 33,
       L.seller, U.idFilial, case when not L.flNaoComissionar and base > 0 then base end,
       case when not L.flNaoComissionar then L.seller end, cost, case when cost is not null then 3 end,
       case when O.flOSTerceirizada then 3 end, L.idMovimento, case when L.fee is not null then L.amount else 0 end
from demo.line L
join funOS O on O.idOS = L.idOS
join segUsuario U on U.idPessoa = L.seller
cross join lateral (select case when L.flCustoComissao then round(L.amount * 0.6, 2) end as cost) C
cross join lateral (select L.amount - coalesce(cost, 0) - case when L.flPacote then O.vlCredito else 0 end as base) B
order by 1;

insert into funSubComponenteOs (idComponenteOS, idSubComponente, qtSubComponenteOs, idMovimento)
select idComponenteOS, idSubComponente, qtSubComponente, idMovimento from demo.part order by 1, 2;
analyze funComponenteOs, funSubComponenteOs;

update funOS O set vlCreditoTaxaDoExequor = L.amount from demo.line L where L.idOS = O.idOS and L.fee is not null;

insert into funComponenteOSForaAtuacao (idOS, nmComponente, qtComponente, vlComponente, idEmpresa, nnNotaFiscal,
                                        idBanco, cdAgencia, cdOP, cdConta, cdDigito)
select F.idOS, B.name, 1, B.price + 50 * demo.pick(F.idOS, 531, 8), P.idParceira, 1200 + F.idOS % 8000,
       P.idBanco, P.cdAgencia, P.cdOP, P.cdConta, P.cdDigito
from demo.funeral F, funEmpresaParceira P, (values ('URNA E PARAMENTAÇÃO', 1400), ('REMOÇÃO E CORTEJO', 450)) B(name, price)
where F.special = 'out of area' and P.idParceira = 2
order by 1, 2 desc;

-- Work done -------------------------------------------------------------------------------------------

create table demo.extras as
select idOS, bool_or(idComponente = 41) as embalmed, bool_or(idComponente = 44) as flowers,
       bool_or(idComponente between 31 and 33) as room, max(quantity) filter (where idComponente = 42) as km
from demo.line
group by idOS;

-- On a long journey the driver gets the daily rate in place of the transfer's bonus.
insert into funServicoPrestadoOS (idOS, idServicoPrestado, idFilialPrestadora, idUsuarioCadastro, dtCadastro, flComissaoZerada,
                                  idCarreiraExecutante, nmExecutante, idCarreiraAjudante, idVeiculo, dsDe, dsPara,
                                  qtServicoPrestado, dtHrInicioVeiculo, dtHrFimVeiculo, vlCusto, vlComissaoExecutante,
                                  vlComissaoAjudante)
select F.idOS, W.service, F.provider, F.attendant, W.began, replaced,
       P.idCarreiraExecutante, P.nmExecutante, P.idCarreiraAjudante, P.idVeiculo, P.dsDe, P.dsPara, P.qtServicoPrestado,
       P.dtHrInicioVeiculo, P.dtHrFimVeiculo, P.vlCusto, case when replaced then 0 else P.vlComissaoExecutante end,
       P.vlComissaoAjudante
from demo.funeral F
join demo.extras E on E.idOS = F.idOS
join lateral (values
    (1, F.dtOS, 4 + demo.pick(F.idOS, 532, 30), true),
    (3, F.dtOS + interval '2 hours', null, E.embalmed),
    (8, F.dtOS + interval '2 hours', null, not E.embalmed and F.special <> 'limb'),
    (5, F.dtOS + interval '4 hours', null, E.flowers),
    (25, F.dtOS + interval '4 hours', null, F.special = 'outsourced'),
    (6, F.dtOS + interval '5 hours', null, E.room),
    (2, F.burial - interval '10 hours', E.km, E.km > 0),
    (7, F.burial - interval '10 hours', null, E.km > 350),
    (4, F.burial - interval '1 hour', 2 + demo.pick(F.idOS, 533, 14), F.status > 1)
) W(service, began, km, wanted) on W.wanted and W.began <= getdate()
cross join demo.performed(W.service, F.provider, F.idOS, W.began, W.km) P
cross join lateral (select W.service = 2 and E.km > 350 as replaced) R
order by W.began, F.idOS, W.service;

insert into funProcedimentoOS (idOS, idProcedimento, dsObservacoes, dtBaixa)
select F.idOS, P.id, P.remark, F.dtOS + make_interval(hours => 3, mins => 10 * P.id)
from demo.funeral F
join demo.extras E on E.idOS = F.idOS and E.embalmed,
     (values (2, 'Sem intercorrências.'), (4, 'Maquiagem leve, a pedido da família.')) P(id, remark)
where F.dtOS + interval '4 hours' < getdate()
order by 1, 2;

insert into funItemAuxiliarOS (idOS, idItemAuxiliar, qtdItem)
select F.idOS, I.id, I.quantity
from demo.funeral F
join demo.extras E on E.idOS = F.idOS and not E.room,
     (values (2, 20), (4, 4), (5, 2)) I(id, quantity)
where F.special <> 'limb' and demo.pick(F.idOS, 533 + I.id, 3) > 1
order by 1, 2;

insert into funCustoOS (idOS, idCusto, vlCusto)
select F.idOS, C.id, C.price + 5 * demo.pick(F.idOS, 540, 9)
from demo.funeral F
join demo.extras E on E.idOS = F.idOS
join lateral (values (1, 120, F.turn % 3 = 1), (2, 45, F.turn % 5 = 2), (3, 2300, F.special = 'flight'),
                     (4, E.km / 2, E.km > 0)) C(id, price, wanted) on C.wanted
order by 1, 2;

-- Files and notes ---------------------------------------------------------------------------------------

insert into funArquivoOS (idOS, idTipoArquivo, nmArquivo, dsTamanho)
select O.idOS, A.kind, demo.stored_name(O.dtOS, A.name), 80 + demo.pick(O.idOS, 542, 700) || ',5 KB'
from funOS O
join lateral (values (1, 'certidao_' || O.cdOS || '.pdf', O.flAnexoCertidao),
                     (3, 'nota_fiscal_' || O.cdOS || '.pdf', O.flOsForaAtuacao)) A(kind, name, wanted) on A.wanted
order by 1, 2;

-- The family of an open order has still to bring the beneficiaries' papers.
insert into funDocumentoSinistro (idOS, idServicoDocumento, nmArquivo, dsTamanho, idUsuarioRegistro, dtRegistro)
select O.idOS, D.idServicoDocumento, demo.stored_name(O.dtOS, 'sinistro_' || O.cdOS || '_' || D.idServicoDocumento || '.pdf'),
       60 + demo.pick(O.idOS, D.idServicoDocumento, 400) || ',25 KB', O.idUsuarioCadastro, O.dtOS
from funOS O
join funCausaMorte M on M.idCausaMorte = O.idCausaMorte
join cntServicoContrato SC on SC.idContrato = O.idContrato
join cntServicoDocumento D on D.idServico = SC.idServico and D.flNatural = M.flNatural
where O.flOSSinistro and (O.idStatusOS > 1 or D.flAssegurado)
order by 1, 2;

insert into funDocumentoTrasladoAereoOS (idOS, idDocumento)
select idOS, document from funOS, generate_series(1, 6) document where flComTrasladoAereo order by 1, 2;

insert into funObservacaoOS (idOS, dsObservacao, dtObservacao, idUsuario, idFilial)
select idOS, demo.one_of(idOS, 543, array['A família aguarda um filho que vem de outro estado.',
                                          'O solicitante trará o comprovante de endereço amanhã.',
                                          'Ligar de preferência à tarde.']), dtOS, attendant, provider
from demo.funeral where turn % 4 = 1 order by 1;

insert into funObsDetalhamento (idOS, dsObsDetalhamento, dtCadastroObs, idUsuarioCadastro)
select idOS, demo.one_of(idOS, 544, array['O cortejo deve passar em frente à casa da família.',
                                          'A família leva a roupa e o terço ao laboratório.',
                                          'Rua estreita: usar o carro menor.']), dtOS, attendant
from demo.funeral where turn % 3 = 1 order by 1;

insert into funObsInforExtra (idOS, dsObservacao, dtRegistro, idUsuario)
select idOS, demo.one_of(idOS, 545, array['A família pediu uma cópia do livro de presença.',
                                          'Os paramentos foram recolhidos no dia seguinte.']),
       least(burial + interval '1 day', getdate()), attendant
from demo.funeral where turn % 4 = 2 and status > 1 order by 1;

insert into funMensagemVelorio (idOS, nmRemetente, dsContato, dsMensagem, dtMensagem)
select F.idOS, demo.full_name(sender, sender), demo.mobile(sender), M.words, least(F.dtOS + M.n * interval '2 hours', getdate())
from demo.funeral F,
     unnest(array['Recebam o meu abraço neste dia tão difícil.',
                  'Que as boas lembranças tragam consolo a toda a família.',
                  'Não pude estar presente, mas estou em oração por vocês.']) with ordinality M(words, n),
     lateral (select 4000000 + F.idOS * 3 + M.n as sender) S
where F.turn % demo.scaled(3, 20) = 1 and F.special <> 'limb'
order by F.idOS, M.n;

insert into funHistoricoOS (idOS, dtHistorico, dsHistorico, idPessoa)
select F.idOS, F.dtOS, H.words, F.attendant
from (select L.idOS, L.idComponenteOS, 'INCLUSÃO DE COMPONENTE: ' || C.nmComponente
      from demo.line L join vwComponente C on C.idComponente = L.idComponente
      union all
      select idOS, 0, 'INCLUÍDO SERVIÇO ' || nmComponente from funComponenteOSForaAtuacao
      union all
      select idOS, 0, 'MENSAGEM SINISTRO LIDA' from funOS where flOSSinistro) H(idOS, position, words)
join demo.funeral F on F.idOS = H.idOS
order by F.idOS, H.position, H.words;

-- Deletion requests: two pending, of the oldest open orders; one refused; one granted, whose order is gone.
call advance_identities();

insert into funSolicitacao (idOS, cdOS, dtSolicitacao, idUsuarioSolicitacao, dsMotivo)
select idOS, (select cdOS from funOS O where O.idOS = F.idOS), demo.moment(4, 120), attendant,
       'OS aberta por engano: a família contratou outra funerária.'
from demo.funeral F
where status = 1 and provider = 1 and special = 'usual' and not insured and dtOS <= demo.moment(4, 120)
order by idOS
limit 2;

insert into funSolicitacao (idOS, cdOS, dtSolicitacao, idUsuarioSolicitacao, dsMotivo, idStatus, dtAtendida,
                            idUsuarioAtende, dsAtendimento)
select max(idOS), (select cdOS from funOS where idOS = max(F.idOS)), max(dtOS), 2, 'O tipo da OS foi escolhido errado.',
       2, max(dtOS) + interval '5 hours', 3, 'Corrija o tipo na própria OS.'
from demo.funeral F
where status > 1 and provider = 1
union all
select nextval(pg_get_serial_sequence('funOS', 'idos')), nextval('SEQ_cdOS'), demo.days_ago(2) + interval '9 hours', 2,
       'OS lançada em duplicidade.', 2, demo.days_ago(2) + interval '11 hours', 3, 'OS REMOVIDA';

-- Budgets, for families that are still whole: every other one under the family's contract.
insert into funOrcamento (idOrcamento, dtOrcamento, idFalecido, idSolicitante, idContrato, idUsuario, idFilial, vlCredito)
select n, demo.days_ago(demo.scaled(8, 2000) + 1 - n) + interval '10 hours', C.idPessoa, C.idPessoa + 2,
       case when n % 2 = 1 then C.idContrato end, demo.attendant(C.idFilial, n), C.idFilial,
       case when n % 2 = 1 then (select coalesce(sum(K.vlCredito), 0)
                                 from cntServicoContrato SC
                                 join cntServico S on S.idServico = SC.idServico and S.flUnico
                                 join funServicoTipoOS K on K.idServico = S.idServico and K.idTipoOS = 6
                                 where SC.idContrato = C.idContrato) else 0 end
from generate_series(1, demo.scaled(8, 2000)) n
join cntContrato C on C.idContrato = n
order by n;

insert into funComponenteOrcamento (idOrcamento, idComponente, vlComponente, vlComissao, idUsuarioComissiona, idUsuarioVenda,
                                    idFilialVenda)
select B.idOrcamento, C.idComponente, C.vlComponente,
       nullif(C.vlComponente - case when C.flPacote then B.vlCredito else 0 end, 0), B.idUsuario, B.idUsuario, B.idFilial
from funOrcamento B
join vwComponente C on C.idComponente in (31, 44, (select min(idComponente) from vwComponente
                                                   where flPacote and vlComponente >= B.vlCredito))
order by 1, 2;
