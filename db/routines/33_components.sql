-- Components, and what hangs on them. The selling rules name the components and the group that are kept.

call plain_procedures('funComponente', keep => '{1405,1751,1756,1761,1763,1764,1767,2275}');
call plain_insert('SPIfunComponenteHistorico', 'funComponenteHistorico', '{idComponente,idUsuario,dsHistorico}');
call plain_procedures('funGrupoComponente', keep => '{1}');

call plain_insert('SPIfunSubComponente2', 'funSubComponente');
call plain_insert('SPIfunSubComponente', 'funSubComponente',
                  '{idComponente,idSubComponente,idGrupoComponente,flObrigatorio,qtSubComponente}');
call plain_delete('SPDfunSubComponente', 'funSubComponente');
call plain_insert('SPIfunImagemComponente', 'funImagemComponente');
call plain_delete('SPDfunImagemComponente', 'funImagemComponente');

-- Discounts and their limits.
call plain_insert('SPIfunDescontoComponente2', 'funDescontoComponente');
call plain_delete('SPDfunDescontoComponente', 'funDescontoComponente');
call plain_insert('SPIfunSegundoComponente2', 'funSegundoComponente');
call plain_delete('SPDfunSegundoComponente', 'funSegundoComponente');
call plain_insert('SPIfunComponenteDescontoParceiro', 'funComponenteDescontoParceiro');
call plain_delete('SPDfunComponenteDescontoParceiro', 'funComponenteDescontoParceiro');
call plain_procedures('funDescontoGrupo');
call plain_procedures('funDescontoAcordoOS');

-- Gives the secondary component every plan and room discount of the primary one. Refuses when it already has
-- one for the same plan or room.
create procedure SPIfunDescontoComponente_Importa(
    "@idComponentePrimario" integer default null, "@idComponenteSecundario" integer default null,
    inout "@Retorno" integer default null)
language plpgsql as $$
begin
    insert into funDescontoComponente (idComponente, idServico, idComponenteSala, pcrDesconto)
    select "@idComponenteSecundario", idServico, idComponenteSala, pcrDesconto
    from funDescontoComponente where idComponente = "@idComponentePrimario"
    order by idDescontoComponente;
    "@Retorno" := 1;
exception when foreign_key_violation or unique_violation then
    "@Retorno" := -1;
end $$;

-- Makes a component of another item or service with the rules of this one, its sub-components, its three kinds
-- of discount and its limits. Pictures and history stay with the source.
create procedure SPI_DuplicaComponente(
    "@idComponente" integer default null, "@idItemServico" integer default null, "@flServico" boolean default false,
    inout "@Retorno" integer default null, inout "@idNovoCampo" integer default null)
language plpgsql as $$
declare
    copia funComponente;
begin
    "@Retorno" := -1;
    select * into copia from funComponente where idComponente = "@idComponente" for share;
    if not found then
        return;
    end if;

    copia.idComponente := nextval(pg_get_serial_sequence('funComponente', 'idcomponente'));
    copia.idServico := case when "@flServico" then "@idItemServico" end;
    copia.idItem := case when not "@flServico" then "@idItemServico" end;
    copia.flItemOS := copia.flItemOS and not "@flServico";
    insert into funComponente select copia.*;

    insert into funSubComponente (idComponente, idSubComponente, idGrupoComponente, flObrigatorio, qtSubComponente,
                                  flLancamentoAutomatico, nnQtdAutomatico)
    select copia.idComponente, idSubComponente, idGrupoComponente, flObrigatorio, qtSubComponente,
           flLancamentoAutomatico, nnQtdAutomatico
    from funSubComponente where idComponente = "@idComponente"
    order by idChaveSubComponente;

    insert into funSegundoComponente (idComponente, idSegundoComponente, prDesconto)
    select copia.idComponente, idSegundoComponente, prDesconto
    from funSegundoComponente where idComponente = "@idComponente"
    order by idChaveSegundoComponente;

    insert into funComponenteDescontoParceiro (idComponente, idEmpresaParceiro, prDesconto, flValor)
    select copia.idComponente, idEmpresaParceiro, prDesconto, flValor
    from funComponenteDescontoParceiro where idComponente = "@idComponente"
    order by idDescontoParceiro;

    insert into funDescontoGrupo (idComponente, idGrupo, prDesconto)
    select copia.idComponente, idGrupo, prDesconto
    from funDescontoGrupo where idComponente = "@idComponente"
    order by idGrupoDesconto;

    call SPIfunDescontoComponente_Importa("@idComponente", copia.idComponente, "@Retorno");
    if "@Retorno" < 0 then
        raise foreign_key_violation;
    end if;
    "@idNovoCampo" := copia.idComponente;
exception when foreign_key_violation or unique_violation then
    "@Retorno" := -1;
end $$;
