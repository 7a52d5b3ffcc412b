-- Every foreign key gets an index, unless one already begins with its columns.
do $$
declare
    statement text;
begin
    for statement in
        select distinct format('create index on %s (%s)', fk.conrelid::regclass,
                               (select string_agg(quote_ident(a.attname), ', ' order by array_position(fk.conkey, a.attnum))
                                from pg_attribute a
                                where a.attrelid = fk.conrelid and a.attnum = any(fk.conkey)))
        from pg_constraint fk
        where fk.contype = 'f'
          and not exists (select from pg_index i
                          where i.indrelid = fk.conrelid
                            and i.indpred is null
                            and (i.indkey::smallint[])[0:cardinality(fk.conkey) - 1] @> fk.conkey)
    loop
        execute statement;
    end loop;
end $$;
