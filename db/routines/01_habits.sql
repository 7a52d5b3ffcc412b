-- The habits that the business rules take for granted, where PostgreSQL's own differ.

-- Names are equal whatever their letter case and trailing blanks.
create or replace function same_name(a text, b text) returns boolean
language sql immutable parallel safe
return lower(rtrim(a)) = lower(rtrim(b));

-- A difference counts the boundaries crossed: from 23:59 to 00:01 is one day.
create or replace function days_between(since timestamp, until timestamp) returns integer
language sql immutable parallel safe
return until::date - since::date;

create or replace function minutes_between(since timestamp, until timestamp) returns integer
language sql immutable parallel safe
return (extract(epoch from date_trunc('minute', until) - date_trunc('minute', since)) / 60)::integer;

create or replace function months_between(since timestamp, until timestamp) returns integer
language sql immutable parallel safe
return ((extract(year from until) - extract(year from since)) * 12
        + extract(month from until) - extract(month from since))::integer;

-- Weekdays run from 1, Sunday, to 7.
create or replace function weekday(day timestamp) returns integer
language sql immutable parallel safe
return extract(dow from day)::integer + 1;

-- 1234.5 as "1.234,50", whatever the server's locale.
create or replace function money_text(amount numeric) returns text
language sql stable parallel safe
return translate(to_char(amount, 'FM999,999,999,990.00'), ',.', '.,');

-- Moves every identity past the keys that were inserted by hand, and to `lowest` at least.
create procedure advance_identities(lowest bigint default 1)
language plpgsql as $$
declare
    statement text;
begin
    for statement in
        select format('select setval(%1$L, greatest((select max(%2$I) + 1 from %3$s), nextval(%1$L), %4$s), false)',
                      pg_get_serial_sequence(attrelid::regclass::text, attname), attname, attrelid::regclass, lowest)
        from pg_attribute
        where attidentity <> ''
    loop
        execute statement;
    end loop;
end $$;
