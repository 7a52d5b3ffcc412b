-- What the tables themselves stand on.

create extension if not exists pg_trgm;

-- Now: the server's local time. Unlike now(), it moves on inside a transaction.
create function getdate() returns timestamp
language sql stable parallel safe
return statement_timestamp()::timestamp(3);
