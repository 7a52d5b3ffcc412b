-- A component as everyone reads it, with the name and prices of its stock item or its service.
-- idGrupo is the stock group of an item and the service group of a service.
create or replace view vwComponente as
select C.idComponente, C.idItem, C.idServico, C.idItemSegundo, C.idServicoSegundo,
       coalesce(I.nmItem, S.dsServico) as nmComponente, I.nmItem, S.dsServico,
       coalesce(I.vlItem, S.vlServico, 0)::numeric(14,2) as vlComponente,
       coalesce(I.vlItemAntigo, S.vlServicoAntigo, 0)::numeric(14,2) as vlAntigo,
       coalesce(I.vlCompra, 0)::numeric(14,2) as vlCompra,
       I.idTipoItem,
       coalesce(I.idGrupo, S.idGrupoServico) as idGrupo,
       C.flDesativado, C.flDesativado as ComponenteDesativado,
       coalesce(S.flCerimonial, false) as flCerimonial,
       C.flUnico as flComponenteUnico,
       C.flNaoComissionar, C.flPlano, C.flPossuiSegundoComponente, C.flAtualizaValorComponente, C.flItemOS,
       C.flNotificaNAFE, C.flDescontoLiberado, C.flPacote, C.flDescontoValor, C.flValorLivre, C.flSalaVelorio,
       C.flCustoComissao, C.flLimitaTranslado, C.nnQtdDe, C.nnQtdAte, C.qtdDiasRestanteAviso, C.qtdTempoExecucao,
       (select count(distinct T.idServicoTaxa)::integer
        from cntServicoTaxaDoExequor T
        join cntServico F on F.idServico = T.idServicoTaxa and F.flTaxaDoExequor
        where T.idServico = C.idServico) as qtTaxasDoExequor
from funComponente C
left join estItem I on I.idItem = C.idItem
left join cntServico S on S.idServico = C.idServico;

-- The bonus of a service paid by weekday and hour, normal or on call: that of the row whose hours hold
-- the start of the service, and 0 when none does. The end of the service plays no part. A row's last
-- minute belongs to it, unless another row starts there; a row that ends before it starts runs into
-- the next day.
create or replace function fnCalculaComissaoServicoPrestadoPorHoraSobreAviso(
    dtInicio timestamp, dtFim timestamp, idServico integer, flSobreAviso boolean) returns numeric
language sql stable as $$
    select coalesce((
        select case when flSobreAviso then H.vlComissaoSobreAviso else H.vlComissao end
        from (values (dtInicio::date), (dtInicio::date - 1)) D(opening)
        join funServicoPrestadoComissaoPorHora H on H.idServicoPrestado = idServico
                                                and H.nnDiaSemana = weekday(D.opening)
        where date_trunc('minute', dtInicio) between D.opening + H.hrInicio
                                                 and D.opening + (H.hrFim < H.hrInicio)::integer + H.hrFim
        order by D.opening + H.hrInicio desc, H.idRegistro
        limit 1), 0)
$$;
