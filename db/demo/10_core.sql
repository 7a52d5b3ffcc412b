-- Makers of invented values, for every demo file --------------------------------------------------

-- One of the choices, always the same for a key and a salt.
create function demo.one_of(key bigint, salt integer, choices text[]) returns text
language sql immutable parallel safe
return choices[demo.pick(key, salt, cardinality(choices))];

-- The digits followed by their modulo-11 check digit; the weights run from 2 to top_weight, from the right.
create function demo.checked(digits text, top_weight integer) returns text
language plpgsql immutable parallel safe as $$
declare
    total integer := 0;
begin
    for i in 1..length(digits) loop
        total := total + (ascii(right(digits, i)) - 48) * ((i - 1) % (top_weight - 1) + 2);
    end loop;
    return digits || total * 10 % 11 % 10;
end $$;

-- A valid CPF, and a valid CNPJ, that no other key gets.
create function demo.cpf(key bigint) returns text
language sql immutable parallel safe
return demo.checked(demo.checked(lpad((key * 387420489 % 1000000000)::text, 9, '0'), 11), 11);

create function demo.cnpj(key bigint, establishment integer default 1) returns text
language sql immutable parallel safe
return demo.checked(demo.checked(lpad((key * 43046721 % 100000000)::text, 8, '0')
                                 || lpad(establishment::text, 4, '0'), 9), 9);

create function demo.surname(key bigint, salt integer) returns text
language sql immutable parallel safe
return demo.one_of(key, salt, '{ALBUQUERQUE,ALMEIDA,ALVES,ARAÚJO,ASSUNÇÃO,BARBOSA,BEZERRA,BRAGA,BRANDÃO,CAMPOS,
    CARDOSO,CARNEIRO,CASTRO,CAVALCANTE,CORREIA,DA COSTA,DA SILVA,DE OLIVEIRA,DE SOUSA,DOS SANTOS,FALCÃO,FARIAS,
    FEITOSA,FERREIRA,FRANÇA,FREITAS,GALVÃO,GOMES,GONÇALVES,GUIMARÃES,HOLANDA,LEITÃO,LIMA,LOPES,MACÊDO,MAGALHÃES,
    MARTINS,MENDONÇA,MONTEIRO,MOURÃO,NOGUEIRA,NÓBREGA,PEIXOTO,PEREIRA,PINHEIRO,QUEIROZ,RIBEIRO,ROCHA,SAMPAIO,SIMÕES,
    TAVARES,TEIXEIRA,VASCONCELOS,VIANA,XAVIER}');

-- Even keys are women. Members of a family share the last surname.
create function demo.full_name(key bigint, family bigint) returns text
language sql immutable parallel safe
return demo.one_of(key, 1, case when key % 2 = 0
    then '{ANA LÚCIA,ANTÔNIA,BÁRBARA,BEATRIZ,CECÍLIA,CLÁUDIA,CONCEIÇÃO,DÉBORA,EDITE,FÁTIMA,FRANCISCA,GLÓRIA,HELENA,INÊS,
           IRACEMA,JOANA,JÚLIA,LETÍCIA,LUÍZA,MÁRCIA,MARIA,MARIA DAS GRAÇAS,MARIA JOSÉ,MÔNICA,NATÁLIA,RAIMUNDA,RITA,
           SÔNIA,TEREZINHA,VERÔNICA}'::text[]
    else '{ANDRÉ,ANTÔNIO,BENEDITO,CARLOS,CÉSAR,CÍCERO,DAMIÃO,EDUARDO,EXPEDITO,FÁBIO,FRANCISCO,GERALDO,HÉLIO,INÁCIO,JOÃO,
           JOÃO BATISTA,JOAQUIM,JOSÉ,JOSÉ MARIA,LUÍS,MANOEL,MÁRIO,OTÁVIO,PAULO,PEDRO,RAIMUNDO,SEBASTIÃO,SÉRGIO,VALDIR,
           VICENTE}' end) || ' ' || demo.surname(key, 2) || ' ' || demo.surname(family, 3);

create function demo.mobile(key bigint) returns text
language sql immutable parallel safe
return '859' || (80000000 + demo.pick(key, 4, 19999999))::text;

create function demo.landline(key bigint) returns text
language sql immutable parallel safe
return '(85) 3' || (199 + demo.pick(key, 5, 700))::text || '-' || (999 + demo.pick(key, 6, 9000))::text;

create function demo.days_ago(days integer) returns timestamp
language sql stable parallel safe
return date_trunc('day', getdate()) - make_interval(days => days);

-- Places: twelve cities of five neighbourhoods ----------------------------------------------------

insert into tbgCidade (idCidade, nmCidade, idEstado) values
    (1, 'FORTALEZA', 23), (2, 'CAUCAIA', 23), (3, 'MARACANAÚ', 23), (4, 'SOBRAL', 23), (5, 'JUAZEIRO DO NORTE', 23),
    (6, 'MOSSORÓ', 24), (7, 'QUIXADÁ', 23), (8, 'CRATEÚS', 23), (9, 'NATAL', 24), (10, 'TERESINA', 22),
    (11, 'JOÃO PESSOA', 25), (12, 'SÃO PAULO', 35);

insert into tbgDistrito (idDistrito, nmDistrito, idCidade)
select idCidade, 'SEDE', idCidade from tbgCidade;

insert into tbgBairro (idBairro, nmBairro, idCidade, idDistrito)
select (idCidade - 1) * 5 + n, name, idCidade, case when n < 5 then idCidade end
from tbgCidade,
     unnest('{CENTRO,SÃO JOSÉ,BOA ESPERANÇA,ALTO DA CONCEIÇÃO,JARDIM DAS ACÁCIAS}'::text[]) with ordinality b (name, n)
order by 1;

create function demo.streets_per_city() returns integer
language sql stable
return demo.scaled(10, 2000);

-- Some street of the city.
create function demo.street(city integer, key bigint) returns integer
language sql stable
return (city - 1) * demo.streets_per_city() + demo.pick(key, 7, demo.streets_per_city());

insert into tbgLogradouro (idLogradouro, nmLogradouro, cdCEP, idBairro)
select key,
       demo.one_of(key, 8, '{RUA,RUA,RUA,AVENIDA,TRAVESSA}') || ' ' || demo.one_of(key, 9, case when key % 2 = 0
           then '{DONA,PROFESSORA,IRMÃ}'::text[] else '{CORONEL,PADRE,DOUTOR}' end) || ' '
           || split_part(demo.full_name(key, key), ' ', 1) || ' ' || demo.surname(key, 10),
       ('{60,61,61,62,63,59,63,63,59,64,58,01}'::text[])[city] || (99 + demo.pick(key, 11, 900)) || '-'
           || (99 + demo.pick(key, 12, 900)),
       (city - 1) * 5 + (n - 1) % 5 + 1
from generate_series(1, 12) city,
     generate_series(1, demo.streets_per_city()) n,
     lateral (select (city - 1) * demo.streets_per_city() + n as key) street
order by key;

-- People ------------------------------------------------------------------------------------------
-- 1 to 12 are the users and 13 to 20 the doctors. From 21 on they come in families of three (two spouses and a
-- child), the first of which hold the contracts. Firms follow the last person.

create table demo.staff (idPessoa, nmPessoa, nmLogin, idFilial, idCargo) as values
    (1, 'ADMINISTRADOR DO SISTEMA', 'admin', 1, 1),
    (2, 'ANA PAULA NOGUEIRA', 'atendente', 1, 2),
    (3, 'SÉRGIO MAGALHÃES BRAGA', 'sergio.braga', 1, 1),
    (4, 'CLÁUDIA MENDONÇA ROCHA', 'claudia.rocha', 4, 1),
    (5, 'OTÁVIO FALCÃO LIMA', 'otavio.lima', 2, 2),
    (6, 'LETÍCIA SAMPAIO VIANA', 'leticia.viana', 3, 2),
    (7, 'FÁBIO GUIMARÃES LOPES', 'fabio.lopes', 4, 2),
    (8, 'MÔNICA ARAÚJO PEIXOTO', 'monica.peixoto', 5, 2),
    (9, 'ANDRÉ GONÇALVES XAVIER', 'andre.xavier', 6, 2),
    (10, 'DÉBORA ASSUNÇÃO FARIAS', 'debora.farias', 1, 223),
    (11, 'HÉLIO BRANDÃO TAVARES', 'helio.tavares', 1, 153),
    (12, 'VERÔNICA SIMÕES CASTRO', 'veronica.castro', 2, 2);

insert into tbgPessoa (idPessoa, nmPessoa, cdTelefones, cdFoneSMS, dsEmail)
select key, coalesce(S.nmPessoa, demo.full_name(key, key / 3)), demo.landline(key / 3), demo.mobile(key),
       case when key <= 12 or key % 5 > 0 then coalesce(S.nmLogin, 'cliente' || key) || '@example.com' end
from generate_series(1, demo.scaled(600, 1000000)) key
left join demo.staff S on S.idPessoa = key
order by key;

update tbgPessoa set dsNomeSocial = demo.full_name(idPessoa + 1, idPessoa / 3) where idPessoa % 300 = 299;

insert into tbgPessoaFisica (idPessoa, cdCPF, cdRG, dtNascimento, dsApelido, nnPeso, nnAltura,
                             idProfissao, idEstadoCivil, idReligiao, idTipoAposentadoria, flAposentado)
select key, demo.cpf(key), (2000000000 + key * 97)::text, demo.days_ago(years * 365 + demo.pick(key, 13, 365)),
       case when key % 9 = 0 then demo.one_of(key, 14, case when key % 2 = 0
           then '{DIDI,NENÉM,TETÊ,LILI}'::text[] else '{DEDÉ,CHICO,TONHO,BIBI}' end) end,
       50 + demo.pick(key, 15, 45), 1.5 + demo.pick(key, 16, 35) / 100.0,
       case when key between 13 and 20 then 14 when retired then 1 + demo.pick(key, 17, 2)
            else 3 + demo.pick(key, 17, 9) end,
       case when key % 3 = 2 then 1 + demo.pick(key, 18, 5) else 3 end,
       demo.one_of(key / 3, 19, '{2,2,2,2,2,3,3,3,4,5,6,7}')::integer,
       case when retired then demo.pick(key, 20, 5) end, retired
from generate_series(1, demo.scaled(600, 1000000)) key,
     lateral (select case when key <= 20 then 26 + demo.pick(key, 21, 30)
                          else 42 + demo.pick(key / 3, 21, 46) + demo.pick(key, 22, 4)
                               - case when key % 3 = 2 then 25 else 0 end end as years) age,
     lateral (select years >= 65 and key % 4 > 0 as retired) retirement;

with firm as (
    select demo.scaled(600, 1000000) + n as key,
           demo.one_of(n, 23, '{CONSTRUTORA,TRANSPORTES,METALÚRGICA,SUPERMERCADO,CONFECÇÕES,CLÍNICA}') || ' '
               || demo.surname(n, 24) || ' & ' || demo.surname(n, 25) as name
    from generate_series(1, demo.scaled(12, 2000)) n
), person as (
    insert into tbgPessoa (idPessoa, nmPessoa, flPessoaFisica, cdTelefones, cdFoneSMS, dsEmail)
    select key, name, false, demo.landline(key), demo.mobile(key), 'empresa' || key || '@example.com' from firm
)
insert into tbgPessoaJuridica (idPessoa, nmRazaoSocial, cdCNPJ)
select key, name || ' LTDA', demo.cnpj(key) from firm;

insert into tbgUltimoDesejo (idPessoa, dtRegistro, dsMusica, dsRoupa, dsCemiterio, dsPessoaVelorio, dsPadre, dsFlores,
                             dsMensagem, dsVelorio, dsOracao, dsOutros)
select key, demo.days_ago(500 + demo.pick(key, 26, 900)), 'Ave Maria', 'Roupa branca', 'No jazigo da família',
       'Os amigos do coral', 'O pároco do bairro', 'Lírios e rosas brancas', 'Lembrem-se de mim com alegria.',
       'Em casa, por uma noite', 'Salmo 23', 'Servir café e bolo de milho'
from generate_series(50, demo.scaled(600, 1000000), 50) key;

-- Organisation ------------------------------------------------------------------------------------

insert into tbgImagem (idImagem, Imagem, Imagem2)
select 1, png, png from decode('
    iVBORw0KGgoAAAANSUhEUgAAAPAAAAB4AgMAAACx2Je0AAAACVBMVEX////Wni4fQGgwh1UxAAABmUlEQVR42u2VQXLDIAxF0UL7LMIlegodgQW6
    ZE7ZNjYyYAOSO2nqDtrEZnhGUsT/zs2Y8Z4AWh/CCZZD9WAI3mAmK+wz2F0HRo7VwyVg2ODw2zBXbbeNWILpSrDn8tcIU5HB6+G7jNgKpwFDTaNa
    sCfFcFAxWTJpTjEsWGlXpmXRIgI1zIrZiMcwKoSQ5YAEU0ppDG97lhRQXhVpowh2KJwDWNGw1qbto4O8Dcv7I6j3L4zyDtrVjsVVMOnuYjwsRin3
    rPyiU2bIWgGWjV9DxWR0+OROzELrDWu9uX6B2eg5z52wsuuLWryfapUOXo7WSyjmBy9H343mLmE39y1ru2VkWbPZoDGH4w+yNuddsEaHhhIO50u2
    Fl2WrCqaFDCNrLnuV9axtklLbVDDoXL8nrxiDcehAIPk14K5D/Nhv7LlLhzbMPbmBaU3O/a7HOjOC8q+Q7g/bJD2wR4OCQ79u+QasB/dLz+AFS6H
    eziqvA7bsOJiQgu+nZICmxzsB8yggRO+DDzjpfHxsMaE3wTP+Hf3a8IzZvzl+AQaN3aTcBYFuAAAAABJRU5ErkJggg==', 'base64') png;

insert into tbgEmpresa (idEmpresa, nmRazaoSocial, nmFantasia, nmPlano, cdCNPJBasico, idImagemLogomarca, idLogomarca,
                        dsHost, dsPorta, dsEmailPosVenda, flCarenciaVelurna)
select key, name || ' ASSISTÊNCIA FUNERAL LTDA', name, 'PLANO ' || name, left(demo.cnpj(key), 8), 1, 1,
       'localhost', '2525', 'posvenda@example.com', key = 2
from (values (1, 'AURORA SERENA'), (2, 'BRISA DO VALE')) company (key, name);

insert into tbgRegional (idRegional, nmRegional) values (1, 'METROPOLITANA'), (2, 'INTERIOR'), (3, 'OUTROS ESTADOS');

insert into tbgCoordenador (idCoordenador, idPessoaFisica) values (1, 3), (2, 4);

insert into tbgFilialAdministrativa
    (idFilialAdministrativa, nmFilialAdministrativa, idEmpresa, idRegional, idCoordenador) values
    (1, 'ADM FORTALEZA', 1, 1, 1),
    (2, 'ADM REGIÃO METROPOLITANA', 1, 1, 1),
    (3, 'ADM INTERIOR', 1, 2, 2),
    (4, 'ADM OUTROS ESTADOS', 2, 3, 2);

-- Branches are dealt out to the first eleven cities in turn. Branch 93 collects old debts.
create function demo.city_of(branch integer) returns integer
language sql immutable
return case branch when 93 then 1 else (branch - 1) % 11 + 1 end;

insert into tbgFilial (idFilial, nmFilial, idEmpresa, idEmpresaContabil, idRegional, idFilialAdministrativa,
                       idCoordenador, idUsuarioBaixaBoleto, idLogradouro, nnEndereco, cdCNPJ, cdTelefones,
                       cdTelefonesFilialPlantao, dsEmailPosServico, idImagemLogo, vlPisoCerimonial,
                       flFilialPrestadoraServico, flLiberaPulseiraOS)
select key,
       case when key = 93 then 'CENTRAL DE COBRANÇA' else concat_ws(' ', C.nmCidade, nullif((key + 10) / 11, 1)) end,
       A.idEmpresa, A.idEmpresa, A.idRegional, A.idFilialAdministrativa, A.idCoordenador, 1,
       demo.street(C.idCidade, key), 10 * demo.pick(key, 27, 150), demo.cnpj(A.idEmpresa, key), demo.landline(-key),
       formatarCelular(demo.mobile(-key)), 'filial' || key || '@example.com', 1,
       case when key % 6 > 0 and key <> 93 then 1000 + 500 * demo.pick(key, 28, 6) end, key <> 93, key <> 93
from (select generate_series(1, demo.scaled(6, 100)) union select 93) branch (key)
join tbgCidade C on C.idCidade = demo.city_of(key)
join tbgFilialAdministrativa A on A.idFilialAdministrativa =
    case when C.idCidade = 1 then 1 when C.idCidade <= 3 then 2 when C.idEstado = 23 then 3 else 4 end
order by key;

insert into funContingencia (idFilial, qtSuportada, qtAlerta, dsEmailAlerta)
select idFilial, 40, 30, 'plantao@example.com' from tbgFilial where idFilial <= 3 order by 1;

-- Users: the password of all is "demo" ------------------------------------------------------------

insert into segUsuario (idPessoa, nmLogin, dsSenha, idFilial, dtInativo)
select idPessoa, nmLogin, md5('demo'), idFilial, case when idPessoa = 12 then demo.days_ago(20) end from demo.staff;

insert into segGrupo (idGrupo, nmGrupo) values (2, 'Atendentes'), (3, 'Gerentes');

-- Attendants enter orders, budgets and sales, and print for the family. Managers lack only the exemptions.
insert into segGrupoOperacao (idGrupo, cdOperacao)
select 2, unnest('{103110001,103110002,103110010,103110014,103110016,103110019,103130001,103130002,105290000,105300000,
                   114000060}'::integer[])
union all
select 3, cdOperacao from segOperacao where nmOperacao not like 'Dispensa:%';

insert into segUsuarioGrupo (idPessoa, idGrupo)
select 1, unnest('{1,14,139}'::integer[])
union all
select idPessoa, case idCargo when 1 then 3 else 2 end from demo.staff where idPessoa > 1;

-- The administrator sees every branch, a manager those of the regional, everybody else their own.
insert into segVisibilidadeFilial (idUsuario, idFilial)
select S.idPessoa, F.idFilial
from demo.staff S
join tbgFilial own on own.idFilial = S.idFilial
join tbgFilial F on S.idPessoa = 1 or F.idFilial = own.idFilial or S.idCargo = 1 and F.idRegional = own.idRegional;
