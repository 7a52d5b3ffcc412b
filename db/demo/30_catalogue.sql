-- Services and plans ---------------------------------------------------------------------------

insert into finContaContabil (idConta, cdConta, dsConta) values
    (1, '3.1.01.001', 'Receita de mensalidades de planos'),
    (2, '3.1.01.002', 'Receita de taxas e adicionais'),
    (3, '3.1.02.001', 'Receita de serviços funerários'),
    (4, '3.1.02.002', 'Receita de cerimoniais'),
    (5, '2.1.05.001', 'Prêmios de seguro a repassar');

insert into cntGrupoServico (idGrupoServico, nmGrupoServico, flAtivo) values
    (3, 'Planos Funerários', true),
    (4, 'Taxas e Adicionais', true),
    (5, 'Seguros', true),
    (6, 'Salas de Velório', true),
    (7, 'Planos Antigos', false);

insert into cntServicoRelacionado (idServicoRelacionado, nmServicoRelacionado) values
    (1, 'Assistência Funeral'), (2, 'Cremação'), (3, 'Saúde');

insert into cntArquivoImpressao (idArquivoImpressao, nmArquivoImpressao) values
    (1, 'ContratoPlanoFamiliar.fr3'), (2, 'CertificadoSeguro.fr3');

insert into cntServico (idServico, dsServico, vlServico, qtDependentes, vlAdesao, idGrupoServico, flAtivo,
                        qtDependentesAdicionais, vlDependenteAdicional, nnPrioridade, idConta, idServicoRelacionado,
                        idArquivoImpressao, flUnico, flAdministrativo, flTemCarencia, flComercial, flComissiona,
                        flPermiteDesconto, flExibirNaTabelaDePreco)
select id, name, price, dependants, adhesion, case when sold then 3 else 7 end, sold,
       4, 6.50, 1, 1, 1, 1, true, true, true, sold, true, true, sold
from (values (1, 'Plano Essencial', 39.90, 4, 60, true),
             (2, 'Plano Familiar', 54.90, 6, 80, true),
             (3, 'Plano Ouro', 79.90, 8, 100, true),
             (4, 'Plano Diamante', 119.90, 10, 150, true),
             (5, 'Plano Tradição', 32.50, 5, 40, false)) P(id, name, price, dependants, adhesion, sold);

insert into cntServico (idServico, dsServico, vlServico, idGrupoServico, idConta, idServicoRelacionado, nnPrioridade,
                        flTaxaDoExequor, vlCreditoTaxaDoExequor, flSeguro, flIrredutivel, flPorDependente,
                        flTaxaTemporaria, flAtivo, flAdministrativo) values
    (6, 'Taxa de Tanatopraxia', 8.90, 4, 2, 1, 2, true, 850, false, false, false, false, true, true),
    (7, 'Taxa de Cremação', 19.90, 4, 2, 2, 2, true, 3200, false, false, false, false, true, true),
    (8, 'Seguro Proteção Familiar', 12.00, 5, 5, null, 0, false, 0, true, true, false, false, true, true),
    (9, 'Telemedicina', 4.90, 4, 2, 3, 3, false, 0, false, false, true, false, true, true),
    (10, 'Taxa de Reativação', 15.00, 4, 2, null, 4, false, 0, false, false, false, true, true, true),
    (11, 'Desconto Fidelidade', -5.00, 4, 2, null, 9, false, 0, false, false, false, false, true, true),
    (12, 'Segunda Via de Carteirinha', 10.00, 4, 2, null, 5, false, 0, false, false, false, true, true, true);
update cntServico set flAcessoTeleMedicina = true where idServico = 9;
update cntServico set flRemicao = true, qtIdadeLimite = 70, idArquivoImpressao = 2 where idServico = 8;

insert into cntServico (idServico, dsServico, vlServico, idGrupoServico, flExequor, flAtivo)
select *, true, true
from (values (21, 'Funeral Essencial', 2400, 1),
             (22, 'Funeral Familiar', 3600, 1),
             (23, 'Funeral Ouro', 5400, 1),
             (24, 'Funeral Diamante', 8900, 1),
             (31, 'Sala de Velório Serenidade', 480, 6),
             (32, 'Sala de Velório Esperança', 720, 6),
             (33, 'Sala de Velório Gratidão', 1100, 6),
             (41, 'Tanatopraxia', 850, 1),
             (42, 'Traslado Rodoviário (km)', 4.50, 1),
             (43, 'Cremação', 3200, 1),
             (44, 'Ornamentação com Flores Naturais', 420, 1),
             (45, 'Serviço de Copa', 260, 1),
             (46, 'Cortejo Fúnebre', 350, 1),
             (47, 'Taxa de Sepultamento', 300, 1),
             (48, 'Reconstituição Facial', 640, 1),
             (49, 'Anúncio em Carro de Som', 120, 1),
             (50, 'Transmissão do Velório pela Internet', 290, 1)) S; -- has no component yet

update cntServico S set vlServico = P.price
from (values (1393, 300), (1751, 900), (1756, 1400), (1761, 2200), (1763, 650), (1764, 650), (1767, 780),
             (2275, 1800)) P(id, price)
where S.idServico = P.id;
update cntServico set idConta = case when flCerimonial then 4 else 3 end where flExequor;

update cntServico
set vlServicoAntigo = round(vlServico * 0.94, 1), vlServicoNovo = round(vlServico * 1.06, 1),
    vlAdesaoAntigo = round(vlAdesao * 0.94), vlAdesaoNovo = round(vlAdesao * 1.06),
    vlDependenteAdicionalAntigo = round(vlDependenteAdicional * 0.94, 1),
    vlDependenteAdicionalNovo = round(vlDependenteAdicional * 1.06, 1),
    dtLimiteValorAntigo = date_trunc('year', getdate()) + interval '30 days';

insert into cntServicoEmpresa (idServico, idEmpresa)
select S.idServico, E.idEmpresa from cntServico S, tbgEmpresa E
where S.flAdministrativo and not E.flDesativado and (S.idServico <> 4 or E.idEmpresa = 1)
order by 1, 2;

insert into cntServicoFilial (idServico, idFilial)
select S.idServico, F.idFilial from cntServico S, tbgFilial F
where S.flUnico and S.flAtivo and F.idFilial <= case S.idServico when 4 then 2 else demo.scaled(5, 90) end
order by 1, 2;

insert into cntServicoTaxaDoExequor (idServicoTaxa, idServico) values (6, 41), (6, 48), (7, 43);
insert into cntServicoReferenciaPlano (idReferenciaPlano, idServicoPlano) values (7, 3), (7, 4), (9, 2), (9, 3), (9, 4);

insert into cntServicoMigracao (idServicoAntigo, idServicoNovo, vlMigracao)
select A.idServico, N.idServico, round((N.vlServico - A.vlServico) * 3)
from cntServico A join cntServico N on N.flUnico and N.flAtivo and N.vlServico > A.vlServico
where A.flUnico
order by 1, 2;

insert into cntTipoCobertura (idTipoCobertura, nmTipoCobertura) values (1, 'Indenização'), (2, 'Assistência');
insert into cntCobertura (idCobertura, nmCobertura, vlCapital, qtdParcelas, qtdBeneficiario, idTipoCobertura) values
    (1, 'Morte Natural', 3000, 1, 2, 1),
    (2, 'Morte Acidental', 10000, 1, 2, 1),
    (3, 'Cesta Básica', 1800, 12, 1, 2),
    (4, 'Invalidez por Acidente', 10000, 1, 1, 1);
insert into cntServicoCobertura (idServico, idCobertura) values (8, 1), (8, 2), (8, 3);

insert into fisSVA (idSVA, dsSVA, vlCustoAtual, vlVendaAtual) values
    (1, 'Clube de Descontos', 0.8725, 3.50),
    (2, 'Biblioteca Digital', 1.1450, 4.90),
    (3, 'Orientação Psicológica por Telefone', 2.3075, 6.00);
insert into fisSVAServico (idSVA, idServico) values (1, 2), (1, 3), (2, 3), (1, 4), (2, 4), (3, 4);

insert into tbgDocumento (idDocumento, nmDocumento, dsCaminho) values
    (1, 'Certidão de Óbito', null),
    (2, 'RG e CPF', null),
    (3, 'Comprovante de Residência', null),
    (4, 'Aviso de Sinistro', '240115093000000-Aviso_de_Sinistro.pdf'),
    (5, 'Boletim de Ocorrência', null),
    (6, 'Laudo do IML', null),
    (7, 'Autorização de Crédito em Conta', '240115093500000-Autorizacao_de_Credito.pdf');

insert into cntServicoDocumento (idServico, idDocumento, flAssegurado, flNatural)
select 8, D.id, D.ofInsured, C.isNatural
from (values (1, true), (2, true), (4, true), (5, true), (6, true), (2, false), (3, false), (7, false)) D(id, ofInsured),
     (values (true), (false)) C(isNatural)
where not (C.isNatural and D.id in (5, 6))
order by 4 desc, 3 desc, 2;

insert into cntServicoTermoCancelamento (idServico, nmTermoCancelamento, dsCaminho, dsTamanho)
select idServico, 'Termo de Cancelamento.pdf', '24020110000000' || idServico || '-Termo de Cancelamento.pdf', '84,5 KB'
from cntServico where flUnico and flAtivo order by 1;

-- A plan's full credit pays for the funeral of the same name; an order type's name says what part of it is given.
insert into funServicoTipoOS (idServico, idTipoOS, vlCredito, vlNovoCredito, vlCreditoAntigo)
select P.idServico, T.idTipoOS, round(F.vlServico * R.part, 2), round(F.vlServicoNovo * R.part, 2),
       round(F.vlServicoAntigo * R.part, 2)
from cntServico P
join cntServico F on F.idServico = case P.idServico when 5 then 21 else P.idServico + 20 end
cross join funTipoOS T
cross join lateral (select case when T.nmTipoOS like '%Doação%' then 1
                                when T.nmTipoOS like '%Suspensos%' or T.idTipoOS in (10, 12) then 0.5
                                else substring(T.nmTipoOS from '(\d+)%')::numeric / 100 end) R(part)
where P.flUnico and R.part is not null
order by 1, 2;

-- A fee gives its credit once the waiting period is over.
insert into funServicoTipoOS (idServico, idTipoOS, vlCredito, vlNovoCredito, vlCreditoAntigo)
select idServico, 6, vlCreditoTaxaDoExequor, round(vlCreditoTaxaDoExequor * 1.06, 1), round(vlCreditoTaxaDoExequor * 0.94, 1)
from cntServico where flTaxaDoExequor order by 1;

insert into funCoberturaPlano (idCobertura, nmCobertura, dsCobertura) values
    (1, 'Assistência Funeral', 'Urna, ornamentação, véu, velas, paramentação conforme a religião da família, remoção dentro do município e cortejo até o cemitério.'),
    (2, 'Traslado Estadual', 'Remoção por estrada até 200 km, contando ida e volta. O que passar disso é cobrado por quilômetro.'),
    (3, 'Sala de Velório', 'Até 24 horas em sala própria, conforme a disponibilidade da filial, com serviço de copa.'),
    (4, 'Traslado Nacional', 'Remoção aérea ou rodoviária de qualquer ponto do país até a cidade do contrato.');
insert into funServicoCobertura (idServico, idCobertura)
select plan, coverage from generate_series(1, 4) plan, generate_series(1, plan) coverage
union all
select 5, 1;

-- Components -----------------------------------------------------------------------------------

-- A service's component has the service's key; an item's has 100 more than the item's.
insert into funComponente (idComponente, idServico, flPacote, flUnico, flSalaVelorio, flPossuiSegundoComponente,
                           flNotificaNAFE, flNaoComissionar, flValorLivre, flCustoComissao, flDescontoValor,
                           flDescontoLiberado, flDesativado)
select idServico, idServico, idServico between 21 and 24, idServico between 21 and 24, idGrupoServico = 6,
       idServico = 33, idServico = 43, idServico in (42, 47), idServico = 47, idServico = 48, idServico = 44,
       idServico = 45, idServico = 49
from cntServico where idServico between 21 and 49;
update funComponente set flLimitaTranslado = true, nnQtdDe = 1, nnQtdAte = 3000 where idComponente = 42;
insert into funComponente (idComponente, idServico, flPlano, flNaoComissionar, qtdTempoExecucao)
values (1393, 1393, true, true, 1);

insert into funComponente (idComponente, idItem, flItemOS, flDesativado)
select 100 + I.idItem, I.idItem, true, I.flDesativado
from estItem I
where I.vlItem > 0;

insert into funGrupoComponente (idGrupoComponente, nmGrupoComponente, dsGrupoComponente, flUnico) values
    (2, 'Coroas', 'Coroas de flores incluídas no pacote', true),
    (3, 'Homenagens', 'Homenagens que podem ser combinadas', false);

-- The better the package, the dearer the two urns and wreaths among which the family chooses.
insert into funSubComponente (idComponente, idSubComponente, idGrupoComponente, flObrigatorio, qtSubComponente)
select package, C.idComponente, C.choice, true, 1
from generate_series(21, 24) package
join (select V.idComponente, G.choice,
             row_number() over (partition by G.choice order by V.vlComponente, V.idComponente) as place,
             count(*) over (partition by G.choice) as rivals
      from vwComponente V
      join (values (1, 'urna%'), (2, 'coroa%')) G(choice, pattern) on V.nmItem ilike G.pattern
      where not V.flDesativado and V.nmItem !~* 'infantil|cinzas|ossos') C
  on C.place - least(package - 20, C.rivals - 1) in (0, 1)
order by 1, 3, 2;

insert into funSubComponente (idComponente, idSubComponente, flObrigatorio, qtSubComponente, flLancamentoAutomatico,
                              nnQtdAutomatico)
select package, idComponente, true, quantity, true, quantity
from generate_series(21, 24) package,
     (values ('vela%', 4), ('véu%', 1)) P(pattern, quantity),
     lateral (select min(idComponente) from vwComponente where nmItem ilike pattern) C(idComponente)
where idComponente is not null
order by 1, 2;

insert into funSubComponente (idComponente, idSubComponente, idGrupoComponente, flObrigatorio, qtSubComponente) values
    (22, 46, null, false, 1), (23, 46, null, true, 1), (23, 44, null, false, 1), (23, 31, null, false, 1),
    (24, 46, null, true, 1), (24, 44, null, true, 1), (24, 32, null, false, 1), (24, 1763, 3, true, 1),
    (24, 1764, 3, true, 1);

insert into funDescontoComponente (idComponente, idServico, pcrDesconto)
select component, plan, step * plan
from (values (31, 10), (32, 10), (41, 5), (44, 25), (1756, 5), (1761, 5)) D(component, step), generate_series(1, 4) plan;
insert into funDescontoComponente (idComponente, idComponenteSala, pcrDesconto) values
    (22, 31, 25), (23, 31, 100), (23, 32, 50), (24, 32, 100), (24, 33, 50);

insert into funSegundoComponente (idComponente, idSegundoComponente, prDesconto) values
    (33, 1751, null), (33, 1756, 10), (33, 1761, 15);

insert into funComponenteDescontoParceiro (idComponente, idEmpresaParceiro, prDesconto)
select component, P.idParceira, 15
from unnest('{31,41,43}'::integer[]) component, (select idParceira from funEmpresaParceira order by 1 limit 2) P;

insert into funDescontoGrupo (idGrupo, idComponente, prDesconto)
select G.idGrupo, C.idComponente, case G.idGrupo when 1 then 20 else 5 end
from (select idGrupo from segGrupo order by 1 limit 2) G, funComponente C
where C.flPacote or C.flSalaVelorio or C.idComponente in (41, 46)
order by 1, 2;

insert into funImagemComponente (idComponente, idFilial, nrOrdem, nmArquivo, dsTamanho, dsUrl)
select idComponente, 1, idComponente - 30, file, '212,4 KB', file
from funComponente, concat('2403041030000', idComponente, '-Sala_', idComponente - 30, '.jpg') file
where flSalaVelorio
order by 1;

insert into funComponenteHistorico (idComponente, idUsuario, dsHistorico, dtRegistro)
select idComponente, 1, 'Novo Componente Criado', getdate()::date - 800 + time '09:30' from funComponente
union all
select idComponente, 1, 'Alterações: Pacote de: Desmarcado para: Marcado. ', getdate()::date - 799 + time '14:10'
from funComponente where flPacote
order by 4, 1;

insert into funDescontoAcordoOS (nnPeriodoDivida, qtdDiasMinimo, prDesconto) values
    (0, 90, 5), (1, 365, 10), (2, 730, 20), (3, 1095, 30), (4, 1460, 40), (5, 1825, 50);

-- Work done by the staff -----------------------------------------------------------------------

insert into funServicoPrestado (idServicoPrestado, nmServicoPrestado, vlCusto, vlComissaoExecutante, vlComissaoAjudante,
                                vlComissaoSobreAvisoExecutante, vlComissaoSobreAvisoAjudante, flExecutante, flTraslado,
                                flGerarLinkAcompanhamento, flComissaoPorFaixas, flComissaoPorHora, flTanato,
                                flAjudaDeCustoTanatopraxista, flAjudaDeCustoAuxiliar, flDiaria, flExigeDataHora,
                                flAlteraStatusOS, flUnico, flExigeFilial, flLiberacaoStatusOS, flReceitaPessoal,
                                flDesconsideraRedutor)
select id, name, cost, executor, helper, executor * 1.5, helper * 1.5, true, id in (1, 2, 4),
       id = 2, id = 2, id = 6, id = 3,
       id in (3, 8), id in (3, 5), id = 7, id in (1, 2, 4, 6, 7),
       id = 4, id in (3, 4), id = 3, id = 7, id in (3, 5),
       id = 7
from (values (1, 'Remoção', 60, 20, 12),
             (2, 'Traslado Intermunicipal', 180, 0, 0),
             (3, 'Tanatopraxia', 220, 70, 30),
             (4, 'Cortejo e Sepultamento', 90, 24, 16),
             (5, 'Ornamentação', 75, 18, 10),
             (6, 'Plantão no Velório', 50, 0, 0),
             (7, 'Diária de Viagem', 120, 80, 80),
             (8, 'Higienização e Vestimenta', 40, 16, 8)) S(id, name, cost, executor, helper);
update funServicoPrestado set vlCusto = 150 where idServicoPrestado = 25;

insert into funComissaoServicoPrestado (idServicoPrestado, qtDe, qtAte, vlComissaoExecutante, vlComissaoAjudante,
                                        vlComissaoSobreAvisoExecutante, vlComissaoSobreAvisoAjudante)
select 2, since, until, bonus, bonus * 0.6, bonus * 1.5, bonus * 0.9
from (values (0, 50, 30), (51, 100, 50), (101, 250, 90), (251, 500, 150), (501, 3000, 260)) B(since, until, bonus);

insert into funServicoPrestadoComissaoPorHora (idServicoPrestado, nnDiaSemana, hrInicio, hrFim, vlComissao,
                                               vlComissaoSobreAviso)
select 6, day, since, until, bonus + extra, (bonus + extra) * 1.5
from generate_series(1, 7) day,
     lateral (select case when day in (1, 7) then 10 else 0 end) W(extra),
     (values (time '07:00', time '18:59', 20), ('19:00', '06:59', 36)) H(since, until, bonus)
order by 2, 3;

-- Look-up tables -------------------------------------------------------------------------------

insert into tbgFormaPagamento (idFormaPagamento, nmFormaPagamento, dsFormaPagamento, flAvista, flExequor, flAcordoOS,
                               flDesativado) values
    (2, 'PIX', 'Chave da empresa', true, true, true, false),
    (3, 'TRANSFERÊNCIA', 'Depósito ou TED identificado', true, true, false, false),
    (5, 'CARNÊ', 'Recebido pelo cobrador', false, true, false, true);

insert into funTipoFalecido (nmTipoFalecido) values ('Adulto'), ('Criança'), ('Natimorto'), ('Ossada');

insert into funItemAuxiliar (nmItemAuxiliar) values
    ('Bebedouro'), ('Cadeira'), ('Caixa de Som'), ('Castiçal'), ('Garrafa de Café'), ('Tenda');

insert into funBanco (idBanco, nmBanco, cdCodigo) values
    (1, 'BANCO DO BRASIL', '001'), (2, 'CAIXA ECONÔMICA FEDERAL', '104'), (3, 'BRADESCO', '237'), (4, 'ITAÚ', '341'),
    (5, 'SANTANDER', '033'), (6, 'BANCO DO NORDESTE', '004');
update funEmpresaParceira set idBanco = demo.pick(idParceira, 301, 4) where cdConta is not null;

insert into funTipoAjudaCusto (nmTipo) values ('Alimentação'), ('Taxa de Cemitério'), ('Transporte da Família');

insert into funConvenio (nmConvenio, vlPercentualDesconto) values
    ('Associação dos Servidores Municipais', 10), ('Cooperativa dos Pescadores', 8), ('Sindicato dos Comerciários', 5);
