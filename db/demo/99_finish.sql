drop schema demo cascade;
call advance_identities();
analyze;
