-- Services and plans, and what hangs on them.

call plain_procedures('cntServico');
call plain_procedures('cntGrupoServico');
call plain_procedures('finContaContabil');
call plain_update('SPUcntServico_idGrupoServico', 'cntServico', '{idGrupoServico}');

call plain_insert('SPIcntServicoEmpresa', 'cntServicoEmpresa');
call plain_delete('SPDcntServicoEmpresa', 'cntServicoEmpresa');
call plain_insert('SPIcntServicoTaxaDoExequor', 'cntServicoTaxaDoExequor');
call plain_delete('SPDcntServicoTaxaDoExequor', 'cntServicoTaxaDoExequor');
call plain_insert('SPIcntServicoReferenciaPlano', 'cntServicoReferenciaPlano');
call plain_delete('SPDcntServicoReferenciaPlanoPorPlano', 'cntServicoReferenciaPlano',
                  key => '{idReferenciaPlano,idServicoPlano}');
call plain_insert('SPIcntServicoMigracao', 'cntServicoMigracao');
call plain_delete('SPDcntServicoMigracao', 'cntServicoMigracao');
call plain_insert('SPIcntServicoCobertura', 'cntServicoCobertura');
call plain_delete('SPDcntServicoCobertura', 'cntServicoCobertura');
call plain_insert('SPIcntServicoDocumento', 'cntServicoDocumento');
call plain_delete('SPDcntServicoDocumento', 'cntServicoDocumento');
call plain_insert('SPIcntServicoFilial', 'cntServicoFilial');
call plain_delete('SPDcntServicoFilial', 'cntServicoFilial', key => '{idServico,idFilial}');
call plain_insert('SPIcntServicoTermoCancelamento', 'cntServicoTermoCancelamento');
call plain_delete('SPDcntServicoTermoCancelamento', 'cntServicoTermoCancelamento');
call plain_insert('SPIfisSVAServico', 'fisSVAServico');
call plain_delete('SPDfisSVAServico', 'fisSVAServico');

-- Credits by order type.
call plain_procedures('funServicoTipoOS', '2');

-- Coverages of the plans.
call plain_procedures('funCoberturaPlano');
call plain_insert('SPIfunServicoCobertura', 'funServicoCobertura');
call plain_delete('SPDfunServicoCobertura', 'funServicoCobertura');

-- Services provided and their bonuses. The order and sale forms name 25, the one done by an outsider.
call plain_procedures('funServicoPrestado', '2', keep => '{25}');
call plain_procedures('funComissaoServicoPrestado', '2');
call plain_procedures('funServicoPrestadoComissaoPorHora', '2');
