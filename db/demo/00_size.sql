-- Tools of the demo data. They are dropped when it is loaded.
create schema demo;
select set_config('demo.size', :'size', true);

-- A quantity, by the size that was asked for.
create function demo.scaled(small integer, large integer) returns integer
language sql stable
return case current_setting('demo.size') when 'large' then large else small end;

-- A number from 1 to n that looks random but depends only on the key and the salt.
create function demo.pick(key bigint, salt integer, n integer) returns integer
language sql immutable parallel safe
return ((hashint8extended(key, salt) & 2147483647) % n + 1)::integer;
