-- People ------------------------------------------------------------------------------------------

-- A person is deleted through tbgPessoa, which takes the other rows along.
call plain_procedures('tbgPessoa');
call plain_insert('SPItbgPessoaFisica', 'tbgPessoaFisica');
call plain_update('SPUtbgPessoaFisica', 'tbgPessoaFisica');
call plain_update('SPUtbgPessoaFisica_dtNascimento', 'tbgPessoaFisica', '{dtNascimento}');
call plain_insert('SPItbgPessoaJuridica', 'tbgPessoaJuridica');
call plain_update('SPUtbgPessoaJuridica', 'tbgPessoaJuridica');
call plain_procedures('tbgUltimoDesejo');
call plain_insert('SPIfunMedico', 'funMedico');
call plain_delete('SPDfunMedico', 'funMedico');
call plain_procedures('funEmpresaParceira');

-- Places ------------------------------------------------------------------------------------------

-- The key of the neighbourhood of that name in the city of that name. Either is included when it is new.
create or replace function neighbourhood_named(state integer, city_name text, neighbourhood_name text) returns integer
language plpgsql as $$
declare
    city integer;
begin
    insert into tbgCidade (idEstado, nmCidade)
    select state, city_name
    where not exists (select from tbgCidade where idEstado = state and same_name(nmCidade, city_name))
    on conflict do nothing;
    select min(idCidade) into city from tbgCidade where idEstado = state and same_name(nmCidade, city_name);

    insert into tbgBairro (idCidade, nmBairro)
    select city, neighbourhood_name
    where not exists (select from tbgBairro where idCidade = city and same_name(nmBairro, neighbourhood_name))
    on conflict do nothing;
    return (select min(idBairro) from tbgBairro where idCidade = city and same_name(nmBairro, neighbourhood_name));
end $$;

-- A street names its neighbourhood and city, which are stored with it when they are new.
create procedure SPItbgLogradouro(
    inout "@idLogradouro" integer default null, "@nmLogradouro" text default null, "@cdCEP" text default null,
    "@idEstado" integer default null, "@nmCidade" text default null, "@nmBairro" text default null,
    inout "@Retorno" integer default null)
language plpgsql as $$
begin
    insert into tbgLogradouro (nmLogradouro, cdCEP, idBairro)
    values ("@nmLogradouro", "@cdCEP", neighbourhood_named("@idEstado", "@nmCidade", "@nmBairro"))
    returning idLogradouro into "@idLogradouro";
    "@Retorno" := 1;
end $$;

create procedure SPUtbgLogradouro(
    "@idLogradouro" integer default null, "@nmLogradouro" text default null, "@cdCEP" text default null,
    "@idEstado" integer default null, "@nmCidade" text default null, "@nmBairro" text default null,
    inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update tbgLogradouro
    set nmLogradouro = "@nmLogradouro", cdCEP = "@cdCEP",
        idBairro = neighbourhood_named("@idEstado", "@nmCidade", "@nmBairro")
    where idLogradouro = "@idLogradouro";
    "@Retorno" := case when found then 1 else -1 end;
end $$;

call plain_update('SPUtbgLogradouro_cdCEP', 'tbgLogradouro', '{cdCEP}');
call plain_delete('SPDtbgLogradouro', 'tbgLogradouro');

-- Look-up tables. The program names the kept rows by key. -----------------------------------------

call plain_insert('SPIfunTipoOS', 'funTipoOS');
call plain_delete('SPDfunTipoOS', 'funTipoOS', keep => '{5,6,7,10,12}');

-- An order type keeps its "Associado" flag while an order has the type (-1): the flag made what those orders hold, the
-- fee credit of their lines and the limits of their slips, and says that their deceased is a member of their
-- contract. The type is locked before the orders are counted, so that one being saved under it meanwhile is counted
-- once it is committed. As a made update, it leaves alone the columns that it is not given.
create procedure SPUfunTipoOS(
    "@idTipoOS" integer default null, "@nmTipoOS" text default null, "@flAssociado" boolean default null,
    "@flDesativado" boolean default null, "@prcTaxa" numeric default null, "@qtDiasCarenciaDe" integer default null,
    "@qtDiasCarenciaAte" integer default null, "@qtDiasCarencia180De" integer default null,
    "@qtDiasCarencia180Ate" integer default null, "@informados" text[] default null,
    inout "@Retorno" integer default null)
language plpgsql as $$
declare
    stored funTipoOS;
begin
    select * into stored from funTipoOS where idTipoOS = "@idTipoOS" for update;
    if not found
       or given("@informados", '@flAssociado') and coalesce("@flAssociado", false) <> stored.flAssociado
          and exists (select from funOS where idTipoOS = "@idTipoOS") then
        "@Retorno" := -1;
        return;
    end if;
    update funTipoOS
    set nmTipoOS = case when given("@informados", '@nmTipoOS') then left("@nmTipoOS", 100) else nmTipoOS end,
        flAssociado = case when given("@informados", '@flAssociado') then coalesce("@flAssociado", false)
                           else flAssociado end,
        flDesativado = case when given("@informados", '@flDesativado') then coalesce("@flDesativado", false)
                            else flDesativado end,
        prcTaxa = case when given("@informados", '@prcTaxa') then coalesce("@prcTaxa", 0) else prcTaxa end,
        qtDiasCarenciaDe = case when given("@informados", '@qtDiasCarenciaDe') then "@qtDiasCarenciaDe"
                                else qtDiasCarenciaDe end,
        qtDiasCarenciaAte = case when given("@informados", '@qtDiasCarenciaAte') then "@qtDiasCarenciaAte"
                                 else qtDiasCarenciaAte end,
        qtDiasCarencia180De = case when given("@informados", '@qtDiasCarencia180De') then "@qtDiasCarencia180De"
                                   else qtDiasCarencia180De end,
        qtDiasCarencia180Ate = case when given("@informados", '@qtDiasCarencia180Ate') then "@qtDiasCarencia180Ate"
                                    else qtDiasCarencia180Ate end
    where idTipoOS = "@idTipoOS";
    "@Retorno" := 1;
end $$;
call plain_insert('SPIfunTipoOSEmpresa', 'funTipoOSEmpresa');
call plain_delete('SPDfunTipoOSEmpresaPorEmpresa', 'funTipoOSEmpresa', key => '{idTipoOS,idEmpresa}');
call plain_procedures('funCausaMorte', keep => '{1,10}');
call plain_procedures('tbgParentesco', keep => '{3,10020}');
call plain_procedures('tbgReligiao', keep => '{1}');
call plain_procedures('tbgProfissao', keep => '{1}');
call plain_procedures('tbgEstadoCivil', keep => '{1}');
call plain_procedures('funCemiterio');
call plain_procedures('funCustoComTerceiros');
