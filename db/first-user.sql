-- Enters a first company, regional and branch, and a user with every right, into a freshly installed database:
--
--     psql -d exequor -f db/first-user.sql -v company='Exemplo Ltda' -v regional=Capital -v branch=Matriz \
--          -v name='Maria da Silva' -v login=maria
--
-- It asks for whatever is left out, and always for the password.
\set ON_ERROR_STOP on
\set QUIET on
\encoding UTF8

\if :{?company} \else \prompt 'Company: ' company \endif
\if :{?regional} \else \prompt 'Regional: ' regional \endif
\if :{?branch} \else \prompt 'Branch: ' branch \endif
\if :{?name} \else \prompt 'Name of the user: ' name \endif
\if :{?login} \else \prompt 'Login: ' login \endif

\! stty -echo 2>/dev/null
\prompt 'Password: ' password
\! stty echo 2>/dev/null
\echo

-- The password is hashed here, so that it cannot reach the server's log.
\setenv EXEQUOR_PASSWORD :password
\set hash `printf %s "$EXEQUOR_PASSWORD" | md5sum | cut -c1-32`
\setenv EXEQUOR_PASSWORD
\unset password

begin;

create temporary table answer on commit drop as
select trim(:'company') as company, trim(:'regional') as regional, trim(:'branch') as branch,
       trim(:'name') as name, trim(:'login') as login, :'hash' as hash;

do $$
declare
    given record;
    company_key integer;
    regional_key integer;
    administrative_key integer;
    branch_key integer;
    user_key integer;
begin
    select * into given from answer;
    if exists (select from segUsuario) then
        raise 'This database has users already. Nothing was changed.';
    elsif '' in (given.company, given.regional, given.branch, given.name, given.login) or given.hash = md5('') then
        raise 'No name, login or password may be empty. Nothing was changed.';
    elsif length(given.hash) <> 32 then
        raise 'The password could not be hashed: md5sum is needed. Nothing was changed.';
    end if;

    insert into tbgEmpresa (nmRazaoSocial, nmFantasia, nmPlano) values (given.company, given.company, given.company)
    returning idEmpresa into company_key;
    insert into funTipoOSEmpresa (idTipoOS, idEmpresa) select idTipoOS, company_key from funTipoOS;

    insert into tbgRegional (nmRegional) values (given.regional) returning idRegional into regional_key;

    insert into tbgFilialAdministrativa (nmFilialAdministrativa, idEmpresa, idRegional)
    values (given.branch, company_key, regional_key)
    returning idFilialAdministrativa into administrative_key;

    insert into tbgPessoa (nmPessoa) values (given.name) returning idPessoa into user_key;
    insert into tbgPessoaFisica (idPessoa) values (user_key);

    insert into tbgFilial (nmFilial, idEmpresa, idEmpresaContabil, idRegional, idFilialAdministrativa,
                           idUsuarioBaixaBoleto, flFilialPrestadoraServico)
    values (given.branch, company_key, company_key, regional_key, administrative_key, user_key, true)
    returning idFilial into branch_key;

    insert into segUsuario (idPessoa, nmLogin, dsSenha, idFilial)
    values (user_key, given.login, given.hash, branch_key);
    insert into segVisibilidadeFilial (idUsuario, idFilial) values (user_key, branch_key);
    insert into segUsuarioGrupo (idPessoa, idGrupo) select user_key, idGrupo from segGrupo;
end $$;

commit;

\echo The user :login can now log in.
