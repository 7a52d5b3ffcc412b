-- Internal request tickets. The department works them with its own tools; the program files them, attaches their
-- files and writes the requester's answer to a conclusion or a rejection.

-- The number is the database's: a ticket is filed with none.
call plain_insert('SPIproProtocolo2', 'proProtocolo');
call plain_insert('SPIproArquivoProtocolo', 'proArquivoProtocolo', '{idProtocolo,nmArquivo,dsTamanho}');
call plain_delete('SPDproArquivoProtocolo', 'proArquivoProtocolo');
call plain_insert('SPIproHistorico2', 'proHistorico', '{dtHistorico,dsHistorico,idUsuario,idProtocolo,idEquipamento}');
call plain_update('SPUproProtocolo_AlteraStatus', 'proProtocolo', '{idStatusSolicitacao,idStatusProducao}');
call plain_update('SPUproProtocolo_RejeicaoLida', 'proProtocolo', '{flRejeicaoLida}');
