-- Invoices. "@nmLoginConectado" names the user in the audit copy.
call plain_insert('SPIcntFatura', 'cntFatura',
                  '{idContrato,cdReferencia,dtVencimento,dtPago,vlFatura,vlDesconto,vlPago,flPlano,idAcordo,
                    idPessoaBaixa,idFilialBaixa,idTipoFatura,nmLoginConectado}');
call plain_update('SPUcntFatura', 'cntFatura',
                  '{idContrato,cdReferencia,dtVencimento,dtPago,vlFatura,vlDesconto,vlPago,flExporta,flPlano,idAcordo,
                    idPessoaBaixa,idFilialBaixa,dsArqRemessa,idTipoFatura,nmLoginConectado}');

-- A deleted invoice is only marked, so that the cancellation of its slip can still go to the bank.
create procedure SPDcntFatura("@idFatura" integer default null, "@nmLoginConectado" varchar default null,
                              inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update cntFatura set flExcluida = true, nmLoginConectado = left("@nmLoginConectado", 50)
    where idFatura = "@idFatura" and not flExcluida;
    "@Retorno" := case when found then 1 else -1 end;
end $$;

call plain_procedures('cntServicoFatura');

-- What ties an instalment to its order or sale.
call plain_insert('SPIfunFaturaOS', 'funFaturaOS');
call plain_update('SPUfunFaturaOSFormaPagamento', 'funFaturaOS', '{idFormaPagamento}');
call plain_insert('SPIfunFaturaVenda', 'funFaturaVenda');
call plain_update('SPUfunFaturaVendaFormaPagamento', 'funFaturaVenda', '{idFormaPagamento}');
call plain_delete('SPDfunFaturaVendaPorFatura', 'funFaturaVenda', key => '{idFatura}');
call plain_update('SPUtbgBoleto', 'tbgBoleto');

-- A payment, its documents and the invoices that it pays.
call plain_insert('SPITbgPagamento', 'tbgPagamento');
call plain_insert('SPItbgPagamentoDoc3', 'tbgPagamentoDoc');
call plain_insert('SPITbgFaturaPagamento', 'tbgFaturaPagamento');

call plain_insert('SPIfunHistoricoCobrancaOS', 'funHistoricoCobrancaOS');
