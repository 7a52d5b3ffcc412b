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

call plain_procedures('funTipoOS', keep => '{5,6,7,10,12}');
call plain_insert('SPIfunTipoOSEmpresa', 'funTipoOSEmpresa');
call plain_delete('SPDfunTipoOSEmpresa', 'funTipoOSEmpresa', key => '{idTipoOS}');
call plain_procedures('funCausaMorte', keep => '{1,10}');
call plain_procedures('tbgParentesco', keep => '{3,10020}');
call plain_procedures('tbgReligiao', keep => '{1}');
call plain_procedures('tbgProfissao', keep => '{1}');
call plain_procedures('tbgEstadoCivil', keep => '{1}');
call plain_procedures('funCemiterio');
call plain_procedures('funCustoComTerceiros');
