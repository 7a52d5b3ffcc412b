-- The papers of an order: its claim documents, what partners supplied out of the firm's area, the checklist of an air
-- transfer, and the block that a pending bracelet puts on its printouts.

-- A new claim document is "Anexado" until the claim's analyst approves or rejects it.
call plain_insert('SPIfunDocumentoSinistro2', 'funDocumentoSinistro',
                  '{idOS,idServicoDocumento,nmArquivo,dsTamanho,idUsuarioRegistro}');
call plain_delete('SPDfunDocumentoSinistro', 'funDocumentoSinistro');

call plain_insert('SPIfunComponenteOSForaAtuacao', 'funComponenteOSForaAtuacao');
call plain_delete('SPDfunComponenteOSForaAtuacao', 'funComponenteOSForaAtuacao');

call plain_insert('SPIfunDocumentoTrasladoAereoOS', 'funDocumentoTrasladoAereoOS');
call plain_delete('SPDfunDocumentoTrasladoAereoOS', 'funDocumentoTrasladoAereoOS');

-- Sets or clears the block. The login names who printed the bracelet; the order's history already says so.
create procedure SPUfunOs_flBloqueiaImpressao("@idOs" integer default null, "@flBloqueiaImpressao" boolean default null,
                                              "@nmLogin" text default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funOS set flBloqueiaImpressao = coalesce("@flBloqueiaImpressao", false) where idOS = "@idOs";
    "@Retorno" := case when found then 1 else -1 end;
end $$;
