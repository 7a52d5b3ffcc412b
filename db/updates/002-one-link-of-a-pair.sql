-- tables: 2998d366731704c0248a503ee3ed2c26 -> 39bf098d4caad2a2efce59b6c4f78616
-- A coverage is given once by each service, an insurance service holds each coverage once, a fee pays for each
-- service once and a component offers each second component once: a unique key holds each, beside the lock of the
-- registry under which the pages add them. A pair that the firm's rows hold twice is not settled here, since which
-- row the firm meant (a second component's discount, say) is for the firm to say: the update names every such row and
-- changes nothing, until all but one of each pair are deleted.
do $$
declare
    repeated text;
begin
    select string_agg(format('%s: %s in the rows %s', what, pair, keys), e'\n' order by what, pair)
    into repeated
    from (select 'funServicoCobertura' as what,
                 format('the coverage %s given by the service %s', idCobertura, idServico) as pair,
                 string_agg(idServicoCobertura::text, ', ' order by idServicoCobertura) as keys
          from funServicoCobertura group by idCobertura, idServico having count(*) > 1
          union all
          select 'cntServicoCobertura', format('the coverage %s of the service %s', idCobertura, idServico),
                 string_agg(idServicoCobertura::text, ', ' order by idServicoCobertura)
          from cntServicoCobertura group by idServico, idCobertura having count(*) > 1
          union all
          select 'cntServicoTaxaDoExequor', format('the service %s paid by the fee %s', idServico, idServicoTaxa),
                 string_agg(idServicoTaxaDoExequor::text, ', ' order by idServicoTaxaDoExequor)
          from cntServicoTaxaDoExequor group by idServicoTaxa, idServico having count(*) > 1
          union all
          select 'funSegundoComponente',
                 format('the second component %s of the component %s', idSegundoComponente, idComponente),
                 string_agg(idChaveSegundoComponente::text, ', ' order by idChaveSegundoComponente)
          from funSegundoComponente group by idComponente, idSegundoComponente having count(*) > 1) R;
    if repeated is not null then
        raise exception using errcode = 'unique_violation',
            message = e'These rows link the same pair more than once, which this version allows once only:\n'
                      || repeated,
            hint = 'Delete all but one of the rows of each pair, keeping the one that the firm means.';
    end if;
end $$;

alter table funServicoCobertura add unique (idCobertura, idServico);
alter table cntServicoCobertura add unique (idServico, idCobertura);
alter table cntServicoTaxaDoExequor add unique (idServicoTaxa, idServico);
alter table funSegundoComponente add unique (idComponente, idSegundoComponente);

-- Each key begins with a foreign key's column, whose own index it takes the place of, as in a new install.
drop index funServicoCobertura_idCobertura_idx;
drop index cntServicoCobertura_idServico_idx;
drop index cntServicoTaxaDoExequor_idServicoTaxa_idx;
drop index funSegundoComponente_idComponente_idx;
