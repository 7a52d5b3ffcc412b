-- The demo has a package whose urn was written off.
do $$
declare
    part vwfunSubComponenteOs;
begin
    -- A package is no stock item, but the write-off of its urn must keep it from being removed.
    select * into strict part from vwfunSubComponenteOs where idMovimento is not null order by 1 limit 1;
    assert exists (select from vwComponenteOS
                   where idOS = part.idOS and idComponenteOS = part.idComponenteOS and idMovimento = part.idMovimento);
end $$;
