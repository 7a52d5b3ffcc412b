-- Every stored check runs.
do $$
declare
    variable audVariavel;
    found_value text;
begin
    for variable in select * from audVariavel loop
        execute format('select resultado from (%s) command', regexp_replace(variable.dsComando, '(?<!:):\w+', '1', 'g'))
        into found_value;
    end loop;
end $$;

-- Only the executed exemptions have waived invoices, on a firm that has none too.
do $$
begin
    assert not exists (select from audDispensa D join audFaturaDispensa using (idDispensa) join cntFatura F using (idFatura)
                       where (F.vlPago is not distinct from 0) is distinct from (D.idStatusDispensa = 2)), 'waivers';
end $$;

-- A request and a claim are filed, and sent again only while that makes sense.
do $$
declare
    chosen integer := (select min(idOS) from funOS
                       where idOS not in (select idOS from funAnaliseOS union select idOS from funAnaliseSinistro));
    asker constant integer := (select min(idPessoa) from segUsuario);
    analyst constant integer := (select min(idPessoa) from tbgPessoa where idPessoa <> asker);
    request integer;
    answer integer;
begin
    call SPIfunAnaliseOS2("@idanalise" => request, "@idos" => chosen, "@idusuariosolicita" => asker,
                          "@dtsolicitacao" => getdate(), "@idstatus" => 1, "@flprioridade" => true,
                          "@Retorno" => answer);
    call SPUFunRetornoAnaliseOS(chosen, answer);
    assert answer = -1, 'a request that was not refused';
    call SPUFunAnaliseOS(request, 1, getdate(), true, 4, 'NÃO', 'admin', answer);
    call SPUFunRetornoAnaliseOS(chosen, answer);
    assert (select idStatus = 1 and not flRejeitada and idStatusFinanceiro = 1
            from funAnaliseOS where idAnalise = request), 'a refused request';

    call SPIfunAnaliseSinistro("@idanalisesinistro" => request, "@idos" => chosen, "@idstatus" => 1,
                               "@idusuarioatualiza" => asker, "@Retorno" => answer);
    call SPUfunAnaliseSinistro(chosen, analyst, 7, answer);
    assert (select idStatus = 7 and idUsuarioAtualiza = analyst from funAnaliseSinistro where idOS = chosen), 'a claim';
    call SPUfunAnalise_Status_descricao(request, 5, null, answer);
    call SPUfunAnaliseSinistro(chosen, analyst, 7, answer);
    assert answer = -1, 'a finished claim';
end $$;
