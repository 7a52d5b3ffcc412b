-- Ceremonials delivered, those who deliver them, and the service regionals that answer for them.

call plain_insert('SPIcerCerimonial', 'cerCerimonial');
call plain_update('SPUcerCerimonial2', 'cerCerimonial',
                  '{idComponente,vlGrafica,vlRosalve,vlAdornos,vlDeslocamentoPadre,vlOutrosCustos}');
call plain_delete('SPDcerCerimonial', 'cerCerimonial');
call plain_insert('SPIcerCerimonialistaCerimonial', 'cerCerimonialistaCerimonial');
call plain_delete('SPDcerCerimonialistaCerimonial', 'cerCerimonialistaCerimonial');

call plain_procedures('cerCerimonialista');
call plain_procedures('cerComissaoComponente');

call plain_insert('SPIcerGerenteServico2', 'cerGerenteServico');
call plain_delete('SPDcerGerenteServico', 'cerGerenteServico');
call plain_insert('SPIcerGerenteServicoFilial', 'cerGerenteServicoFilial');
call plain_delete('SPDcerGerenteServicoFilial', 'cerGerenteServicoFilial', key => '{idGerenteServico,idFilial}');

-- Leaves the branches of the service regional as they are: the caller writes, in the same transaction, those that its
-- user ticked or unticked.
create procedure SPUcerGerenteServico2("@idGerenteServico" integer default null, "@idUsuario" integer default null,
                                       "@idRegional" integer default null, "@idSupervisor" integer default null,
                                       "@idCoordenador" integer default null, "@dsEmailGerente" varchar default null,
                                       "@dsEmailSupervisor" varchar default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update cerGerenteServico
    set idUsuario = "@idUsuario", idRegional = "@idRegional", idSupervisor = "@idSupervisor",
        idCoordenador = "@idCoordenador", dsEmailGerente = left("@dsEmailGerente", 150),
        dsEmailSupervisor = left("@dsEmailSupervisor", 150)
    where idGerenteServico = "@idGerenteServico";
    "@Retorno" := case when found then 1 else -1 end;
exception when foreign_key_violation or unique_violation then
    "@Retorno" := -1;
end $$;
