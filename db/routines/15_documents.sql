-- The claim-document viewer approves a document, or rejects it with a reason.
call plain_update('SPUfunDocumentoSinistro_status', 'funDocumentoSinistro', '{idStatusDocumentoSinistro,dsRejeicao}');
