#include "post_service/scripts/VinculosDoScript.h"

#include "post_service/scripts/ufrmMontaCheckBox.h"

VinculosDoScript::Tipo VinculosDoScript::filiais()
{
    return {.tabela = "tbgScriptFilial",
            .chave = "idScriptFilial",
            .chaveVinculada = "idFilial",
            .colunas = {{"nmFilial", "Filial", 280}, {"nmFilialAdministrativa", "Filial Administrativa", 280}},
            .vinculados = R"(
                select SF.idScriptFilial, F.nmFilial, A.nmFilialAdministrativa
                from tbgScriptFilial SF
                join tbgFilial F on F.idFilial = SF.idFilial
                join tbgFilialAdministrativa A on A.idFilialAdministrativa = F.idFilialAdministrativa
                where SF.idScript = ?
                order by F.nmFilial, F.idFilial)",
            .disponiveis = R"(
                select idFilial, nmFilial
                from tbgFilial
                where not flDesativada and idFilial not in (select idFilial from tbgScriptFilial where idScript = ?)
                order by nmFilial, idFilial)",
            .tituloDaEscolha = "SELECIONE AS FILIAIS",
            .nadaMarcado = "Marque na lista as filiais a serem removidas.",
            .direitoIncluir = 113053361,
            .direitoRemover = 113053362};
}

VinculosDoScript::Tipo VinculosDoScript::tiposDeOS()
{
    return {.tabela = "tbgScriptTipoOS",
            .chave = "idRegistro",
            .chaveVinculada = "idTipoOS",
            .colunas = {{"nmTipoOS", "Tipo OS", 400}},
            .vinculados = R"(
                select ST.idRegistro, T.nmTipoOS
                from tbgScriptTipoOS ST
                join funTipoOS T on T.idTipoOS = ST.idTipoOS
                where ST.idScript = ?
                order by T.nmTipoOS, T.idTipoOS)",
            .disponiveis = R"(
                select idTipoOS, nmTipoOS
                from funTipoOS
                where not flDesativado and idTipoOS not in (select idTipoOS from tbgScriptTipoOS where idScript = ?)
                order by nmTipoOS, idTipoOS)",
            .tituloDaEscolha = "SELECIONE OS TIPOS DE OS",
            .nadaMarcado = "Marque na lista os tipos de OS a serem removidos.",
            .direitoIncluir = 113053366,
            .direitoRemover = 113053367};
}

VinculosDoScript::Tipo VinculosDoScript::planos()
{
    return {.tabela = "tbgScriptServico",
            .chave = "idRegistro",
            .chaveVinculada = "idServico",
            .colunas = {{"dsServico", "Serviço", 400}},
            .vinculados = R"(
                select SS.idRegistro, S.dsServico
                from tbgScriptServico SS
                join cntServico S on S.idServico = SS.idServico
                where SS.idScript = ?
                order by S.dsServico, S.idServico)",
            .disponiveis = R"(
                select idServico, dsServico
                from cntServico
                where flAtivo and flUnico and flAdministrativo
                  and idServico not in (select idServico from tbgScriptServico where idScript = ?)
                order by dsServico, idServico)",
            .tituloDaEscolha = "SELECIONE OS SERVIÇOS",
            .nadaMarcado = "Marque na lista os Serviços a serem removidos.",
            .direitoIncluir = 113053368,
            .direitoRemover = 113053369};
}

VinculosDoScript::VinculosDoScript(Tipo qual, const int& idScript) : tipo(std::move(qual)), idScript(idScript)
{
    chkTodos->onClicked([this] { lista->checkAll(chkTodos->isChecked()); });
    setContents(Column{
        Row{tagged(tipo.direitoIncluir, button("Incluir", "list-add",
                                               [this] {
                                                   actAndRefreshUnlessRefused(
                                                       db, [this] { inclui(); }, [this] { refresh(); });
                                               })),
            tagged(tipo.direitoRemover, button("Remover", "list-remove",
                                               [this] {
                                                   actAndRefreshUnlessRefused(
                                                       db, [this] { remove(); }, [this] { refresh(); });
                                               }))},
        lista,
        chkTodos,
    });
}

void VinculosDoScript::refresh()
{
    lista->setRows(db.query(tipo.vinculados, idScript));
    chkTodos->setChecked(false);
}

void VinculosDoScript::inclui()
{
    TfrmMontaCheckBox escolha(tipo.tituloDaEscolha, db.query(tipo.disponiveis, idScript));
    if (!escolha.ShowModal())
        return;
    // Decided under the script's lock on the links read again: what another workstation linked since the choice was
    // offered is left out, so that nothing is linked twice.
    Transaction transaction(db);
    travaLinha(linhaGravada("tbgScript", "idScript", idScript), "for no key update");
    const QList<int> vinculados =
        db.query("select ? from ? where idScript = ?", Sql::name(tipo.chaveVinculada), Sql::name(tipo.tabela), idScript)
            .integers(tipo.chaveVinculada);
    for (const int chave : escolha.Chaves())
        if (!vinculados.contains(chave))
            db.call("SPI" + tipo.tabela, {{"@idScript", idScript}, {'@' + tipo.chaveVinculada, chave}});
    transaction.commit();
}

void VinculosDoScript::remove()
{
    const QList<int> marcados = lista->checkedKeys();
    require(!marcados.isEmpty(), tipo.nadaMarcado);
    Transaction transaction(db);
    travaLinha(linhaGravada("tbgScript", "idScript", idScript), "for no key update");
    for (const int chave : marcados)
        db.call("SPD" + tipo.tabela, {{'@' + tipo.chave, chave}});
    transaction.commit();
}
