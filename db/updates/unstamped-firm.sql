-- The rows of a small firm as the last release whose tables carried no stamp left them, over its tables
-- (unstamped.sql): its fixed rows but those that the tables bring, a user (maria, password "senha"), and orders and
-- budgets whose lines its fees paid or did not: a dependant whom the embalming fee's adhesion leaves out, with a
-- discounted embalming, a cremation that its fee paid and a joined pair (order 9406), an order made private after its
-- fee line (9407), one whose lines all went after that (9408), a dependant's order whose facial work and cremation came
-- in two days after its embalming, the fee's band having moved in between, as its history tells (9409), a dependant's
-- budget (9601), a holder's budget with a line added after it was shown again (9602), and a dependant's budget under a
-- cremation fee withdrawn from sale since (9603). Its two requesters have the CPF and the address with a postal code
-- that billing an order asks for. Updating it must leave every figure as it was, but that of the order whose fee
-- credit no line is left to hold.
SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;
COPY dbfolha.folcargo (idcargo, nmcargo, flgerente) FROM stdin;
153	COBRADOR	f
223	VENDEDOR	f
\.

COPY public.tbgregiao (idregiao, nmregiao) FROM stdin;
1	Norte
2	Nordeste
3	Sudeste
4	Sul
5	Centro-Oeste
\.

COPY public.tbgestado (idestado, sgestado, nmestado, idregiao) FROM stdin;
11	RO	Rondônia	1
12	AC	Acre	1
13	AM	Amazonas	1
14	RR	Roraima	1
15	PA	Pará	1
16	AP	Amapá	1
17	TO	Tocantins	1
21	MA	Maranhão	2
22	PI	Piauí	2
23	CE	Ceará	2
24	RN	Rio Grande do Norte	2
25	PB	Paraíba	2
26	PE	Pernambuco	2
27	AL	Alagoas	2
28	SE	Sergipe	2
29	BA	Bahia	2
31	MG	Minas Gerais	3
32	ES	Espírito Santo	3
33	RJ	Rio de Janeiro	3
35	SP	São Paulo	3
41	PR	Paraná	4
42	SC	Santa Catarina	4
43	RS	Rio Grande do Sul	4
50	MS	Mato Grosso do Sul	5
51	MT	Mato Grosso	5
52	GO	Goiás	5
53	DF	Distrito Federal	5
\.

COPY public.tbgcidade (idcidade, nmcidade, idestado) FROM stdin;
9200	Fortaleza	23
\.

COPY public.tbgbairro (idbairro, nmbairro, idcidade, iddistrito) FROM stdin;
9200	Centro	9200	\N
\.

COPY public.tbglogradouro (idlogradouro, nmlogradouro, cdcep, idbairro) FROM stdin;
9200	Rua Major Facundo	60025-100	9200
9201	Rua Senador Pompeu	60025-001	9200
\.

COPY public.tbgbanco (idbanco, nmbanco, cdbanco, flexibenateladebaixa) FROM stdin;
2	Bradesco	237-2	t
3	Itaú	341-7	t
4	Banco do Brasil	001-9	t
5	Santander	033-7	t
6	Bradesco Cemitério	237-2	f
7	Santander Cemitério	033-7	f
9	Grafeno	274-7	f
13	Safra	422-7	f
14	Sofisa	637-8	f
15	C6	336-0	f
17	Itaú Quietela	341-7	f
18	Santander Quietela	033-7	f
19	Caixa	104-0	t
26	BMP	274-7	f
27	BV	655-6	f
28	QI	329-8	f
\.

COPY public.tbgpessoa (idpessoa, nmpessoa, dsnomesocial, flpessoafisica, cdtelefones, cdfonesms, dsemail) FROM stdin;
1	Maria da Silva	\N	t	\N	\N	\N
9100	JOSÉ RIBAMAR COSTA	\N	t	\N	\N	\N
9101	FRANCISCA DAS CHAGAS COSTA	\N	t	\N	\N	\N
9102	ANTÔNIO PEREIRA LIMA	\N	t	\N	\N	\N
9103	MARIA DO SOCORRO LIMA	\N	t	\N	\N	\N
9104	RAIMUNDO NONATO SOUSA	\N	t	\N	\N	\N
9105	LUZIA ALVES SOUSA	\N	t	\N	\N	\N
9106	PEDRO HENRIQUE ARAÚJO	\N	t	\N	\N	\N
9107	TEREZA ARAÚJO	\N	t	\N	\N	\N
9108	CÍCERO ROMÃO BATISTA	\N	t	\N	\N	\N
9109	LUÍS TAVARES	\N	t	\N	\N	\N
9110	SEBASTIÃO FERREIRA COSTA	\N	t	\N	\N	\N
9111	JOAQUIM NABUCO REIS	\N	t	\N	\N	\N
9112	ANA CLARA COSTA	\N	t	\N	\N	\N
9113	BENEDITA SOUZA REIS	\N	t	\N	\N	\N
9114	MANOEL BATISTA LOPES	\N	t	\N	\N	\N
9115	RITA DE CÁSSIA LOPES	\N	t	\N	\N	\N
9116	JOÃO BATISTA COSTA	\N	t	\N	\N	\N
\.

COPY public.tbgempresa (idempresa, nmrazaosocial, nmfantasia, nmplano, flcarenciavelurna, cdcnpjbasico, idimagemlogomarca, idlogomarca, dshost, dsporta, dsemailposvenda, dssenhaposvenda, fldesativado) FROM stdin;
1	Funerária Exemplo Ltda	Funerária Exemplo Ltda	Funerária Exemplo Ltda	f	\N	\N	\N	\N	\N	\N	\N	f
\.

COPY public.tbgregional (idregional, nmregional, fldesativada) FROM stdin;
1	Capital	f
\.

COPY public.tbgfilialadministrativa (idfilialadministrativa, nmfilialadministrativa, idempresa, idregional, idcoordenador, fldesativada) FROM stdin;
1	Matriz	1	1	\N	f
\.

COPY public.tbgfilial (idfilial, nmfilial, idempresa, idempresacontabil, idregional, idfilialadministrativa, idcoordenador, idbanco, idcedente, idusuariobaixaboleto, idlogradouro, nnendereco, cdcnpj, cdtelefones, cdtelefonesfilialplantao, dsemailposservico, idimagemlogo, vlpisocerimonial, flfilialprestadoraservico, flliberapulseiraos, fldesativada) FROM stdin;
1	Matriz	1	1	1	1	\N	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	t	f	f
\.

COPY public.segusuario (idpessoa, nmlogin, dssenha, idfilial, dtinativo, flpagamento) FROM stdin;
1	maria	e8d95a51f3af4a3b134bf6bb680a213a	1	\N	f
\.

COPY public.audmotivo (idmotivo, nmmotivo, fldesativado, flcomissiona, fladiantamento, flapenascpd, qtdparcelasabertas, flalteracarencia, flatualizarfaturas, fldtbaixadtadesao, dtiniciovigencia, dtfimvigencia) FROM stdin;
19	Recuperação pelo Representante	f	t	f	f	0	f	f	f	\N	\N
27	Reativação com Nova Carência	f	f	f	f	0	t	f	f	\N	\N
28	Renegociação com Nova Carência	f	f	f	f	0	t	f	f	\N	\N
30	PEA com Nova Carência	f	f	f	f	0	t	f	f	\N	\N
37	Dispensa de Carência	f	f	f	f	0	f	f	f	\N	\N
46	Negociação da Cobrança	f	t	f	f	0	f	f	f	\N	\N
\.

COPY public.audstatusdispensa (idstatusdispensa, nmstatusdispensa) FROM stdin;
1	Aberta
2	Realizada
3	Negada
\.

COPY public.cntstatus (idstatus, nmstatus) FROM stdin;
1	ATIVO
2	SUSPENSO
3	QUITADO
6	CANCELADO
\.

COPY public.cntstatusadimplencia (idstatusadimplencia, nmstatusadimplencia) FROM stdin;
1	ADIMPLENTE
2	EM ATRASO
3	INADIMPLENTE
4	INADIMPLENTE HÁ MAIS DE 6 MESES
5	INADIMPLENTE HÁ MAIS DE 1 ANO
6	EM ACORDO
7	EM COBRANÇA EXTERNA
\.

COPY public.comstatusadimplencia (idstatusadimplencia, nmstatusadimplencia, flbloqueiaos, flnotificaos) FROM stdin;
1	ADIMPLENTE	f	f
2	EM ATRASO	f	t
3	BLOQUEADO	t	f
\.

COPY public.cntcontrato (idcontrato, cdcontrato, idcliente, idpessoa, idfilial, idtipo, idstatus, idstatusadimplencia, idstatusadimplenciacomercial, flinadimplencia, flgeraboleto, ddvencimento, dtadesao, dtnovaadesao, dtassinaturacontrato, dtcarencia, dtreiniciocarencia, idlogradouroreside, nnenderecoreside, dscomplementoreside, dspontorefreside, idlogradourocobra, nnenderecocobra, dscomplementocobra, flcobraemcasa) FROM stdin;
9200	70001	\N	9100	1	1	1	\N	\N	f	f	10	2019-03-10 00:00:00	\N	\N	2019-06-10 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	f
9201	70002	\N	9102	1	1	1	\N	\N	f	f	10	2026-06-01 00:00:00	\N	\N	2026-09-01 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	f
9202	70003	\N	9104	1	1	1	\N	\N	f	f	10	2026-10-01 00:00:00	\N	\N	2027-01-01 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	f
9203	70004	\N	9114	1	1	1	\N	\N	f	f	10	2019-03-10 00:00:00	\N	\N	2019-06-10 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	f
\.

COPY public.cntgruposervico (idgruposervico, nmgruposervico, flativo) FROM stdin;
1	Serviços Funerários	t
2	Cerimoniais	t
\.

COPY public.cntservico (idservico, dsservico, vlservicoantigo, vlservico, vlserviconovo, dtlimitevalorantigo, dtiniciovalornovo, qtdependentes, qtdependentesadicionais, vldependenteadicionalantigo, vldependenteadicional, vldependenteadicionalnovo, vladesaoantigo, vladesao, vladesaonovo, vlrateio, nnprioridade, qtbonusconvalescente, idconta, idgruposervico, vldescontovendaconvas, qtidadelimite, idservicorelacionado, idarquivoimpressao, nmarquivoword, dsbinarioword, dsmd5binarioword, flincluilogonaimpressao, flimpressaoword, flativo, flunico, fladministrativo, flexequor, flcomercial, flpordependente, fltemcarencia, fltaxatemporaria, flcemiterio, fltaxadoexequor, vlcreditotaxadoexequor, flcomissiona, flprecontrato, flcerimonial, flirredutivel, flremicao, flpermitetaxapra6, flseguro, flrepresentante, flcobrancaindividual, flpermitedesconto, fltabeladeprecocomercializado, flexibirnatabeladepreco, flacessotelemedicina, flgeradesconto, fllancamentoaniversario, fllancamentocompetencia, nmanexo, nmanexocompleto, dstamanhoanexo, urlrelatorio) FROM stdin;
1393	Cerimonial de Despedida do Plano	0.00	0.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	2	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	t	f	f	f	f	f	f	0.00	f	f	t	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
1405	Serviço Avulso	0.00	0.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	1	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	t	f	f	f	f	f	f	0.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
1751	Cerimonial de Corpo Presente	0.00	0.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	2	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	t	f	f	f	f	f	f	0.00	f	f	t	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
1756	Cerimonial de Corpo Presente com Música	0.00	0.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	2	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	t	f	f	f	f	f	f	0.00	f	f	t	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
1761	Cerimonial de Corpo Presente Completo	0.00	0.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	2	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	t	f	f	f	f	f	f	0.00	f	f	t	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
1763	Cerimonial de 7º Dia	0.00	0.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	2	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	t	f	f	f	f	f	f	0.00	f	f	t	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
1764	Cerimonial de 30º Dia	0.00	0.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	2	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	t	f	f	f	f	f	f	0.00	f	f	t	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
1767	Cerimonial de 1 Ano	0.00	0.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	2	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	t	f	f	f	f	f	f	0.00	f	f	t	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
2275	Cerimonial de Homenagem Especial	0.00	0.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	2	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	t	f	f	f	f	f	f	0.00	f	f	t	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
9001	PLANO ESSENCIAL	0.00	39.90	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	f	f	t	t	f	t	f	f	f	f	f	f	0.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
9002	TAXA DE TANATOPRAXIA	0.00	4.50	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	f	f	f	f	f	f	t	850.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
9003	TANATOPRAXIA	0.00	850.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	f	f	f	f	f	f	f	0.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
9004	RECONSTITUIÇÃO FACIAL	0.00	850.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	f	f	f	f	f	f	f	0.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
9005	URNA SEXTAVADA	0.00	2400.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	f	f	f	f	f	f	f	0.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
9008	URNA IMPERIAL	0.00	2400.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	f	f	f	f	f	f	f	0.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
9006	TAXA DE CREMAÇÃO	0.00	6.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	f	f	f	f	f	f	t	300.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
9007	CREMAÇÃO	0.00	3600.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	f	f	t	f	f	f	f	f	f	f	f	f	0.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
9009	TAXA DE CREMAÇÃO ESPECIAL	0.00	6.00	0.00	\N	\N	0	0	0.00	0.00	0.00	0.00	0.00	0.00	0.00	0	0	\N	\N	\N	0	\N	\N	\N	\N	\N	f	f	f	f	f	f	f	f	f	f	f	t	300.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	\N	\N	\N	\N
\.

COPY public.cnttipofatura (idtipofatura, nmtipofatura) FROM stdin;
1	Adesão
2	Mensalidade
3	Carteirinha
4	Parcela de OS
7	Parcela de Venda
16	Resgate de Promissória
24	Mensalidade Avulsa
\.

COPY public.funcausamorte (idcausamorte, dscausamorte, flnatural, fldpvat) FROM stdin;
1	CAUSA NATURAL	t	f
2	INFARTO AGUDO DO MIOCÁRDIO	t	f
3	ACIDENTE VASCULAR CEREBRAL	t	f
4	INSUFICIÊNCIA RESPIRATÓRIA	t	f
5	CÂNCER	t	f
6	ACIDENTE DE TRÂNSITO	f	t
7	ATROPELAMENTO	f	t
8	AFOGAMENTO	f	f
9	QUEDA	f	f
10	NÃO INFORMADA	t	f
\.

COPY public.funintermediador (idintermediador, nmintermediador) FROM stdin;
1	FAMÍLIA
\.

COPY public.funstatusos (idstatusos, nmstatusos, flativa) FROM stdin;
1	ABERTA	t
2	EXECUTADA	t
3	CONCLUÍDA	t
\.

COPY public.funtipoos (idtipoos, nmtipoos, flassociado, fldesativado, prctaxa, qtdiascarenciade, qtdiascarenciaate, qtdiascarencia180de, qtdiascarencia180ate) FROM stdin;
1	Associado 15%	t	f	0.1500	0	30	0	60
2	Associado 30%	t	f	0.3000	31	50	61	100
3	Associado 60%	t	f	0.6000	51	70	101	140
4	Associado 80%	t	f	0.8000	71	90	141	180
5	Particular	f	f	0.0000	\N	\N	\N	\N
6	Associado 100%	t	f	1.0000	91	99999	181	99999
7	Doação	f	f	0.0000	\N	\N	\N	\N
10	Associado Suspensos - Inadimplência	t	f	0.5000	\N	\N	\N	\N
12	Associado Suspensos - Dispensa	t	f	0.5000	\N	\N	\N	\N
\.

COPY public.tbgparentesco (idparentesco, dsparentesco) FROM stdin;
1	PAI
2	MÃE
3	CÔNJUGE
4	FILHO(A)
5	IRMÃO(Ã)
6	AVÔ(Ó)
7	NETO(A)
8	TIO(A)
9	SOBRINHO(A)
10	SOGRO(A)
11	GENRO / NORA
12	AMIGO(A)
13	OUTRO
10020	COMPANHEIRO(A)
\.

COPY public.tbgreligiao (idreligiao, nmreligiao) FROM stdin;
1	-- NÃO INFORMADA --
2	CATÓLICA
3	EVANGÉLICA
4	ESPÍRITA
5	MATRIZ AFRICANA
6	TESTEMUNHA DE JEOVÁ
7	SEM RELIGIÃO
\.

COPY public.funos (idos, cdos, dtos, idtipoos, idstatusos, dtexecutada, dtconcluida, idfilialcadastro, idfilialdestino, idusuariocadastro, flatendimentoportelefone, idcontrato, idservico, idconvenio, fltitularfalecido, flossinistro, idpessoasolicitante, idparentescosolicitante, idmaesolicitante, idpessoaavalista, idlogradourosolicitante, nnenderecosolicitante, dscomplementoendereco, dspontorefendereco, idparentescocontato1, nmcontato1, cdtelefonecontato1, idparentescocontato2, nmcontato2, cdtelefonecontato2, idpessoafalecida, flosdemembro, nmmembrocorpo, idtipofalecido, idcausamorte, idmedico, dslocalfalecimento, nnboletimocorrencia, idestadocorpo, idcidadecorpo, flanexocertidao, dsobsdpvat, idlogradourovelorio, nnenderecovelorio, dscomplementovelorio, dslocalvelorio, idlogradourovelorio2, nnendvelorio2, dscomplementovelorio2, idcemiterio, dtsepultamento, flcomtrasladoaereo, flnaoexibirobtuario, flbloqueiaimpressao, vlcredito, vlcreditotaxadoexequor, vldesconto, idusuariodesconto, dsnotafiscal, flosterceirizada, flosforaatuacao, idintermediador, vlliberadoos, dscomentario, dsjustificativa, dsobs, qtkmtraslado, idfilialtraslado, flcortejocarretinha, flcortejoviatura, idfilialcortejo, qtkmcortejo, idfilialtanatopraxia, dtcerimonial, nmcelebrantecerimonial, nmsolicitantecerimonial, cdtelsolicitacerimonial, nmcantorcerimonial, nmviolinocerimonial, idreligiaocerimonial, dscerimonial) FROM stdin;
9400	60000	2026-11-03 09:12:00	6	1	\N	\N	1	1	1	\N	9200	9001	\N	f	f	9100	\N	\N	\N	9200	1200	\N	\N	\N	\N	\N	\N	\N	\N	9101	f	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	1200.00	2000.00	0.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9401	60001	2026-11-20 15:40:00	3	1	\N	\N	1	1	1	\N	9201	9001	\N	f	f	9103	\N	\N	\N	9201	85	\N	\N	\N	\N	\N	\N	\N	\N	9102	f	\N	\N	2	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	800.00	555.00	100.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9402	60002	2026-12-02 08:05:00	6	1	\N	\N	1	1	1	\N	9202	9001	\N	f	f	9105	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9104	f	\N	\N	8	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	0.00	850.00	0.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9403	60003	2026-12-05 11:30:00	5	1	\N	\N	1	1	1	\N	\N	9001	\N	f	f	9107	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	9106	f	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	0.00	0.00	50.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9404	60004	2026-12-10 17:20:00	6	1	\N	\N	1	1	1	\N	9200	9001	\N	f	f	9100	\N	\N	\N	9200	1200	\N	\N	\N	\N	\N	\N	\N	\N	9108	f	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	1500.00	799.00	0.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9405	60005	2026-12-18 07:45:00	6	1	\N	\N	1	1	1	\N	9200	9001	\N	f	f	9100	\N	\N	\N	9200	1200	\N	\N	\N	\N	\N	\N	\N	\N	9109	f	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	1500.00	1000.00	0.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9406	60006	2026-12-21 10:00:00	6	1	\N	\N	1	1	1	\N	9200	9001	\N	f	f	9100	\N	\N	\N	9200	1200	\N	\N	\N	\N	\N	\N	\N	\N	9110	f	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	1500.00	1150.00	0.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9407	60007	2026-12-22 11:00:00	5	1	\N	\N	1	1	1	\N	\N	\N	\N	f	f	9103	\N	\N	\N	9201	85	\N	\N	\N	\N	\N	\N	\N	\N	9111	f	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	0.00	850.00	0.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9408	60008	2026-12-23 09:00:00	5	1	\N	\N	1	1	1	\N	\N	\N	\N	f	f	9103	\N	\N	\N	9201	85	\N	\N	\N	\N	\N	\N	\N	\N	9113	f	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	0.00	850.00	0.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9409	60009	2026-12-24 10:00:00	6	1	\N	\N	1	1	1	\N	9200	9001	\N	f	f	9100	\N	\N	\N	9200	1200	\N	\N	\N	\N	\N	\N	\N	\N	9116	f	\N	\N	1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	f	f	0.00	1490.00	0.00	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	f	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.

COPY public.funstatusacordo (idstatusacordo, dsstatus) FROM stdin;
1	Ativo
2	Quebrado
\.

COPY public.audvariavel (idvariavel, nmvariavel, dscomando, flautorizacaomanual, flautorizacaoespecial, flativo) FROM stdin;
14	Autorização do Superintendente	select cdContrato as resultado from cntContrato where idContrato = :idContrato	f	t	f
15	Autorização do Diretor Administrativo	select cdContrato as resultado from cntContrato where idContrato = :idContrato	f	t	f
16	Autorização do Gerente Comercial	select cdContrato as resultado from cntContrato where idContrato = :idContrato	f	t	f
35	Autorização do Gerente Administrativo	select cdContrato as resultado from cntContrato where idContrato = :idContrato	f	t	f
69	Autorização do Coordenador de Cobrança	select cdContrato as resultado from cntContrato where idContrato = :idContrato	f	t	f
\.

COPY public.tbgformapagamento (idformapagamento, nmformapagamento, dsformapagamento, qtmaximadeparcelas, fldesativado, flgeranumerodocumento, flexigecpf, flavista, flrosalve, flconvalescente, flexequor, flcemiterio, flacordocemiterio, flprecontrato, flacordoos) FROM stdin;
1	ESPÉCIE	Dinheiro, no caixa da filial	1	f	f	f	t	f	f	t	f	f	f	t
4	BOLETO BANCÁRIO	Boleto bancário	1	f	t	t	t	f	f	t	f	f	f	t
6	NOTA PROMISSÓRIA	Parcelas garantidas por nota promissória	12	f	t	t	f	f	f	t	f	f	f	f
13	BOLETO PARCELADO	Um boleto bancário por parcela	12	f	t	t	f	f	f	t	f	f	f	t
14	BOLETO DE ACORDO	Boletos de uma dívida renegociada	24	f	t	t	f	f	f	f	f	f	f	t
15	À VISTA	Pagamento único em até dez dias	1	f	f	f	t	f	f	t	f	f	f	f
18	CARTÃO DE CRÉDITO	Parcelado pela operadora	12	f	f	f	f	f	f	t	f	f	f	t
21	CHEQUE	Cheques pré-datados	6	f	t	t	f	f	f	t	f	f	f	f
22	CARTÃO DE DÉBITO	Débito na maquineta	1	f	f	f	t	f	f	t	f	f	f	t
\.

COPY public.estgrupo (idgrupo, nmgrupo, fldesativado) FROM stdin;
12	FLORES NATURAIS	f
45	COROAS E ARRANJOS	f
\.

COPY public.funcomponente (idcomponente, iditem, idservico, flnaocomissionar, flplano, fldesativado, flpossuisegundocomponente, flatualizavalorcomponente, flitemos, flnotificanafe, fldescontoliberado, flpacote, fldescontovalor, flvalorlivre, flsalavelorio, qtddiasrestanteaviso, qtdtempoexecucao, flunico, flcustocomissao, fllimitatranslado, nnqtdde, nnqtdate, iditemsegundo, idservicosegundo) FROM stdin;
1405	\N	1405	f	f	f	f	f	f	f	f	f	f	f	f	0	\N	f	f	f	\N	\N	\N	\N
1751	\N	1751	f	f	f	f	t	f	f	f	f	f	f	f	0	1	t	f	f	\N	\N	\N	\N
1756	\N	1756	f	f	f	f	f	f	f	f	f	f	f	f	0	1	t	f	f	\N	\N	\N	\N
1761	\N	1761	f	f	f	f	f	f	f	f	f	f	f	f	0	1	t	f	f	\N	\N	\N	\N
1763	\N	1763	f	f	f	f	f	f	f	f	f	f	f	f	3	7	f	f	f	\N	\N	\N	\N
1764	\N	1764	f	f	f	f	f	f	f	f	f	f	f	f	5	30	f	f	f	\N	\N	\N	\N
1767	\N	1767	f	f	f	f	f	f	f	f	f	f	f	f	10	366	f	f	f	\N	\N	\N	\N
2275	\N	2275	f	f	f	f	f	f	f	f	f	f	f	f	0	1	f	f	f	\N	\N	\N	\N
9003	\N	9003	f	f	f	f	f	f	f	f	f	f	f	f	0	\N	f	f	f	\N	\N	\N	\N
9004	\N	9004	f	f	f	f	f	f	f	f	f	f	f	f	0	\N	f	f	f	\N	\N	\N	\N
9005	\N	9005	f	f	f	f	f	f	f	f	f	f	f	f	0	\N	f	f	f	\N	\N	\N	\N
9008	\N	9008	f	f	f	t	f	f	f	f	f	f	f	f	0	\N	f	f	f	\N	\N	\N	\N
9007	\N	9007	f	f	f	f	f	f	f	f	f	f	f	f	0	\N	f	f	f	\N	\N	\N	\N
\.

COPY public.cntadesoesservicocliente (idregistro, idcontrato, idservicocontrato, idpessoa, idcarencia, dtcarencia, flexcluido) FROM stdin;
1	9200	9300	9101	\N	2019-06-10 00:00:00	f
2	9200	9301	9101	\N	2019-06-10 00:00:00	f
3	9200	9302	9101	\N	2019-06-10 00:00:00	f
4	9201	9303	9102	\N	2026-09-01 00:00:00	f
5	9201	9304	9102	\N	2026-12-21 00:00:00	f
6	9201	9305	9102	\N	2027-02-01 00:00:00	f
7	9202	9306	9104	\N	2027-01-01 00:00:00	f
8	9202	9307	9104	\N	2027-01-01 00:00:00	f
9	9200	9300	9108	\N	2019-06-10 00:00:00	f
10	9200	9301	9108	\N	2019-06-10 00:00:00	f
11	9200	9302	9108	\N	2019-06-10 00:00:00	f
12	9200	9300	9109	\N	2019-06-10 00:00:00	f
13	9200	9301	9109	\N	2019-06-10 00:00:00	f
14	9200	9302	9109	\N	2019-06-10 00:00:00	f
15	9200	9300	9110	\N	2019-06-10 00:00:00	f
16	9200	9302	9110	\N	2019-06-10 00:00:00	f
17	9200	9300	9112	\N	2019-06-10 00:00:00	f
18	9200	9301	9112	\N	2019-06-10 00:00:00	f
19	9200	9302	9112	\N	2019-06-10 00:00:00	f
20	9200	9300	9116	\N	2019-06-10 00:00:00	f
21	9200	9301	9116	\N	2027-01-15 00:00:00	f
22	9200	9302	9116	\N	2019-06-10 00:00:00	f
23	9203	9308	9115	\N	2019-06-10 00:00:00	f
24	9203	9309	9115	\N	2019-06-10 00:00:00	f
25	9203	9310	9115	\N	2019-06-10 00:00:00	f
\.

COPY public.cntevento (idtipoevento, dsevento) FROM stdin;
1	Mensagem
\.

COPY public.cntparametro (idparametro, nmparametro, vltexto, vlreal, vlinteger, vldata, vlboolean, vlmemo) FROM stdin;
571	PREMIAÇÃO - Fator para pagamento à vista	\N	0.100000	\N	\N	\N	\N
572	PREMIAÇÃO - Fator para pagamento a prazo	\N	0.050000	\N	\N	\N	\N
573	PREMIAÇÃO - Fator de cerimonial para pagamento à vista	\N	0.100000	\N	\N	\N	\N
574	PREMIAÇÃO - Fator de cerimonial para pagamento a prazo	\N	0.050000	\N	\N	\N	\N
741	OS - Dias de atraso para inadimplência e acordo	\N	\N	60	\N	\N	\N
9242	OS - Dias aceitos entre a data da OS e a do falecimento	30	1.000000	90	\N	\N	\N
9315	OS - Prazo dos pagamentos no relatório de OS abertas	\N	30.000000	0	\N	\N	\N
8938	BOLETO CEMITERIO - Mensagem e WebService PIX	\N	\N	\N	\N	\N	\N
9054	BOLETO ITAU - Registrar on-line com PIX	\N	\N	\N	\N	f	\N
9110	BOLETO SAFRA - Gerar PIX	\N	\N	\N	\N	f	\N
9316	BOLETO EXEQUOR - Qtd. Maxima de boletos por OS (Associado)	\N	\N	10	\N	\N	\N
9317	BOLETO EXEQUOR - Qtd. Maxima de boletos por OS (Particular)	\N	\N	6	\N	\N	\N
9318	BOLETO EXEQUOR - Qtd. Maxima de boletos (Acordo de OS - Associado)	\N	\N	18	\N	\N	\N
9319	BOLETO EXEQUOR - Qtd. Maxima de boletos (Acordo de OS - Particular)	\N	\N	12	\N	\N	\N
9320	BOLETO EXEQUOR - Valor Minimo para geracao (Associado)	\N	50.000000	\N	\N	\N	\N
9321	BOLETO EXEQUOR - Valor Minimo para geracao (Particular)	\N	100.000000	\N	\N	\N	\N
9322	BOLETO EXEQUOR - Valor Minimo para geracao (Acordo de OS - Associado)	\N	30.000000	\N	\N	\N	\N
9323	BOLETO EXEQUOR - Valor Minimo para geracao (Acordo de OS - Particular)	\N	50.000000	\N	\N	\N	\N
9324	BOLETO ADM BRADESCO - Local de Pagamento	\N	\N	\N	\N	\N	\N
9325	BOLETO ADM BRADESCO - Cedente	\N	\N	\N	\N	\N	\N
9326	BOLETO ADM BRADESCO - CNPJ do Cedente	\N	\N	\N	\N	\N	\N
9327	BOLETO ADM BRADESCO - Endereço Cedente	\N	\N	\N	\N	\N	\N
9328	BOLETO ADM BRADESCO - Cód. Agência	\N	\N	\N	\N	\N	\N
9329	BOLETO ADM BRADESCO - Conta do Cedente	\N	\N	\N	\N	\N	\N
9330	BOLETO ADM BRADESCO - Espécie Doc.	\N	\N	\N	\N	\N	\N
9331	BOLETO ADM BRADESCO - Num. Espécie Doc.	\N	\N	\N	\N	\N	\N
9332	BOLETO ADM BRADESCO - Aceite	\N	\N	\N	\N	\N	\N
9333	BOLETO ADM BRADESCO - Instrucoes1	\N	\N	\N	\N	\N	\N
9334	BOLETO ADM BRADESCO - Instrucoes2	\N	\N	\N	\N	\N	\N
9335	BOLETO ADM BRADESCO - Instrucoes3	\N	\N	\N	\N	\N	\N
9336	BOLETO ADM BRADESCO - Instrucoes4	\N	\N	\N	\N	\N	\N
9337	BOLETO ADM BRADESCO - Instrucoes5	\N	\N	\N	\N	\N	\N
9338	BOLETO ADM BRADESCO - Instrucoes6	\N	\N	\N	\N	\N	\N
9339	BOLETO ADM BRADESCO - Carteira	\N	\N	\N	\N	\N	\N
9340	BOLETO ADM ITAU - Local de Pagamento	\N	\N	\N	\N	\N	\N
9341	BOLETO ADM ITAU - Cedente	\N	\N	\N	\N	\N	\N
9342	BOLETO ADM ITAU - CNPJ do Cedente	\N	\N	\N	\N	\N	\N
9343	BOLETO ADM ITAU - Endereço Cedente	\N	\N	\N	\N	\N	\N
9344	BOLETO ADM ITAU - Cód. Agência	\N	\N	\N	\N	\N	\N
9345	BOLETO ADM ITAU - Conta do Cedente	\N	\N	\N	\N	\N	\N
9346	BOLETO ADM ITAU - Espécie Doc.	\N	\N	\N	\N	\N	\N
9347	BOLETO ADM ITAU - Num. Espécie Doc.	\N	\N	\N	\N	\N	\N
9348	BOLETO ADM ITAU - Aceite	\N	\N	\N	\N	\N	\N
9349	BOLETO ADM ITAU - Instrucoes1	\N	\N	\N	\N	\N	\N
9350	BOLETO ADM ITAU - Instrucoes2	\N	\N	\N	\N	\N	\N
9351	BOLETO ADM ITAU - Instrucoes3	\N	\N	\N	\N	\N	\N
9352	BOLETO ADM ITAU - Instrucoes4	\N	\N	\N	\N	\N	\N
9353	BOLETO ADM ITAU - Instrucoes5	\N	\N	\N	\N	\N	\N
9354	BOLETO ADM ITAU - Instrucoes6	\N	\N	\N	\N	\N	\N
9355	BOLETO ADM ITAU - Carteira	\N	\N	\N	\N	\N	\N
9356	BOLETO ADM ITAU - Chave PIX	\N	\N	\N	\N	\N	\N
9357	BOLETO ADM BB - Local de Pagamento	\N	\N	\N	\N	\N	\N
9358	BOLETO ADM BB - Cedente	\N	\N	\N	\N	\N	\N
9359	BOLETO ADM BB - CNPJ do Cedente	\N	\N	\N	\N	\N	\N
9360	BOLETO ADM BB - Endereço Cedente	\N	\N	\N	\N	\N	\N
9361	BOLETO ADM BB - Cód. Agência	\N	\N	\N	\N	\N	\N
9362	BOLETO ADM BB - Conta do Cedente	\N	\N	\N	\N	\N	\N
9363	BOLETO ADM BB - Espécie Doc.	\N	\N	\N	\N	\N	\N
9364	BOLETO ADM BB - Num. Espécie Doc.	\N	\N	\N	\N	\N	\N
9365	BOLETO ADM BB - Aceite	\N	\N	\N	\N	\N	\N
9366	BOLETO ADM BB - Instrucoes1	\N	\N	\N	\N	\N	\N
9367	BOLETO ADM BB - Instrucoes2	\N	\N	\N	\N	\N	\N
9368	BOLETO ADM BB - Instrucoes3	\N	\N	\N	\N	\N	\N
9369	BOLETO ADM BB - Instrucoes4	\N	\N	\N	\N	\N	\N
9370	BOLETO ADM BB - Instrucoes5	\N	\N	\N	\N	\N	\N
9371	BOLETO ADM BB - Instrucoes6	\N	\N	\N	\N	\N	\N
9372	BOLETO ADM BB - Carteira	\N	\N	\N	\N	\N	\N
9373	BOLETO ADM BB - Convênio	\N	\N	\N	\N	\N	\N
9374	BOLETO ADM SANTANDER - Local de Pagamento	\N	\N	\N	\N	\N	\N
9375	BOLETO ADM SANTANDER - Cedente	\N	\N	\N	\N	\N	\N
9376	BOLETO ADM SANTANDER - CNPJ do Cedente	\N	\N	\N	\N	\N	\N
9377	BOLETO ADM SANTANDER - Endereço Cedente	\N	\N	\N	\N	\N	\N
9378	BOLETO ADM SANTANDER - Cód. Agência	\N	\N	\N	\N	\N	\N
9379	BOLETO ADM SANTANDER - Conta do Cedente	\N	\N	\N	\N	\N	\N
9380	BOLETO ADM SANTANDER - Espécie Doc.	\N	\N	\N	\N	\N	\N
9381	BOLETO ADM SANTANDER - Num. Espécie Doc.	\N	\N	\N	\N	\N	\N
9382	BOLETO ADM SANTANDER - Aceite	\N	\N	\N	\N	\N	\N
9383	BOLETO ADM SANTANDER - Instrucoes1	\N	\N	\N	\N	\N	\N
9384	BOLETO ADM SANTANDER - Instrucoes2	\N	\N	\N	\N	\N	\N
9385	BOLETO ADM SANTANDER - Instrucoes3	\N	\N	\N	\N	\N	\N
9386	BOLETO ADM SANTANDER - Instrucoes4	\N	\N	\N	\N	\N	\N
9387	BOLETO ADM SANTANDER - Instrucoes5	\N	\N	\N	\N	\N	\N
9388	BOLETO ADM SANTANDER - Instrucoes6	\N	\N	\N	\N	\N	\N
9389	BOLETO ADM SANTANDER - Convênio	\N	\N	\N	\N	\N	\N
9390	BOLETO ADM SANTANDER - Chave PIX 	\N	\N	\N	\N	\N	\N
9391	BOLETO ADM SANTANDER - Mensagem PIX 	\N	\N	\N	\N	\N	\N
9392	BOLETO ADM SANTANDER - WebService PIX 	\N	\N	\N	\N	\N	\N
9393	BOLETO ADM GRAFENO - Local de Pagamento	\N	\N	\N	\N	\N	\N
9394	BOLETO ADM GRAFENO - Cedente	\N	\N	\N	\N	\N	\N
9395	BOLETO ADM GRAFENO - CNPJ do Cedente	\N	\N	\N	\N	\N	\N
9396	BOLETO ADM GRAFENO - Endereço Cedente	\N	\N	\N	\N	\N	\N
9397	BOLETO ADM GRAFENO - Cód. Agência	\N	\N	\N	\N	\N	\N
9398	BOLETO ADM GRAFENO - Conta do Cedente	\N	\N	\N	\N	\N	\N
9399	BOLETO ADM GRAFENO - Espécie Doc.	\N	\N	\N	\N	\N	\N
9400	BOLETO ADM GRAFENO - Num. Espécie Doc.	\N	\N	\N	\N	\N	\N
9401	BOLETO ADM GRAFENO - Aceite	\N	\N	\N	\N	\N	\N
9402	BOLETO ADM GRAFENO - Instrucoes1	\N	\N	\N	\N	\N	\N
9403	BOLETO ADM GRAFENO - Instrucoes2	\N	\N	\N	\N	\N	\N
9404	BOLETO ADM GRAFENO - Instrucoes3	\N	\N	\N	\N	\N	\N
9405	BOLETO ADM GRAFENO - Instrucoes4	\N	\N	\N	\N	\N	\N
9406	BOLETO ADM GRAFENO - Instrucoes5	\N	\N	\N	\N	\N	\N
9407	BOLETO ADM GRAFENO - Instrucoes6	\N	\N	\N	\N	\N	\N
9408	BOLETO ADM GRAFENO - Carteira	\N	\N	\N	\N	\N	\N
9409	BOLETO ADM SAFRA - Local de Pagamento	\N	\N	\N	\N	\N	\N
9410	BOLETO ADM SAFRA - Cedente	\N	\N	\N	\N	\N	\N
9411	BOLETO ADM SAFRA - CNPJ do Cedente	\N	\N	\N	\N	\N	\N
9412	BOLETO ADM SAFRA - Endereço Cedente	\N	\N	\N	\N	\N	\N
9413	BOLETO ADM SAFRA - Cód. Agência	\N	\N	\N	\N	\N	\N
9414	BOLETO ADM SAFRA - Conta do Cedente	\N	\N	\N	\N	\N	\N
9415	BOLETO ADM SAFRA - Espécie Doc.	\N	\N	\N	\N	\N	\N
9416	BOLETO ADM SAFRA - Num. Espécie Doc.	\N	\N	\N	\N	\N	\N
9417	BOLETO ADM SAFRA - Aceite	\N	\N	\N	\N	\N	\N
9418	BOLETO ADM SAFRA - Instrucoes1	\N	\N	\N	\N	\N	\N
9419	BOLETO ADM SAFRA - Instrucoes2	\N	\N	\N	\N	\N	\N
9420	BOLETO ADM SAFRA - Instrucoes3	\N	\N	\N	\N	\N	\N
9421	BOLETO ADM SAFRA - Instrucoes4	\N	\N	\N	\N	\N	\N
9422	BOLETO ADM SAFRA - Instrucoes5	\N	\N	\N	\N	\N	\N
9423	BOLETO ADM SAFRA - Instrucoes6	\N	\N	\N	\N	\N	\N
9424	BOLETO ADM SAFRA - Carteira	\N	\N	\N	\N	\N	\N
9425	BOLETO ADM SOFISA - Local de Pagamento	\N	\N	\N	\N	\N	\N
9426	BOLETO ADM SOFISA - Cedente	\N	\N	\N	\N	\N	\N
9427	BOLETO ADM SOFISA - CNPJ do Cedente	\N	\N	\N	\N	\N	\N
9428	BOLETO ADM SOFISA - Endereço Cedente	\N	\N	\N	\N	\N	\N
9429	BOLETO ADM SOFISA - Cód. Agência	\N	\N	\N	\N	\N	\N
9430	BOLETO ADM SOFISA - Conta do Cedente	\N	\N	\N	\N	\N	\N
9431	BOLETO ADM SOFISA - Espécie Doc.	\N	\N	\N	\N	\N	\N
9432	BOLETO ADM SOFISA - Num. Espécie Doc.	\N	\N	\N	\N	\N	\N
9433	BOLETO ADM SOFISA - Aceite	\N	\N	\N	\N	\N	\N
9434	BOLETO ADM SOFISA - Instrucoes1	\N	\N	\N	\N	\N	\N
9435	BOLETO ADM SOFISA - Instrucoes2	\N	\N	\N	\N	\N	\N
9436	BOLETO ADM SOFISA - Instrucoes3	\N	\N	\N	\N	\N	\N
9437	BOLETO ADM SOFISA - Instrucoes4	\N	\N	\N	\N	\N	\N
9438	BOLETO ADM SOFISA - Instrucoes5	\N	\N	\N	\N	\N	\N
9439	BOLETO ADM SOFISA - Instrucoes6	\N	\N	\N	\N	\N	\N
9440	BOLETO ADM SOFISA - Convênio	\N	\N	\N	\N	\N	\N
9441	BOLETO ADM C6 - Local de Pagamento	\N	\N	\N	\N	\N	\N
9442	BOLETO ADM C6 - Cedente	\N	\N	\N	\N	\N	\N
9443	BOLETO ADM C6 - CNPJ do Cedente	\N	\N	\N	\N	\N	\N
9444	BOLETO ADM C6 - Endereço Cedente	\N	\N	\N	\N	\N	\N
9445	BOLETO ADM C6 - Cód. Agência	\N	\N	\N	\N	\N	\N
9446	BOLETO ADM C6 - Conta do Cedente	\N	\N	\N	\N	\N	\N
9447	BOLETO ADM C6 - Espécie Doc.	\N	\N	\N	\N	\N	\N
9448	BOLETO ADM C6 - Num. Espécie Doc.	\N	\N	\N	\N	\N	\N
9449	BOLETO ADM C6 - Aceite	\N	\N	\N	\N	\N	\N
9450	BOLETO ADM C6 - Instrucoes1	\N	\N	\N	\N	\N	\N
9451	BOLETO ADM C6 - Instrucoes2	\N	\N	\N	\N	\N	\N
9452	BOLETO ADM C6 - Instrucoes3	\N	\N	\N	\N	\N	\N
9453	BOLETO ADM C6 - Instrucoes4	\N	\N	\N	\N	\N	\N
9454	BOLETO ADM C6 - Instrucoes5	\N	\N	\N	\N	\N	\N
9455	BOLETO ADM C6 - Instrucoes6	\N	\N	\N	\N	\N	\N
9456	BOLETO ADM C6 - Carteira	\N	\N	\N	\N	\N	\N
9457	BOLETO CEMITERIO SANTANDER 134 - Local de Pagamento	\N	\N	\N	\N	\N	\N
9458	BOLETO CEMITERIO SANTANDER 134 - Cedente	\N	\N	\N	\N	\N	\N
9459	BOLETO CEMITERIO SANTANDER 134 - CNPJ do Cedente	\N	\N	\N	\N	\N	\N
9460	BOLETO CEMITERIO SANTANDER 134 - Endereço Cedente	\N	\N	\N	\N	\N	\N
9461	BOLETO CEMITERIO SANTANDER 134 - Cód. Agência	\N	\N	\N	\N	\N	\N
9462	BOLETO CEMITERIO SANTANDER 134 - Conta do Cedente	\N	\N	\N	\N	\N	\N
9463	BOLETO CEMITERIO SANTANDER 134 - Espécie Doc.	\N	\N	\N	\N	\N	\N
9464	BOLETO CEMITERIO SANTANDER 134 - Num. Espécie Doc.	\N	\N	\N	\N	\N	\N
9465	BOLETO CEMITERIO SANTANDER 134 - Aceite	\N	\N	\N	\N	\N	\N
9466	BOLETO CEMITERIO SANTANDER 134 - Instrucoes1	\N	\N	\N	\N	\N	\N
9467	BOLETO CEMITERIO SANTANDER 134 - Instrucoes2	\N	\N	\N	\N	\N	\N
9468	BOLETO CEMITERIO SANTANDER 134 - Instrucoes3	\N	\N	\N	\N	\N	\N
9469	BOLETO CEMITERIO SANTANDER 134 - Instrucoes4	\N	\N	\N	\N	\N	\N
9470	BOLETO CEMITERIO SANTANDER 134 - Instrucoes5	\N	\N	\N	\N	\N	\N
9471	BOLETO CEMITERIO SANTANDER 134 - Instrucoes6	\N	\N	\N	\N	\N	\N
9472	BOLETO CEMITERIO SANTANDER 134 - Convênio	\N	\N	\N	\N	\N	\N
9473	BOLETO CEMITERIO SANTANDER 134 - PIX 	\N	\N	\N	\N	\N	\N
9474	BOLETO ADM VELURNA - Instrucoes1	\N	\N	\N	\N	\N	\N
9475	BOLETO ADM VELURNA - Instrucoes2	\N	\N	\N	\N	\N	\N
9476	BOLETO ADM VELURNA - Instrucoes3	\N	\N	\N	\N	\N	\N
9477	BOLETO ADM VELURNA - Instrucoes4	\N	\N	\N	\N	\N	\N
9478	BOLETO ADM VELURNA - Instrucoes5	\N	\N	\N	\N	\N	\N
9479	BOLETO ADM VELURNA - Instrucoes6	\N	\N	\N	\N	\N	\N
\.

COPY public.cntservicocontrato (idservicocontrato, idcontrato, idservico, cdrefinicio, cdreffim, dtadesao, dtcarencia) FROM stdin;
9300	9200	9001	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00
9301	9200	9002	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00
9302	9200	9006	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00
9303	9201	9001	\N	\N	2026-06-01 00:00:00	2026-09-01 00:00:00
9304	9201	9002	\N	\N	2026-09-21 00:00:00	2026-12-21 00:00:00
9305	9201	9006	\N	\N	2026-11-01 00:00:00	2027-02-01 00:00:00
9306	9202	9001	\N	\N	2026-10-01 00:00:00	2027-01-01 00:00:00
9307	9202	9002	\N	\N	2026-10-01 00:00:00	2027-01-01 00:00:00
9308	9203	9001	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00
9309	9203	9002	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00
9310	9203	9009	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00
\.

COPY public.cntservicotaxadoexequor (idservicotaxadoexequor, idservicotaxa, idservico) FROM stdin;
1	9002	9003
2	9002	9004
3	9006	9007
\.

COPY public.seggrupo (idgrupo, nmgrupo) FROM stdin;
1	Administradores
14	Auditoria
41	Gerência Administrativa
79	Coordenação de Cobrança
93	Auditoria de OS
139	Desconto sem Limite
\.

COPY public.finespeciedoc (idespeciedoc, nmespeciedoc, sgespecie, cdespecie) FROM stdin;
1	Duplicata Mercantil	DM	2
2	Duplicata de Serviço	DS	4
\.

COPY public.fincontabancaria (idcontabancaria, idbanco, idtoken, idbancoespecie, flhomologada, nmlocalpag, nmcedente, cdcnpj, nmenderecocedente, cdcedente, cdempresa, cdagencia, cdconta, cdcarteira, cdespeciedoc, nnespeciedoc, cdaceite, dsinstrucao1, dsinstrucao2, dsinstrucao3, dsinstrucao4, dsinstrucao5, dsinstrucao6, flgerapix, cdchavepix, cdtipochave, dsmensagempix, dsurlwebservicepix) FROM stdin;
2	3	\N	\N	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	\N	\N	\N	\N
3	3	\N	\N	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	\N	\N	\N	\N
4	3	\N	\N	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	\N	\N	\N	\N
5	26	\N	\N	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	\N	\N	\N	\N
6	27	\N	\N	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	\N	\N	\N	\N
7	28	\N	\N	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	f	\N	\N	\N	\N
\.

COPY public.fintipopagamento (idtipopagamento, nmtipopagamento, idformapagamentoantiga, flexigedadosdeposito, flexigedadoscartao, flexibenateladebaixa) FROM stdin;
1	Cartão de Crédito	18	f	t	t
2	Cartão de Débito	22	f	t	t
3	Cheque	21	f	f	t
4	Depósito	15	t	f	t
5	PIX	15	t	f	t
6	Dinheiro	1	f	f	f
\.

COPY public.funstatusanalise (idstatusanalise, nmstatusanalise) FROM stdin;
1	Não Atendida
2	Deferido Serviço Correspondente
3	Deferido 12 Parcelas
4	Indeferido
5	Indeferido Sem Retorno
6	Auditada
7	Deferido Dispensa
\.

COPY public.funstatusfinanceiro (idstatusfinanceiroos, nmstatusfinanceiro) FROM stdin;
1	Aguardando
2	Em Conferência
3	Pagamento Liberado
\.

COPY public.funsinistrostatus (idstatus, nmstatus) FROM stdin;
1	Não Atendida
2	Seguro Pago
3	Na Seguradora
4	Com Pendência
5	Finalizado
6	Cartão Enviado
7	Revisada
8	Encerrado
\.

COPY public.funtipoarquivo (idtipoarquivo, nmtipoarquivo) FROM stdin;
1	Certidão de Óbito
2	Imagem do Falecido
3	Arquivos Diversos
\.

COPY public.funcomponenteos (idcomponenteos, idos, idcomponente, qtcomponente, vlcomponente, vldesconto, flunircomponente, idusuariovenda, idfilialvenda, vlcomissao, idusuariocomissiona, vlcusto, idusuariocusto, vlrateio, idservicotaxadoexequor, idempresaparceira, idmovimento) FROM stdin;
9500	9400	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9501	9400	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9502	9400	9004	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9503	9400	9007	1	3600.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9504	9401	9005	1	2400.00	240.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9505	9401	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9506	9401	9007	1	3600.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9507	9402	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9508	9402	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9509	9403	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9510	9403	9003	2	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9511	9404	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9512	9404	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9513	9405	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9514	9405	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9515	9406	9003	1	850.00	85.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9516	9406	9007	1	3600.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9517	9406	9008	1	2400.00	0.00	t	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9518	9406	9004	1	850.00	0.00	t	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9519	9407	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9520	9407	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9521	9409	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9522	9409	9004	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9523	9409	9007	1	3600.00	0.00	f	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
\.
COPY public.funhistoricoos (idhistoricoos, idos, dthistorico, dshistorico, idpessoa) FROM stdin;
9801	9409	2026-12-24 10:04:12.115	INCLUSÃO DE COMPONENTE: TANATOPRAXIA	1
9802	9409	2026-12-26 15:20:40.532	INCLUSÃO DE COMPONENTE: RECONSTITUIÇÃO FACIAL	1
9803	9409	2026-12-26 15:22:03.870	INCLUSÃO DE COMPONENTE: CREMAÇÃO	1
\.

COPY public.funfuncaocerimonial (idfuncaocerimonial, nmfuncaocerimonial) FROM stdin;
1	Supervisor de Serviço
2	Gerente Regional de Serviço
3	Coordenador de Serviço
\.

COPY public.funtipocomissaocerimonial (idtipocomissao, nmtipocomissao) FROM stdin;
1	Piso da Filial
2	Piso da Regional
\.

COPY public.funservicoprestado (idservicoprestado, nmservicoprestado, vlcusto, vlcomissaoexecutante, vlcomissaoajudante, vlcomissaosobreavisoexecutante, vlcomissaosobreavisoajudante, fltraslado, flalterastatusos, flcomissaoporfaixas, flcomissaoporhora, fltanato, fldiaria, flexigedatahora, flreceitapessoal, flunico, flexecutante, flliberacaostatusos, flajudadecustotanatopraxista, flajudadecustoauxiliar, flgerarlinkacompanhamento, flexigefilial, fldesconsideraredutor) FROM stdin;
25	Serviço Executado por Terceiro	0.00	0.00	0.00	0.00	0.00	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f	f
\.

COPY public.tbgestadocivil (idestadocivil, dsestadocivil) FROM stdin;
1	-- NÃO INFORMADO --
2	SOLTEIRO(A)
3	CASADO(A)
4	VIÚVO(A)
5	DIVORCIADO(A)
6	UNIÃO ESTÁVEL
\.

COPY public.tbgprofissao (idprofissao, nmprofissao, flaposentado) FROM stdin;
1	-- NÃO INFORMADA --	f
2	APOSENTADO(A)	t
3	PENSIONISTA	t
4	AGRICULTOR(A)	f
5	AUTÔNOMO(A)	f
6	COMERCIANTE	f
7	COSTUREIRO(A)	f
8	DO LAR	f
9	MOTORISTA	f
10	PEDREIRO(A)	f
11	PROFESSOR(A)	f
12	SERVIDOR(A) PÚBLICO(A)	f
13	ESTUDANTE	f
14	MÉDICO(A)	f
\.

COPY public.tbgtipoaposentadoria (idtipoaposentadoria, nmtipoaposentadoria, fldesativado) FROM stdin;
1	POR IDADE	f
2	POR TEMPO DE CONTRIBUIÇÃO	f
3	POR INVALIDEZ	f
4	RURAL	f
5	BPC / LOAS	f
\.

COPY public.tbgpessoafisica (idpessoa, cdcpf, cdrg, dtnascimento, dtfalecimento, dsapelido, nnpeso, nnaltura, idprofissao, idestadocivil, idreligiao, idtipoaposentadoria, flaposentado) FROM stdin;
1	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N	\N
9100	12345678909	\N	1940-01-01 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N
9103	98765432100	\N	1940-10-27 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N
9105	\N	\N	1941-05-15 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N
9107	\N	\N	1941-12-01 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N
9101	\N	\N	1940-04-10 00:00:00	2026-11-02 23:12:00	\N	\N	\N	\N	\N	\N	\N	\N
9102	\N	\N	1940-07-19 00:00:00	2026-11-20 05:40:00	\N	\N	\N	\N	\N	\N	\N	\N
9104	\N	\N	1941-02-04 00:00:00	2026-12-01 22:05:00	\N	\N	\N	\N	\N	\N	\N	\N
9106	\N	\N	1941-08-23 00:00:00	2026-12-05 01:30:00	\N	\N	\N	\N	\N	\N	\N	\N
9108	\N	\N	1942-03-11 00:00:00	2026-12-10 07:20:00	\N	\N	\N	\N	\N	\N	\N	\N
9109	\N	\N	1942-06-19 00:00:00	2026-12-17 21:45:00	\N	\N	\N	\N	\N	\N	\N	\N
9110	\N	\N	1943-02-02 00:00:00	2026-12-20 22:10:00	\N	\N	\N	\N	\N	\N	\N	\N
9111	\N	\N	1944-09-09 00:00:00	2026-12-21 04:00:00	\N	\N	\N	\N	\N	\N	\N	\N
9112	\N	\N	1950-05-05 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N
9113	\N	\N	1945-03-03 00:00:00	2026-12-22 18:30:00	\N	\N	\N	\N	\N	\N	\N	\N
9114	\N	\N	1945-08-14 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N
9115	\N	\N	1947-11-30 00:00:00	\N	\N	\N	\N	\N	\N	\N	\N	\N
9116	\N	\N	1948-04-21 00:00:00	2026-12-23 21:00:00	\N	\N	\N	\N	\N	\N	\N	\N
\.

COPY public.funorcamento (idorcamento, dtorcamento, idfalecido, idsolicitante, idcontrato, idusuario, idfilial, vlcredito, vlcreditotaxadoexequor, flativo) FROM stdin;
9600	2026-12-15 10:00:00	9101	9100	9200	1	1	1200.00	2000.00	t
9601	2026-12-19 09:30:00	9112	9100	9200	1	1	0.00	1150.00	t
9602	2026-12-20 14:00:00	9100	9103	9200	1	1	0.00	2000.00	t
9603	2026-12-21 11:00:00	9115	9114	9203	1	1	0.00	1150.00	t
\.

COPY public.funcomponenteorcamento (idcomponenteorcamento, idorcamento, idcomponente, qtcomponente, vlcomponente, vldesconto, flunircomponente, idusuariovenda, idfilialvenda, vlcomissao, idusuariocomissiona, vlrateio, idservicotaxadoexequor, idmovimento) FROM stdin;
9700	9600	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N
9701	9600	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N
9702	9601	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N
9703	9601	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N
9704	9602	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N
9705	9602	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N
9706	9602	9004	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N
9707	9603	9003	1	850.00	0.00	f	\N	\N	\N	\N	\N	\N	\N
9708	9603	9005	1	2400.00	0.00	f	\N	\N	\N	\N	\N	\N	\N
\.

COPY public.fundicionariodados (idregistro, dsvariavel, dsdescricao) FROM stdin;
1	$Operador$	Nome de quem faz o atendimento (na apresentação)
2	$Solicitante$	Nome do solicitante da OS (na apresentação e no diálogo)
3	$DataOS$	Data da OS (no diálogo)
4	$Falecido$	Nome do falecido (no diálogo)
\.

COPY public.funstatusdocumentosinistro (idstatusdocumentosinistro, nmstatus) FROM stdin;
1	Anexado
2	Pendente
3	Reprovado
4	Aprovado
\.

COPY public.fungrupocomissao (idgrupocomissao, nmgrupocomissao, vlredutor) FROM stdin;
1	Ajudantes	0.00
2	Executantes	0.00
3	Atendentes	0.00
4	Tanatopraxistas	0.00
\.

COPY public.fungrupocomponente (idgrupocomponente, nmgrupocomponente, dsgrupocomponente, flunico) FROM stdin;
1	Urnas	A urna que a família escolhe dentro do pacote	t
\.

COPY public.funtipoassunto (idtipoassunto, nmtipoassunto) FROM stdin;
9	Sem Reclamação
\.

COPY public.funtipoinclusao (idtipoinclusao, nmtipoinclusao, dscor) FROM stdin;
1	Elogio	clGreen
2	Reclamação	clRed
\.

COPY public.funpososstatus (idpososstatus, nmstatus) FROM stdin;
1	Concluído
2	Pendente
3	Não Atende
4	Telefone Inválido
5	Caixa Postal
6	Rejeitado
7	Concluído sem Questionário
8	Reagendado
\.

COPY public.funprocedimento (idprocedimento, nmprocedimento, flestetico) FROM stdin;
1	HIGIENIZAÇÃO	f
2	TANATOPRAXIA	f
3	EMBALSAMAMENTO	f
4	NECROMAQUIAGEM	t
5	RESTAURAÇÃO FACIAL	t
\.

COPY public.funservicotipoos (idservicotipoos, idservico, idtipoos, vlcredito, vlnovocredito, vlcreditoantigo) FROM stdin;
1	9002	1	127.5000	\N	\N
2	9002	2	255.0000	\N	\N
3	9002	3	510.0000	\N	\N
4	9002	4	680.0000	\N	\N
5	9002	6	850.0000	\N	\N
6	9006	1	45.0000	\N	\N
7	9006	2	90.0000	\N	\N
8	9006	3	180.0000	\N	\N
9	9006	4	240.0000	\N	\N
10	9006	6	300.0000	\N	\N
\.

COPY public.funstatussolicitacao (idstatus, nmstatus) FROM stdin;
1	PENDENTE
2	ATENDIDA
\.

COPY public.funtipoosempresa (idtipoos, idempresa) FROM stdin;
1	1
2	1
3	1
4	1
5	1
6	1
7	1
10	1
12	1
\.

COPY public.prodestino (iddestino, nmdestino) FROM stdin;
3	Uso Interno
\.

COPY public.prostatusproducao (idstatusproducao, nmstatusproducao) FROM stdin;
1	Na Fila
2	Em Andamento
5	Encerrado
6	Concluído
11	Concluído, em Conferência
\.

COPY public.prostatussolicitacao (idstatussolicitacao, nmstatussolicitacao) FROM stdin;
1	Aberto
2	Aceito
3	Rejeitado
4	Aprovado
\.

COPY public.segoperacao (cdoperacao, nmoperacao) FROM stdin;
12050717	OS Fora de Atuação
102022000	Cerimonial: escolher o cerimonialista
102031014	Dispensa: efetuar ou negar
102031015	Histórico de Cobrança
102031030	Estornar Parcelas
102031040	Baixa Retroativa
102032001	Serviços: incluir
102032002	Serviços: alterar
102032005	Serviços: excluir
102032010	OS: incluir histórico de cobrança
102040600	Status de OS
102040601	Status de OS: incluir
102040602	Status de OS: alterar
102040605	Status de OS: excluir
102040701	Grupo de Comissão: incluir
102040702	Grupo de Comissão: alterar
102040705	Grupo de Comissão: excluir
102040750	Tipos de OS
102040800	Serviços por Tipo de OS
102040801	Serviços por Tipo de OS: incluir
102040802	Serviços por Tipo de OS: alterar
102040805	Serviços por Tipo de OS: excluir
102040900	Componentes
102040901	Componentes: incluir
102040902	Componentes: alterar
102040905	Componentes: excluir
102041000	Grupos de Componentes
102041001	Grupos de Componentes: incluir
102041002	Grupos de Componentes: alterar
102041005	Grupos de Componentes: excluir
102041100	Formas de Pagamento
102041101	Formas de Pagamento: incluir
102041102	Formas de Pagamento: alterar
102041105	Formas de Pagamento: excluir
102041200	Tipo de Falecido
102041201	Tipo de Falecido: incluir
102041202	Tipo de Falecido: alterar
102041205	Tipo de Falecido: excluir
103027000	Dispensa: alterar o status
103027010	Pós-Serviço: alterar o tipo de reclamação
103040000	Acordo de OS: lista de acordos
103082000	Dispensa: autorizar como Diretor Administrativo
103082100	Dispensa: autorizar como Superintendente
103082200	Dispensa: autorizar como Gerente Comercial
103082300	Dispensa: autorizar como Gerente Administrativo
103083000	Dispensa: auditar
103083001	Acordo de OS: desconto em valor
103084000	Dispensa: alterar
103110001	OS: incluir
103110002	OS: alterar
103110005	OS: solicitar exclusão
103110007	OS: alterar o status
103110010	OS: imprimir boleto bancário
103110014	OS: incluir componente
103110015	OS: excluir componente
103110016	OS: gerar parcelas
103110017	OS: incluir parcela
103110018	OS: excluir parcela
103110019	OS: imprimir recibo
103110020	OS: escolher o tipo de OS
103110021	Venda: usar a forma de pagamento restrita
103110022	OS: incluir custo
103110023	OS: alterar custo
103110024	OS: excluir custo
103130001	Venda: incluir
103130002	Venda: alterar
103130005	Venda: solicitar exclusão
103131000	Resgate de Promissórias
104030001	Tabela de Comissão de Acordo de OS: incluir
104030002	Tabela de Comissão de Acordo de OS: alterar
104030005	Tabela de Comissão de Acordo de OS: excluir
104230001	Acordo de OS
104230002	Consulta Acordo OS
104230003	Acordo de OS: excluir
104260000	OS: configurar ajuda de custo
104300000	Exportação Exequor / Mastermaq
104310000	Definir valores dos Créditos
104310001	Tabela de Comissão de Acordo de OS
105010012	Elogios e Reclamações: ver a própria regional
105010013	Elogios e Reclamações: ver todas as filiais
105017001	Grupos de Serviço: incluir
105017002	Grupos de Serviço: alterar
105017005	Grupos de Serviço: excluir
105020005	Serviços: documento anexo
105290000	OS: imprimir ordem de serviço
105300000	OS: imprimir ficha de atendimento
105310000	OS: imprimir duplicata
105400000	Caixa Analítico
105500000	Relatório de Falecidos
105600000	Sintético das OS
105700000	Inadimplência - Analítico
105800000	Inadimplência - Sintético
105900000	Analítico das OS
106000000	Premiação Atendente
106000001	Serv. Atendidos p/ Clientes Inadimplentes
106010000	Tabela de Comissão de Acordo de OS: editar
106200000	Venda de Componentes (relatório)
106200001	Serviços das Vendas
106260000	Rateio de Túmulos e Covas
106270000	Ajuda de Custo: Executante
106290000	Serviço Prestado
106290010	Ticket Médio
106290011	Serviços Por Dia
106291100	Grupo de Comissão
106294000	OS e Venda de Serviço Cerimonial
106400056	Dispensa: gravar faturas de novo
106400058	Dispensa: autorizar como Coordenador de Cobrança
107051039	Serviços: filiais
109000166	Serviços: arquivo de impressão
113052060	Itens Auxiliares
113052062	Premiação Atendente Detalhado
113052064	Vendas de OS's
113052070	OS: cadastrar elogio ou reclamação
113052071	Tipo de Inclusão
113052072	Tipo de Assunto
113052073	Ajuda de Custo: Auxiliar
113052074	Ajuda de Custo: Tanatopraxista
113052075	Ajuda de Custo: Diárias
113052076	Componentes: imprimir
113052077	Tabela de Comissionamento
113052079	Componentes: duplicar
113052080	Solicitações de Exclusão de OS
113052081	Solicitações de Exclusões de OS (relatório)
113052082	OS: alterar a forma de pagamento
113052083	OS: usar as formas de pagamento restritas
113052084	Inadimplência de OS
113052085	Inadimplência de OS: incluir vencimentos de mais de 5 anos
113052086	Premiação Acordo
113052087	Veículos Usados nos Serviços
113052088	Elogios e Reclamações
113052093	Solicitações de Exclusão de Venda
113052094	Histórico de Cobrança de OS
113052095	OS: desconto no componente
113052097	Empresas Parceiras (relatório)
113052098	Urnas Usadas nos Serviços
113052099	Lista de Componentes/ SubComponentes
113052100	Solicitações de Análise OS's Fora de Atuação
113052101	Solicitações de Análise OS's do Usuário
113052102	Cerimonialista
113052103	Cerimonial
113052104	Comissão Componente Cerimonial
113052105	Premiação Cerimonialistas
113052106	Premiações Cerimonial
113052107	Premiações Cerimonial: exibir a comissão
113052108	Regional de Serviço
113052112	Salas
113052113	Sala / OS
113052114	Baixar Parcelas da Venda
113052116	Ficha de Venda
113052117	Premiação Venda de Componente
113052118	Detalhamento de OS e Rateios
113052119	Relatório de Custos Cerimonial
113052120	Auditoria de Pagamentos à Vista
113052121	Relatório de Falecidos - Analítico
113052122	Relatório de Falecidos - Sintético
113052123	Mensagens para Familiares do Falecido
113052124	Relatório da Lista de Presentes
113052125	Serviços Prestados (relatório)
113052126	Contábil da OS
113052127	Monitoramento de OS
113052128	Itens Auxiliares por OS
113052130	Cerimonial: ver os de todos os usuários
113052131	Uso do Cerimonial
113052132	Observações OS
113052210	Monitoramento de OS Seguradas
113052213	OS: excluir elogio ou reclamação
113052215	OS: excluir componente de OS executada
113052216	OS: alterar elogio ou reclamação
113052217	OS: nova observação
113052218	Desconto Por Grupo
113052219	Ajuda de Custo / Prêmio Cerimonial
113052220	Participações no Resultado
113052221	Locações Salas de Velório
113052222	Componentes: criar vários
113052223	Componentes Usados
113052224	OS: imprimir certidão de óbito
113052225	OS: alterar certidão de óbito
113052226	OS Pós-Serviços - Analítico
113052227	OS: pós-serviço
113052228	Sem Certidão ou Declaração de Óbito
113052229	Pós-Serviço: atendimento
113052230	Pensão por Morte
113052231	Aposentadoria por Idade
113052232	Pós-Serviço: alterar solicitação
113052233	OS: alterar serviço prestado
113052234	OS: excluir serviço prestado
113052235	Desconto Acordos OS
113052236	Cliente Solicitante
113052237	Pós-Serviço: alterar atendimento concluído
113052238	OS: atualizar dados do solicitante
113052239	Comissão de Inadimplência
113052240	Acompanhamento de Meta
113052241	Pós-Serviço: imprimir atendimento
113052242	Descontos Concedidos
113052243	Atendente da Venda
113052244	Relatório de OS - Tesouraria / Auditoria
113052245	OS: alterar o solicitante
113052246	OS: imprimir recibo de serviço terceirizado
113052247	Assistências Terceirizadas
113052248	Monitoramento de OS com pendência de baixa de itens
113052249	OS Pós-Serviços - Sintético
113052250	OS: excluir certidão de óbito
113052251	Premiação Atendente: zerar redutor
113052252	Monitoramento Venda de Serviço
113052253	Lista Falecido
113052254	Bancos
113052255	OS: imprimir contrato de novação de dívida
113052256	OS: imprimir contrato de prestação de serviço
113052257	OS: comissionar componente de custo ou prêmio
113052258	DPVAT Causa Mortes Permitidas
113052259	Serviço DPVAT
113052260	OS: imprimir ordem de serviço sem valores
113052262	Componentes: importar descontos
113052263	Filiais Sem Valor de Piso
113052264	OS: incluir serviço prestado
113052265	OS: imprimir pulseira do falecido
113052338	Tipos de Ajuda de Custo
113052339	Relatório de Assessoria Celvio
113052340	Empresas Parceiras: exibir dados bancários
113052341	Componentes: desconto de plano em vários
113052342	Coberturas dos Serviços
113052343	Dashboard: Locações de Salas de Velórios
113052344	Dashboard: Ticket Médio Particular
113052345	Dashboard: Ticket Médio Associado
113052349	OS Aberta - Pagamento
113052350	OS: cadastro de custos com terceiros
113052377	Convênios
113053351	Informação NFS-e
113053352	NFS-e: marcar como emitida
113053353	NFS-e: marcar como não emitida
113053354	NFS-e: editar o destinatário
113053355	Dashboard: Serviços e frota atendente
113053356	OS: reativar no obituário
113053357	Modelo Script
113053358	Modelo Script: incluir
113053359	Modelo Script: alterar
113053360	Modelo Script: excluir
113053361	Modelo Script: incluir filial
113053362	Modelo Script: remover filial
113053363	Modelo Script: incluir pergunta
113053364	Modelo Script: alterar pergunta
113053365	Modelo Script: remover pergunta
113053366	Modelo Script: incluir tipo de OS
113053367	Modelo Script: remover tipo de OS
113053368	Modelo Script: incluir plano
113053369	Modelo Script: remover plano
113053370	OS: escolher o autor do elogio ou reclamação
113053371	OS: upgrade de plano
114000046	BPC Pop-up
114000060	Orçamento
114000064	Ajuda de Custo Executante: zerar redutor
114000065	Ajuda de Custo Auxiliar: zerar redutor
114000066	Ajuda de Custo Tanatopraxista: zerar redutor
114000067	Aviso de OS fora de atuação
114000068	Deadline - Serviço Exequor
114000069	Sub-Componentes da OS
114000070	OS: imprimir recibo de ajuda de custo para familiares
114000071	Custos com Empresas Parceiras
114000072	OS: imprimir QR-Code
114000074	OS: adicionar crédito de venda
114000075	OS: remover crédito de venda
114000076	Sintético Por Filial Tipo de Atendimento
114000077	Sinistro: visualizar anexo
114000078	Sinistro: baixar anexo
114000079	Sinistro: baixar todos os anexos
114000080	Sinistro: excluir anexo
114000081	Sinistro: aprovar anexo
114000082	Sinistro: reprovar anexo
114000083	Sinistro: revisar OS
114000084	Sinistro: atendimento
114000086	Custos com Terceiros
\.

COPY public.seggrupooperacao (idgrupo, cdoperacao, flnegado) FROM stdin;
1	12050717	f
1	102022000	f
1	102031014	f
1	102031015	f
1	102031030	f
1	102031040	f
1	102032001	f
1	102032002	f
1	102032005	f
1	102032010	f
1	102040600	f
1	102040601	f
1	102040602	f
1	102040605	f
1	102040701	f
1	102040702	f
1	102040705	f
1	102040750	f
1	102040800	f
1	102040801	f
1	102040802	f
1	102040805	f
1	102040900	f
1	102040901	f
1	102040902	f
1	102040905	f
1	102041000	f
1	102041001	f
1	102041002	f
1	102041005	f
1	102041100	f
1	102041101	f
1	102041102	f
1	102041105	f
1	102041200	f
1	102041201	f
1	102041202	f
1	102041205	f
1	103027000	f
1	103027010	f
1	103040000	f
1	103082000	f
1	103082100	f
1	103082200	f
1	103082300	f
1	103083000	f
1	103083001	f
1	103084000	f
1	103110001	f
1	103110002	f
1	103110005	f
1	103110007	f
1	103110010	f
1	103110014	f
1	103110015	f
1	103110016	f
1	103110017	f
1	103110018	f
1	103110019	f
1	103110020	f
1	103110021	f
1	103110022	f
1	103110023	f
1	103110024	f
1	103130001	f
1	103130002	f
1	103130005	f
1	103131000	f
1	104030001	f
1	104030002	f
1	104030005	f
1	104230001	f
1	104230002	f
1	104230003	f
1	104260000	f
1	104300000	f
1	104310000	f
1	104310001	f
1	105010012	f
1	105010013	f
1	105017001	f
1	105017002	f
1	105017005	f
1	105020005	f
1	105290000	f
1	105300000	f
1	105310000	f
1	105400000	f
1	105500000	f
1	105600000	f
1	105700000	f
1	105800000	f
1	105900000	f
1	106000000	f
1	106000001	f
1	106010000	f
1	106200000	f
1	106200001	f
1	106260000	f
1	106270000	f
1	106290000	f
1	106290010	f
1	106290011	f
1	106291100	f
1	106294000	f
1	106400056	f
1	106400058	f
1	107051039	f
1	109000166	f
1	113052060	f
1	113052062	f
1	113052064	f
1	113052070	f
1	113052071	f
1	113052072	f
1	113052073	f
1	113052074	f
1	113052075	f
1	113052076	f
1	113052077	f
1	113052079	f
1	113052080	f
1	113052081	f
1	113052082	f
1	113052083	f
1	113052084	f
1	113052085	f
1	113052086	f
1	113052087	f
1	113052088	f
1	113052093	f
1	113052094	f
1	113052095	f
1	113052097	f
1	113052098	f
1	113052099	f
1	113052100	f
1	113052101	f
1	113052102	f
1	113052103	f
1	113052104	f
1	113052105	f
1	113052106	f
1	113052107	f
1	113052108	f
1	113052112	f
1	113052113	f
1	113052114	f
1	113052116	f
1	113052117	f
1	113052118	f
1	113052119	f
1	113052120	f
1	113052121	f
1	113052122	f
1	113052123	f
1	113052124	f
1	113052125	f
1	113052126	f
1	113052127	f
1	113052128	f
1	113052130	f
1	113052131	f
1	113052132	f
1	113052210	f
1	113052213	f
1	113052215	f
1	113052216	f
1	113052217	f
1	113052218	f
1	113052219	f
1	113052220	f
1	113052221	f
1	113052222	f
1	113052223	f
1	113052224	f
1	113052225	f
1	113052226	f
1	113052227	f
1	113052228	f
1	113052229	f
1	113052230	f
1	113052231	f
1	113052232	f
1	113052233	f
1	113052234	f
1	113052235	f
1	113052236	f
1	113052237	f
1	113052238	f
1	113052239	f
1	113052240	f
1	113052241	f
1	113052242	f
1	113052243	f
1	113052244	f
1	113052245	f
1	113052246	f
1	113052247	f
1	113052248	f
1	113052249	f
1	113052250	f
1	113052251	f
1	113052252	f
1	113052253	f
1	113052254	f
1	113052255	f
1	113052256	f
1	113052257	f
1	113052258	f
1	113052259	f
1	113052260	f
1	113052262	f
1	113052263	f
1	113052264	f
1	113052265	f
1	113052338	f
1	113052339	f
1	113052340	f
1	113052341	f
1	113052342	f
1	113052343	f
1	113052344	f
1	113052345	f
1	113052349	f
1	113052350	f
1	113052377	f
1	113053351	f
1	113053352	f
1	113053353	f
1	113053354	f
1	113053355	f
1	113053356	f
1	113053357	f
1	113053358	f
1	113053359	f
1	113053360	f
1	113053361	f
1	113053362	f
1	113053363	f
1	113053364	f
1	113053365	f
1	113053366	f
1	113053367	f
1	113053368	f
1	113053369	f
1	113053370	f
1	113053371	f
1	114000046	f
1	114000060	f
1	114000064	f
1	114000065	f
1	114000066	f
1	114000067	f
1	114000068	f
1	114000069	f
1	114000070	f
1	114000071	f
1	114000072	f
1	114000074	f
1	114000075	f
1	114000076	f
1	114000077	f
1	114000078	f
1	114000079	f
1	114000080	f
1	114000081	f
1	114000082	f
1	114000083	f
1	114000084	f
1	114000086	f
\.

COPY public.segusuariogrupo (idpessoa, idgrupo) FROM stdin;
1	1
1	14
1	41
1	79
1	93
1	139
\.

COPY public.segvisibilidadefilial (idusuario, idfilial) FROM stdin;
1	1
\.

COPY public.tbgperguntas (idpergunta, nmpergunta, flaberta) FROM stdin;
1	Como a família foi recebida no primeiro contato?	t
2	Os serviços e os valores foram explicados com clareza?	t
3	O que a família achou do velório e do sepultamento?	t
4	Há algo que poderíamos ter feito melhor?	t
\.

COPY public.tbgscript (idscript, nmscript, fldesativado, idtiposcript) FROM stdin;
1	Pesquisa de Pós-Serviço	f	2
\.

COPY public.tbgtopico (idtopico, nmtopico) FROM stdin;
1	Atendimento
2	Funeral
14	Apresentação
15	Diálogo
16	Questionário
17	Despedida
\.

COPY public.tbgtopicoscript (idtopicoscript, idtopico, idscript) FROM stdin;
1	1	1
2	2	1
\.

COPY public.tbgquestionario (idquestionario, idpergunta, idtopicoscript, nnsequencia, idperguntaposos, flnota, fldesativado) FROM stdin;
1	1	1	1	\N	f	f
2	2	1	2	\N	f	f
3	3	2	3	\N	f	f
4	4	2	4	\N	f	f
\.

COPY public.cntdependente (idcontrato, idpessoa, sqdependente, idparentesco, idlogradouroreside, dtinclusao, dtcarencia, fladicional) FROM stdin;
9200	9101	1	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00	f
9200	9108	2	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00	f
9200	9109	3	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00	f
9200	9110	4	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00	f
9200	9112	5	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00	f
9200	9116	6	\N	\N	2026-10-15 00:00:00	2027-01-15 00:00:00	f
9203	9115	1	\N	\N	2019-03-10 00:00:00	2019-06-10 00:00:00	f
\.

COPY public.funsegundocomponente (idchavesegundocomponente, idcomponente, idsegundocomponente, prdesconto) FROM stdin;
1	9008	9004	\N
\.

SELECT pg_catalog.setval('dbfolha.folcargo_idcargo_seq', 224, false);
SELECT pg_catalog.setval('public.audmotivo_idmotivo_seq', 47, false);
SELECT pg_catalog.setval('public.audstatusdispensa_idstatusdispensa_seq', 4, false);
SELECT pg_catalog.setval('public.audvariavel_idvariavel_seq', 70, false);
SELECT pg_catalog.setval('public.cntadesoesservicocliente_idregistro_seq', 25, true);
SELECT pg_catalog.setval('public.cntevento_idtipoevento_seq', 2, false);
SELECT pg_catalog.setval('public.cntgruposervico_idgruposervico_seq', 3, false);
SELECT pg_catalog.setval('public.cntparametro_idparametro_seq', 9480, false);
SELECT pg_catalog.setval('public.cntservico_idservico_seq', 2276, false);
SELECT pg_catalog.setval('public.cntservicotaxadoexequor_idservicotaxadoexequor_seq', 3, true);
SELECT pg_catalog.setval('public.cntstatus_idstatus_seq', 7, false);
SELECT pg_catalog.setval('public.cntstatusadimplencia_idstatusadimplencia_seq', 8, false);
SELECT pg_catalog.setval('public.cnttipofatura_idtipofatura_seq', 25, false);
SELECT pg_catalog.setval('public.comstatusadimplencia_idstatusadimplencia_seq', 4, false);
SELECT pg_catalog.setval('public.estgrupo_idgrupo_seq', 46, false);
SELECT pg_catalog.setval('public.fincontabancaria_idcontabancaria_seq', 8, false);
SELECT pg_catalog.setval('public.finespeciedoc_idespeciedoc_seq', 3, false);
SELECT pg_catalog.setval('public.fintipopagamento_idtipopagamento_seq', 7, false);
SELECT pg_catalog.setval('public.funcausamorte_idcausamorte_seq', 11, false);
SELECT pg_catalog.setval('public.funcomponente_idcomponente_seq', 2276, false);
SELECT pg_catalog.setval('public.fundicionariodados_idregistro_seq', 5, false);
SELECT pg_catalog.setval('public.funfuncaocerimonial_idfuncaocerimonial_seq', 4, false);
SELECT pg_catalog.setval('public.fungrupocomissao_idgrupocomissao_seq', 5, false);
SELECT pg_catalog.setval('public.fungrupocomponente_idgrupocomponente_seq', 2, false);
SELECT pg_catalog.setval('public.funsegundocomponente_idchavesegundocomponente_seq', 1, true);
SELECT pg_catalog.setval('public.funintermediador_idintermediador_seq', 2, false);
SELECT pg_catalog.setval('public.funpososstatus_idpososstatus_seq', 9, false);
SELECT pg_catalog.setval('public.funprocedimento_idprocedimento_seq', 6, false);
SELECT pg_catalog.setval('public.funservicoprestado_idservicoprestado_seq', 26, false);
SELECT pg_catalog.setval('public.funservicotipoos_idservicotipoos_seq', 10, true);
SELECT pg_catalog.setval('public.funsinistrostatus_idstatus_seq', 9, false);
SELECT pg_catalog.setval('public.funstatusacordo_idstatusacordo_seq', 3, false);
SELECT pg_catalog.setval('public.funstatusanalise_idstatusanalise_seq', 8, false);
SELECT pg_catalog.setval('public.funstatusdocumentosinistro_idstatusdocumentosinistro_seq', 5, false);
SELECT pg_catalog.setval('public.funstatusfinanceiro_idstatusfinanceiroos_seq', 4, false);
SELECT pg_catalog.setval('public.funstatusos_idstatusos_seq', 4, false);
SELECT pg_catalog.setval('public.funstatussolicitacao_idstatus_seq', 3, false);
SELECT pg_catalog.setval('public.funtipoarquivo_idtipoarquivo_seq', 4, false);
SELECT pg_catalog.setval('public.funtipoassunto_idtipoassunto_seq', 10, false);
SELECT pg_catalog.setval('public.funtipocomissaocerimonial_idtipocomissao_seq', 3, false);
SELECT pg_catalog.setval('public.funtipoinclusao_idtipoinclusao_seq', 3, false);
SELECT pg_catalog.setval('public.funtipoos_idtipoos_seq', 13, false);
SELECT pg_catalog.setval('public.prodestino_iddestino_seq', 4, false);
SELECT pg_catalog.setval('public.prostatusproducao_idstatusproducao_seq', 12, false);
SELECT pg_catalog.setval('public.prostatussolicitacao_idstatussolicitacao_seq', 5, false);
SELECT pg_catalog.setval('public.seggrupo_idgrupo_seq', 140, false);
SELECT pg_catalog.setval('public.seq_cdos', 60009, true);
SELECT pg_catalog.setval('public.tbgbanco_idbanco_seq', 29, false);
SELECT pg_catalog.setval('public.tbgempresa_idempresa_seq', 1, true);
SELECT pg_catalog.setval('public.tbgestado_idestado_seq', 54, false);
SELECT pg_catalog.setval('public.tbgestadocivil_idestadocivil_seq', 7, false);
SELECT pg_catalog.setval('public.tbgfilial_idfilial_seq', 1, true);
SELECT pg_catalog.setval('public.tbgfilialadministrativa_idfilialadministrativa_seq', 1, true);
SELECT pg_catalog.setval('public.tbgformapagamento_idformapagamento_seq', 23, false);
SELECT pg_catalog.setval('public.tbgparentesco_idparentesco_seq', 10021, false);
SELECT pg_catalog.setval('public.tbgperguntas_idpergunta_seq', 5, false);
SELECT pg_catalog.setval('public.tbgpessoa_idpessoa_seq', 1, true);
SELECT pg_catalog.setval('public.tbgprofissao_idprofissao_seq', 15, false);
SELECT pg_catalog.setval('public.tbgquestionario_idquestionario_seq', 5, false);
SELECT pg_catalog.setval('public.tbgregiao_idregiao_seq', 6, false);
SELECT pg_catalog.setval('public.tbgregional_idregional_seq', 1, true);
SELECT pg_catalog.setval('public.tbgreligiao_idreligiao_seq', 8, false);
SELECT pg_catalog.setval('public.tbgscript_idscript_seq', 2, false);
SELECT pg_catalog.setval('public.tbgtipoaposentadoria_idtipoaposentadoria_seq', 6, false);
SELECT pg_catalog.setval('public.tbgtopico_idtopico_seq', 18, false);
SELECT pg_catalog.setval('public.tbgtopicoscript_idtopicoscript_seq', 3, false);
