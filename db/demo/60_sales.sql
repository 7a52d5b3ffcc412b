-- A branch's sales, newest first, go through these cases by `turn`: a memorial mass for a recent funeral, a prepaid
-- credit that a later order used, one that is still free, a transfer hired by a firm, and sales over the counter.
create table demo.sale as
with placed as (
    select idVenda, date_trunc('day', demo.moment((total - idVenda) * 3 + 1, total * 3)) as dtVenda,
           case when idVenda % demo.scaled(2, 20) = 0 then 1 else 1 + demo.pick(idVenda, 601, demo.scaled(5, 91)) end as branch
    from demo.scaled(40, 30000) total, generate_series(1, total) idVenda
), turned as (
    select *, row_number() over (partition by branch order by idVenda desc)::integer as turn from placed
)
select S.idVenda, S.dtVenda, S.branch, S.turn, kind, demo.attendant(S.branch, -S.idVenda) as seller,
       earlier.idOS, later.idOS as used_by, coalesce(later.idContrato, C.idContrato) as idContrato,
       coalesce(earlier.idPessoaSolicitante, later.idPessoaSolicitante,
                case when kind = 'transfer' then demo.scaled(600, 1000000) + demo.pick(S.idVenda, 602, 12)
                     else C.idPessoa + 2 end) as client,
       demo.street(demo.city_of(S.branch), S.idVenda) as street
from turned S
cross join lateral (
    select case when S.branch = 1 and S.turn in (6, 14) then 'empty'
                else ('{counter,mass,transfer,prepaid,mass,counter,used,mass}'::text[])[(S.turn - 1) % 8 + 1] end as kind) K
join cntContrato C on C.idContrato = S.idVenda
left join lateral (
    select idOS, idPessoaSolicitante from funOS
    where kind = 'mass' and idFilialDestino = S.branch and dtOS < S.dtVenda and not flOSDeMembro
    order by dtOS desc
    limit 1) earlier on true
left join lateral (
    select idOS, idContrato, idPessoaSolicitante from funOS
    where kind = 'used' and idFilialDestino = S.branch and dtOS > S.dtVenda + interval '1 day' and idTipoOS = 5
      and not flOSDeMembro
    order by dtOS
    limit 1) later on true;

-- An order takes one credit at most.
update demo.sale set used_by = null
where used_by is not null and idVenda not in (select min(idVenda) from demo.sale group by used_by);

insert into funVenda (idVenda, cdVenda, dtVenda, idFilialVende, idUsuarioVende, idPessoa, idLogradouroReside,
                      nnEnderecoReside, dsComplementoReside, idOS, flVendaUsoFuturo, idContrato, dsObservacao)
select idVenda, 7000 + idVenda, dtVenda, branch, seller, client, street, demo.pick(client, 603, 1800), 'CASA', idOS,
       kind in ('prepaid', 'used'), case when kind = 'prepaid' then idContrato end,
       case kind when 'mass' then 'A família pediu convites impressos.'
                 when 'transfer' then 'Traslado de funcionário, por conta da empresa.' end
from demo.sale
order by idVenda;
select setval('SEQ_cdVenda', max(cdVenda)) from funVenda;

create table demo.sold as
select (row_number() over (order by S.idVenda, W.position))::integer as idComponenteVenda, S.idVenda, C.idComponente,
       W.quantity, price, case when S.turn % 3 = 2 and C.flCerimonial then round(price * 0.05, 2) else 0 end as discount,
       C.flNaoComissionar,
       case when C.idItem is not null and S.dtVenda < demo.days_ago(7) then demo.next_movement() end as idMovimento
from demo.sale S
join lateral (values
    (1, ('{1763,1764,1767}'::integer[])[demo.pick(S.idVenda, 604, 3)], 1, kind = 'mass'),
    (2, 42, 60 * demo.pick(S.idVenda, 605, 6), kind = 'transfer'),
    (3, 41, 1, kind = 'transfer'),
    (4, 22, 1, kind = 'prepaid'),
    (5, 44, 1, kind in ('used', 'counter')),
    (6, (select min(idComponente) from vwComponente where nmItem ilike 'coroa%' and not flDesativado),
     demo.pick(S.idVenda, 606, 3), kind = 'counter' or kind = 'mass' and S.turn % 2 = 0)
) W(position, component, quantity, wanted) on W.wanted
join vwComponente C on C.idComponente = W.component
cross join demo.price(C, S.dtVenda) price;

insert into demo.write_off
select L.idMovimento, L.idComponente, L.quantity, S.branch, null, S.dtVenda + interval '15 hours'
from demo.sold L join demo.sale S on S.idVenda = L.idVenda
where L.idMovimento is not null;
call demo.post_write_offs();

insert into funComponenteVenda (idComponenteVenda, idVenda, idComponente, qtComponente, vlComponente, vlDesconto,
                                idUsuarioVenda, idFilialVenda, vlComissao, idUsuarioComissiona, idMovimento)
select L.idComponenteVenda, L.idVenda, L.idComponente, L.quantity, L.price, L.discount, S.seller, U.idFilial,
       case when not L.flNaoComissionar then L.quantity * L.price - L.discount end,
       case when not L.flNaoComissionar then S.seller end, L.idMovimento
from demo.sold L
join demo.sale S on S.idVenda = L.idVenda
join segUsuario U on U.idPessoa = S.seller
order by 1;

insert into funSubComponenteVenda (idComponenteVenda, idSubComponente, qtSubComponenteVenda)
select L.idComponenteVenda, P.idSubComponente, P.qtSubComponente
from demo.sold L
join funSubComponente P on P.idComponente = L.idComponente and P.flObrigatorio and P.idGrupoComponente is null
order by 1, 2;

insert into funHistoricoVenda (idVenda, dtHistorico, dsHistorico, idUsuario)
select S.idVenda, least(S.dtVenda + interval '9 hours', getdate()), 'INCLUSÃO DE COMPONENTE: ' || C.nmComponente, S.seller
from demo.sold L
join demo.sale S on S.idVenda = L.idVenda
join vwComponente C on C.idComponente = L.idComponente
order by L.idComponenteVenda;

insert into funServicoPrestadoVenda (idVenda, idServicoPrestado, idFilialPrestadora, idUsuarioCadastro, dtCadastro,
                                     idCarreiraExecutante, nmExecutante, idCarreiraAjudante, idVeiculo, dsDe, dsPara,
                                     qtServicoPrestado, dtHrInicioVeiculo, dtHrFimVeiculo, vlCusto, vlComissaoExecutante,
                                     vlComissaoAjudante)
select S.idVenda, W.service, S.branch, S.seller, least(began, getdate()), P.*
from demo.sold L
join demo.sale S on S.idVenda = L.idVenda and S.kind in ('transfer', 'counter')
join (values (41, 3, 9), (44, 5, 10), (42, 2, 13)) W(component, service, hour) on W.component = L.idComponente
cross join lateral (select S.dtVenda + make_interval(hours => W.hour) as began) B
cross join demo.performed(W.service, S.branch, S.idVenda, began, L.quantity) P
order by began, S.idVenda;

insert into funObsDetalhamentoVenda (idVenda, dsObsDetalhamentoVenda, dtCadastroObs, idUsuarioCadastro)
select idVenda, 'Avisar a empresa quando o carro sair da filial.', dtVenda, seller
from demo.sale where kind = 'transfer' order by 1;

insert into funArquivoVenda (idVenda, idTipoArquivo, nmArquivo, dsTamanho)
select idVenda, 3, demo.stored_name(dtVenda, 'autorizacao_' || 7000 + idVenda || '.pdf'), '96,4 KB'
from demo.sale where kind = 'transfer' order by 1;

-- A used credit lowers what the family pays, as a discount on the order.
with used as (
    insert into funVendaOSCreditoFuturo (idVenda, idOS, vlCredito, idUsuarioRegistro, dtRegistro)
    select S.idVenda, O.idOS, L.quantity * L.price - L.discount, O.idUsuarioCadastro, O.dtOS
    from demo.sale S
    join demo.sold L on L.idVenda = S.idVenda
    join funOS O on O.idOS = S.used_by
    order by 1
    returning idOS, vlCredito)
update funOS O set vlDesconto = used.vlCredito from used where used.idOS = O.idOS;

-- Only an empty sale can be deleted. Of the requests one is pending, one was refused, and one granted.
call advance_identities();

insert into funSolicitacaoVenda (idVenda, cdVenda, dtSolicitacao, idUsuarioSolicitacao, dsMotivo, idStatus,
                                 dtAtendida, idUsuarioAtende, dsAtendimento)
select idVenda, 7000 + idVenda, dtVenda, seller, 'O cliente desistiu da compra.', 1, null, null, null
from demo.sale where kind = 'empty' and turn = 6
union all
select idVenda, 7000 + idVenda, dtVenda, seller, 'Venda aberta sem componentes.', 2, dtVenda + interval '16 hours', 3,
       'O cliente ainda vai escolher as flores.'
from demo.sale where kind = 'empty' and turn > 6
union all
select nextval(pg_get_serial_sequence('funVenda', 'idvenda')), nextval('SEQ_cdVenda'),
       demo.days_ago(3) + interval '9 hours', 2, 'Venda lançada para o cliente errado.', 2,
       demo.days_ago(3) + interval '14 hours', 3, 'VENDA REMOVIDA';

-- Shared by orders and sales ------------------------------------------------------------------------

-- Every fourth ceremony has still to be booked. A component says on which day after the death it is held.
insert into funCerimonial (idOS, idComponenteOS, idSubComponenteOs, idVenda, idComponenteVenda, dtCerimonial,
                           dsLocalCerimonial, dsCerimonial, idReligiao, nmCelebrante, nmCerimonialista, nmReceptivo,
                           nmSolicitante, dsTelefone)
select L.idOS, L.line, L.part, L.idVenda, L.sold, held,
       demo.one_of(L.key, 607, '{IGREJA MATRIZ,CAPELA DA FILIAL,CAPELA DO CEMITÉRIO}'),
       demo.one_of(L.key, 608, array['Homenagem com fotos e as músicas preferidas.', 'Leitura de uma carta dos netos.']),
       coalesce(PF.idReligiao, 2), demo.one_of(L.key, 609, '{PADRE INÁCIO,FREI DAMIÃO,DIÁCONO VICENTE}'),
       'HELENA QUEIROZ', 'RITA MOURÃO', left(P.nmPessoa, 50), P.cdFoneSMS
from (select W.idOS, case when W.idSubComponenteOs is null then W.idComponenteOS end, W.idSubComponenteOs,
             null::integer, null::integer, W.idComponente, O.dtOS, O.idPessoaSolicitante, W.idOS
      from vwComponenteOS W join funOS O on O.idOS = W.idOS
      union all
      select null, null, null, S.idVenda, L.idComponenteVenda, L.idComponente, S.dtVenda, S.client, -S.idVenda
      from demo.sold L join demo.sale S on S.idVenda = L.idVenda
     ) L(idOS, line, part, idVenda, sold, idComponente, since, client, key)
join vwComponente C on C.idComponente = L.idComponente and C.flCerimonial
join tbgPessoa P on P.idPessoa = L.client
left join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
cross join lateral (select greatest(L.since::date + C.qtdTempoExecucao - 1 + time '19:00',
                                    date_trunc('hour', L.since) + interval '9 hours') as held) H
where demo.pick(L.key, 610, 4) > 1
order by held, L.key, L.idComponente;

-- The service invoices of concluded orders, and of sales older than a month, have been issued.
insert into fisDestinatarioNFSe (idOS, idVenda, idPessoaNFSe, idLogradouroNFSe, nnEnderecoNFSe, dsComplementoNFSe,
                                 dsPontoRefNFSe, flEmitida, idUsuarioEmitiu)
select *, case when issued then 3 end
from (select idOS, null::integer as idVenda, idPessoaSolicitante, idLogradouroSolicitante, nnEnderecoSolicitante,
             dsComplementoEndereco, dsPontoRefEndereco, dsNotaFiscal is not null as issued
      from funOS
      union all
      select null, V.idVenda, V.idPessoa, V.idLogradouroReside, V.nnEnderecoReside, V.dsComplementoReside,
             V.dsPontoRefReside, V.dtVenda < demo.days_ago(30) and S.kind <> 'empty'
      from funVenda V join demo.sale S on S.idVenda = V.idVenda) R
order by idOS, idVenda;

analyze funOS, funVenda, funComponenteVenda;
