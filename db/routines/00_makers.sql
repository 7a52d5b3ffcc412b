-- Makers of plain procedures: the inserts, updates and deletes that hold no rule of their own.
--
-- A made procedure has one parameter per column, named "@column", and answers 1 in "@Retorno", or -1
-- when it refuses: a duplicate, a row in use, a row that is gone. It cuts text to the column's width
-- and stores an optional key below 1 as null.

-- A procedure whose parameters have changed would stay beside its new self, so all are made anew.
do $$
declare
    old regprocedure;
begin
    for old in select oid from pg_proc where prokind = 'p' and pronamespace = 'public'::regnamespace loop
        execute format('drop procedure %s', old);
    end loop;
end $$;

-- An optional key as it is stored: the forms say 0 or -1 for "none".
create or replace function optional_key(key integer) returns integer
language sql immutable parallel safe
return case when key > 0 then key end;

-- Whether the caller passed a parameter. The program fills "@informados" with the names of those it
-- passes, so that an update can leave the other columns alone. Null stands for all of them.
create or replace function given(informados text[], parameter text) returns boolean
language sql immutable parallel safe
return informados is null or lower(parameter) = any(informados);

-- The columns of a table (all, or the wanted ones), each with its parameter and the value to store.
create or replace function plain_columns(tbl regclass, wanted text[] default null)
returns table (name text, parameter text, declaration text, stored text, generated boolean)
language plpgsql stable as $$
declare
    unknown text;
begin
    select w into unknown from unnest(wanted) w
    where not exists (select from pg_attribute a where a.attrelid = tbl and a.attname = lower(w));
    if found then
        raise exception 'table % has no column %', tbl, unknown;
    end if;

    return query
    select quote_ident(a.attname), p.parameter,
           format('%s %s default %s', p.parameter, format_type(a.atttypid, null), coalesce(p.fallback, 'null')),
           case when a.attnotnull and p.fallback is not null then format('coalesce(%s, %s)', v.value, p.fallback)
                else v.value end,
           g.generated
    from pg_attribute a
    left join pg_attrdef d on d.adrelid = a.attrelid and d.adnum = a.attnum
    -- The database makes an identity, and a key that several tables draw from one sequence.
    cross join lateral (
        select a.attidentity <> ''
               or d.adbin is not null and plain_key(tbl) is not distinct from array[a.attname::text]) g(generated)
    cross join lateral (
        select quote_ident('@' || a.attname), case when not g.generated then pg_get_expr(d.adbin, d.adrelid) end
    ) p(parameter, fallback)
    cross join lateral (
        select case when a.atttypid = 'varchar'::regtype and a.atttypmod > 0
                    then format('left(%s, %s)', p.parameter, a.atttypmod - 4)
                    when a.atttypid = 'integer'::regtype and a.attname like 'id%' and not a.attnotnull
                    then format('optional_key(%s)', p.parameter)
                    else p.parameter end) v(value)
    where a.attrelid = tbl and a.attnum > 0 and not a.attisdropped and a.attgenerated = ''
      and (wanted is null or a.attname in (select lower(w) from unnest(wanted) w))
    order by a.attnum;
end $$;

-- The names of a table's primary key.
create or replace function plain_key(tbl regclass) returns text[]
language sql stable as $$
    select array_agg(a.attname::text order by a.attnum)
    from pg_constraint c
    join pg_attribute a on a.attrelid = c.conrelid and a.attnum = any(c.conkey)
    where c.conrelid = tbl and c.contype = 'p'
$$;

create procedure plain_procedure(name text, parameters text, body text)
language plpgsql as $$
begin
    execute format($text$
        create procedure %s(%s, inout "@Retorno" integer default null)
        language plpgsql as $body$
        begin
            "@Retorno" := 1;
            %s
        exception when foreign_key_violation or unique_violation then
            "@Retorno" := -1;
        end $body$ $text$, name, parameters, body);
end $$;

-- Inserts a row and hands its new key back. A column that is not passed takes its default.
create procedure plain_insert(name text, tbl regclass, columns text[] default null)
language plpgsql as $$
declare
    key record;
    list record;
begin
    select * into key from plain_columns(tbl) where generated;
    select string_agg(declaration, ', ') declarations, string_agg(c.name, ', ') names, string_agg(stored, ', ') stored
    into list
    from plain_columns(tbl, columns) c
    where not generated;

    call plain_procedure(name,
        concat_ws(', ', 'inout ' || key.declaration, list.declarations),
        format('insert into %s (%s) values (%s)%s;', tbl, list.names, list.stored,
               ' returning ' || key.name || ' into ' || key.parameter));
end $$;

-- Updates the passed columns of the row with the key (the primary key, unless another is named).
create procedure plain_update(name text, tbl regclass, columns text[] default null, key text[] default null)
language plpgsql as $$
declare
    keys record;
    list record;
begin
    key := coalesce(key, plain_key(tbl));
    select string_agg(declaration, ', ') declarations, array_agg(c.name) names,
           string_agg(c.name || ' = ' || parameter, ' and ') condition
    into keys
    from plain_columns(tbl, key) c;
    select string_agg(declaration, ', ') declarations,
           string_agg(format('%1$s = case when given("@informados", %2$L) then %3$s else %1$s end',
                             c.name, btrim(parameter, '"'), stored), ', ') assignments
    into list
    from plain_columns(tbl, columns) c
    where not generated and c.name <> all(keys.names);

    call plain_procedure(name,
        concat_ws(', ', keys.declarations, list.declarations, '"@informados" text[] default null'),
        format('update %s set %s where %s; if not found then "@Retorno" := -1; end if;',
               tbl, list.assignments, keys.condition));
end $$;

-- Many rows in one statement, each written as the made procedure would write it. `rows` is an array of
-- objects keyed by the parameters' names ("@column", in small letters), each value the text that the
-- server reads; a value stands where a procedure's parameter stood. Both give what the procedure would
-- answer in "@Retorno", or raise.

-- The value to store of a column, read from the row R.j.
create or replace function plain_row_value(tbl regclass, name text, parameter text, stored text) returns text
language sql stable as $$
    select replace(stored, parameter, format('(R.j->>%L)::%s', btrim(parameter, '"'), format_type(a.atttypid, null)))
    from pg_attribute a
    where a.attrelid = tbl and quote_ident(a.attname) = name
$$;

-- The statement that inserts rows of these columns, or updates rows of any of them, taking the rows as
-- $1. It is made once a session: the catalogue is read only for the first.
create or replace function plain_rows_statement(kind text, tbl regclass, columns text[] default null) returns text
language plpgsql as $$
declare
    setting constant text := 'plain_rows.s' || md5(concat_ws(' ', kind, tbl::oid, columns::text));
    statement text := nullif(current_setting(setting, true), '');
    keys text[];
    list record;
begin
    if statement is not null then
        return statement;
    end if;
    if kind = 'insert' then
        select string_agg(c.name, ', ') names,
               string_agg(plain_row_value(tbl, c.name, c.parameter, c.stored), ', ') stored
        into list
        from plain_columns(tbl, columns) c
        where not c.generated;
        statement := format($sql$
            with added as (
                insert into %s as T (%s)
                select %s from jsonb_array_elements($1) with ordinality R(j, n) order by n
                returning %s as key, to_jsonb(T) as written)
            select written from added order by key $sql$,
            tbl, list.names, list.stored,
            coalesce((select name from plain_columns(tbl) where generated), 'null::integer'));
    else
        keys := plain_key(tbl);
        select string_agg(format('T.%s = %s', c.name, plain_row_value(tbl, c.name, c.parameter, c.stored)), ' and ')
        into list
        from plain_columns(tbl, keys) c;
        statement := format('update %s T set %s from jsonb_array_elements($1) R(j) where %s', tbl,
            (select string_agg(format('%1$s = case when R.j ? %2$L then %3$s else T.%1$s end', c.name,
                                      btrim(c.parameter, '"'), plain_row_value(tbl, c.name, c.parameter, c.stored)),
                               ', ')
             from plain_columns(tbl) c
             where not generated and c.name <> all(keys)),
            list.string_agg);
    end if;
    perform set_config(setting, statement, false);
    return statement;
end $$;

-- Inserts the rows with the columns that the first one names, and gives the rows written, whole, in the
-- order of `rows`: the key is drawn from a sequence as each row goes in.
create or replace function plain_insert_rows(tbl regclass, rows jsonb) returns setof jsonb
language plpgsql as $$
begin
    -- A column that one row leaves out would be null there in place of its default, and one that only a later row
    -- names would be dropped.
    if exists (select from jsonb_array_elements(rows) R(j)
               where array(select jsonb_object_keys(R.j) order by 1)
                     is distinct from array(select jsonb_object_keys(rows->0) order by 1)) then
        raise exception 'the rows of % do not all name the same columns', tbl;
    end if;
    return query execute plain_rows_statement(
        'insert', tbl, (select array_agg(substr(k, 2)) from jsonb_object_keys(rows->0) k))
    using rows;
end $$;

-- Updates the columns that each row names, by the primary key, and gives how many rows it found.
create or replace function plain_update_rows(tbl regclass, rows jsonb) returns integer
language plpgsql as $$
declare
    updated integer;
begin
    -- As a procedure refuses a parameter that it does not have, a name that is no column is refused, not dropped.
    perform from plain_columns(tbl, array(select distinct substr(k, 2) from jsonb_array_elements(rows) R(j),
                                                                             jsonb_object_keys(R.j) k));
    execute plain_rows_statement('update', tbl) using rows;
    get diagnostics updated = row_count;
    return updated;
end $$;

-- Deletes the row with the primary key, or all rows with the named key, of which there may be none.
-- Rows of the `children` tables with the same key go first. The keys in `keep`, which the program
-- names, are refused.
create procedure plain_delete(name text, tbl regclass, key text[] default null, keep integer[] default null,
                              children regclass[] default null)
language plpgsql as $$
declare
    keys record;
    body text;
begin
    select string_agg(declaration, ', ') declarations, min(parameter) parameter,
           string_agg(c.name || ' = ' || parameter, ' and ') condition
    into keys
    from plain_columns(tbl, coalesce(key, plain_key(tbl))) c;

    body := concat_ws(' ',
        case when keep is not null then
            format('if %s = any(%L::integer[]) then "@Retorno" := -1; return; end if;', keys.parameter, keep) end,
        (select string_agg(format('delete from %s where %s;', child, keys.condition), ' ') from unnest(children) child),
        format('delete from %s where %s;', tbl, keys.condition),
        case when key is null then 'if not found then "@Retorno" := -1; end if;' end);
    call plain_procedure(name, keys.declarations, body);
end $$;

-- SPI, SPU and SPD of a table. The suffix goes on the names of the first two.
create procedure plain_procedures(tbl regclass, suffix text default '', keep integer[] default null,
                                  children regclass[] default null)
language plpgsql as $$
begin
    call plain_insert('SPI' || tbl || suffix, tbl);
    call plain_update('SPU' || tbl || suffix, tbl);
    call plain_delete('SPD' || tbl, tbl, keep => keep, children => children);
end $$;
