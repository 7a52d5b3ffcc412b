-- What an order keeps of the family and for it: notes, ceremonies, the questionnaire, and the requester's particulars.

call plain_insert('SPIfunObservacaoOS', 'funObservacaoOS');
call plain_insert('SPIfunObsDetalhamento', 'funObsDetalhamento');
call plain_delete('SPDfunObsDetalhamento', 'funObsDetalhamento');

-- A ceremony of an order or of a sale.
call plain_insert('SPIfunCerimonial2', 'funCerimonial');
call plain_update('SPUfunCerimonial2', 'funCerimonial');
call plain_delete('SPDfunCerimonial', 'funCerimonial');

-- One run of the order's questionnaire, and its answers.
call plain_insert('SPIfunRegistroPosServico', 'funRegistroPosServico', '{idOS,idUsuario}');
call plain_insert('SPItbgRespostaScript', 'tbgRespostaScript');

-- Shows the order on the obituary, or keeps it off.
create procedure SPUfunOS_Obtuario("@idOS" integer default null, "@flNaoExibirObtuario" boolean default null,
                                   "@nmLogin" text default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funOS set flNaoExibirObtuario = coalesce("@flNaoExibirObtuario", false) where idOS = "@idOS";
    "@Retorno" := case when found then 1 else -1 end;
end $$;

-- Another requester for an order. The order takes the requester, the mother, the kinship and the address; the
-- person's registry takes the documents and the phones, which a firm keeps in its own registry.
create procedure SPUfunOS_Solicitante2(
    "@idOS" integer default null, "@idUsuario" integer default null, "@idPessoaSolicitante" integer default null,
    "@idLogradouroSolicitante" integer default null, "@nnEnderecoSolicitante" text default null,
    "@dsComplementoEndereco" text default null, "@idMaeSolicitante" integer default null,
    "@idParentescoSolicitante" integer default null, "@cdCPFSolicitante" text default null,
    "@cdRGSolicitante" text default null, "@cdTelefoneSolicitante" text default null, "@nmLogin" text default null,
    "@flPessoaFisica" boolean default null, "@dsPontoRefEndereco" text default null,
    inout "@Retorno" integer default null)
language plpgsql as $$
begin
    update funOS
    set idPessoaSolicitante = "@idPessoaSolicitante", idLogradouroSolicitante = optional_key("@idLogradouroSolicitante"),
        nnEnderecoSolicitante = left("@nnEnderecoSolicitante", 50),
        dsComplementoEndereco = left("@dsComplementoEndereco", 50),
        dsPontoRefEndereco = left("@dsPontoRefEndereco", 80), idMaeSolicitante = optional_key("@idMaeSolicitante"),
        idParentescoSolicitante = optional_key("@idParentescoSolicitante")
    where idOS = "@idOS";
    if not found then
        "@Retorno" := -1;
        return;
    end if;
    if "@flPessoaFisica" then
        update tbgPessoaFisica set cdCPF = left("@cdCPFSolicitante", 11), cdRG = left("@cdRGSolicitante", 20)
        where idPessoa = "@idPessoaSolicitante";
        update tbgPessoa set cdTelefones = left("@cdTelefoneSolicitante", 200)
        where idPessoa = "@idPessoaSolicitante" and flPessoaFisica;
    end if;
    "@Retorno" := 1;
exception when foreign_key_violation or unique_violation or not_null_violation then
    "@Retorno" := -1;
end $$;

-- How the requester of an order is reached: the phones on the person, the address on the order. Each group is
-- written only under its flag.
create procedure SPUfunOS_DadosSolicitante2(
    "@idPessoa" integer default null, "@flAlteraTelefone" boolean default null, "@cdTelefones" text default null,
    "@idOS" integer default null, "@flAlteraEndereco" boolean default null,
    "@idLogradouroSolicitante" integer default null, "@nnEnderecoSolicitante" text default null,
    "@dsComplementoEndereco" text default null, "@nmLogin" text default null,
    "@dsPontoRefEndereco" text default null, inout "@Retorno" integer default null)
language plpgsql as $$
begin
    perform from funOS where idOS = "@idOS" and idPessoaSolicitante = "@idPessoa";
    if not found or "@flAlteraEndereco" and not "@idLogradouroSolicitante" > 0 then
        "@Retorno" := -1;
        return;
    end if;
    if "@flAlteraTelefone" then
        update tbgPessoa set cdTelefones = left("@cdTelefones", 200) where idPessoa = "@idPessoa";
    end if;
    if "@flAlteraEndereco" then
        update funOS
        set idLogradouroSolicitante = "@idLogradouroSolicitante",
            nnEnderecoSolicitante = left("@nnEnderecoSolicitante", 50),
            dsComplementoEndereco = left("@dsComplementoEndereco", 50),
            dsPontoRefEndereco = left("@dsPontoRefEndereco", 80)
        where idOS = "@idOS";
    end if;
    "@Retorno" := 1;
exception when foreign_key_violation then
    "@Retorno" := -1;
end $$;
