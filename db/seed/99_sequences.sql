-- New rows get keys above the fixed ones.
call advance_identities();
