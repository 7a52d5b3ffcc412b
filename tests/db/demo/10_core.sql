-- What the order editor takes for granted of the demo firm.
do $$
begin
    assert exists (select from dbFolha.vwCarreiraAtivaGerente where idUnidadeFilial = 1);
    assert not exists (
        select from (select idContrato, idPessoa from cntContrato
                     union all
                     select idContrato, idPessoa from cntDependente) member
        where (select count(A.idCarencia)
               from cntAdesoesServicoCliente A
               where A.idContrato = member.idContrato and A.idPessoa = member.idPessoa and not A.flExcluido) <> 1),
        'every member has one plan, in a waiting-period class';
    assert (select fnidServicosContrato(4) ~ '^\d+(,\d+)+$' and fnServicosContrato(4) like 'Plano %, Seguro%');
end $$;
