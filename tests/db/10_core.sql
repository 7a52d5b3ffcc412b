-- Known answers of the general functions.
do $$
declare
    known record;
begin
    for known in
        select * from (values
            (NExtenso(1234.56), 'mil duzentos e trinta e quatro reais e cinquenta e seis centavos'),
            (NExtenso(0), 'zero reais'),
            (NExtenso(0.01), 'um centavo'),
            (NExtenso(0.995), 'um real'),
            (NExtenso(1), 'um real'),
            (NExtenso(100), 'cem reais'),
            (NExtenso(118.2), 'cento e dezoito reais e vinte centavos'),
            (NExtenso(1000), 'mil reais'),
            (NExtenso(1021), 'mil e vinte e um reais'),
            (NExtenso(1100), 'mil e cem reais'),
            (NExtenso(101000), 'cento e um mil reais'),
            (NExtenso(1000000), 'um milhão de reais'),
            (NExtenso(2500000), 'dois milhões e quinhentos mil reais'),
            (NExtenso(2500001), 'dois milhões quinhentos mil e um reais'),
            (Extenso(-2), 'menos dois reais'),
            (NExtenso(null), null),
            (formatarCPF('52998224725'), '529.982.247-25'),
            (formatarCPF('529.982.247-25 '), '529.982.247-25'),
            (formatarCPF('123'), '123'),
            (formatarCPF(null), null),
            (formatarCNPJ('11222333000181'), '11.222.333/0001-81'),
            (formatarCNPJ(null), null),
            (formatarCelular('85987654321'), '(85) 98765-4321'),
            (formatarCelular('8587654321'), '(85) 8765-4321'),
            (formatarCelular(null), null),
            (formatarCelular('(85) 98765-4321'), '(85) 98765-4321'),
            (formatarCelular('neta, 85 98888-1111'), 'neta, 85 98888-1111'),
            (fnRetornaDataComNomeDoMes('2024-03-05 23:00'), '5 de março de 2024'),
            (fnCalculaIdade('1960-05-10 18:00', '2024-05-09 23:59')::text, '63'),
            (fnCalculaIdade('1960-05-10 18:00', '2024-05-10 00:00')::text, '64'),
            (fnCalculaIdade('2000-02-29', '2023-02-28')::text, '22'),
            (fnCalculaDuracao('2024-03-05 10:00:59', '2024-03-06 12:05'), '26 hora(s) e 5 minuto(s)'),
            (fnCalculaDuracao('2024-03-05 10:30', '2024-03-05 10:00'), '-0 hora(s) e 30 minuto(s)'),
            (fnCalculaDuracao('2024-03-05 10:00', null), null),
            (fnServicosContrato(null), null)
        ) cases (answer, expected)
    loop
        assert known.answer is not distinct from known.expected,
            format('expected %L, got %L', known.expected, known.answer);
    end loop;
end $$;

-- Reports join these views and sum, so each must have exactly the rows of its table.
do $$
begin
    assert (select count(*) from vwPessoa) = (select count(*) from tbgPessoa);
    assert (select count(nmCidadeUF) from vwEndereco) = (select count(*) from tbgLogradouro);
    assert (select count(*) from vwUsuario) = (select count(*) from segUsuario);
    assert (select count(*) from vwVisibilidadeFilialUsuario) = (select count(*) from fidUsuarioFilial);
    assert (select count(*) from vwContrato join vwContratoNovaAdesao using (idContrato))
        = (select count(*) from cntContrato);
    assert (select count(*) from vwItemLocal) = (select count(*) from estItemLocal);
    assert (select count(*) from dbFolha.vwCarreiraFuncionarioTodos) = (select count(*) from dbFolha.folCarreira);
end $$;

-- A social name replaces the registered one; an empty one does not.
do $$
declare
    named integer;
    unnamed integer;
begin
    insert into tbgPessoa (nmPessoa, dsNomeSocial) values ('EDUARDO LIMA', 'DUDA') returning idPessoa into named;
    insert into tbgPessoa (nmPessoa, dsNomeSocial) values ('JOANA LIMA', '') returning idPessoa into unnamed;
    assert (select nmPessoa = 'DUDA' and nmPessoaOriginal = 'EDUARDO LIMA' from vwPessoa where idPessoa = named);
    assert (select nmPessoa = nmPessoaOriginal from vwPessoa where idPessoa = unnamed);
end $$;

-- A search by part of the name goes through the view to an index.
do $$
declare
    plan text;
begin
    set local enable_seqscan = off;
    set local enable_indexscan = off;
    execute 'explain (format json) select nmPessoa from vwPessoa where nmPessoa ilike ''%almeida%''' into plan;
    assert plan like '%Bitmap Index Scan%', plan;
    reset enable_seqscan;
    reset enable_indexscan;
end $$;

-- What the order editor takes for granted of the fixed rows.
do $$
begin
    assert (select idReligiao from tbgReligiao order by nmReligiao limit 1) = 1;
    assert (select idProfissao from tbgProfissao order by nmProfissao limit 1) = 1;
    assert (select idEstadoCivil from tbgEstadoCivil order by dsEstadoCivil limit 1) = 1;
    assert not exists (select from dbFolha.vwCarreiraAtiva join segUsuario on idPessoa = idUsuario
                       where dtInativo is not null);
end $$;
