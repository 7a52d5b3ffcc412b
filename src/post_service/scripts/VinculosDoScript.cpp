/*
 * Keeps one kind of link between a script and other records: branches, order types or services.
 * The three factory functions describe a kind by its table, keys, queries, texts and rights, and
 * the rest of the class works from that description alone. refresh lists the links, inclui adds
 * those picked in a chooser, and remove deletes the ticked ones; both buttons reload the list
 * afterwards. The script's key is held by reference, so each action uses the record now open.
 */
#include "post_service/scripts/VinculosDoScript.h"

#include "core/forms/marcados.h"
#include "post_service/scripts/ufrmMontaCheckBox.h"

VinculosDoScript::Tipo VinculosDoScript::filiais()
{
    // Deactivated branches are kept out of the choice only; one linked earlier still shows in the
    // list and can be removed.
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
    // The link's own key has three uses: it keys the grid, is the column remove searches, and,
    // with an @ before it, names the parameter of the delete procedure. It must therefore match
    // the column in the first query.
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
    // A service is offered only when all three flags hold, while the list of links shows it
    // whatever its flags are now.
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

// The grid is built from the description before this body runs, so in the class the description
// must stay declared ahead of the grid.
VinculosDoScript::VinculosDoScript(Tipo qual, const int& idScript) : tipo(std::move(qual)), idScript(idScript)
{
    chkTodos->onClicked([this] { lista->checkAll(chkTodos->isChecked()); });
    setContents(Column{
        Row{tagged(tipo.direitoIncluir,
                   button("Incluir", "list-add",
                          [this] { actAndRefreshUnlessRefused([this] { inclui(); }, [this] { refresh(); }); })),
            tagged(tipo.direitoRemover,
                   button("Remover", "list-remove",
                          [this] { actAndRefreshUnlessRefused([this] { remove(); }, [this] { refresh(); }); }))},
        lista,
        chkTodos,
    });
}

void VinculosDoScript::refresh()
{
    lista->setRows(db.query(tipo.vinculados, idScript));
    // The box refers to the rows just replaced; left ticked, it would claim a selection nobody
    // made in the new list.
    chkTodos->setChecked(false);
}

void VinculosDoScript::inclui()
{
    TfrmMontaCheckBox escolha(tipo.tituloDaEscolha, db.query(tipo.disponiveis, idScript));
    if (!escolha.ShowModal())
        return;
    // The chooser offered none of those linked as it opened; one that another workstation linked since is left out.
    const Vinculos vinculos{.tabela = tipo.tabela,
                            .colunaDoDono = "idScript",
                            .colunaDoMembro = tipo.chaveVinculada,
                            .inclusao = "SPI" + tipo.tabela};
    // The procedure's name follows from the table, as in SPItbgScriptFilial, so a new kind of link
    // needs an insert procedure named in that way.
    gravaMarcados(vinculos.de(linhaGravada("tbgScript", "idScript", idScript), idScript), {}, escolha.Chaves());
}

void VinculosDoScript::remove()
{
    // These are keys of the links, not of the branches, types or services they point to.
    const QList<int> marcados = lista->checkedKeys();
    require(!marcados.isEmpty(), tipo.nadaMarcado);
    // Under the script's lock, on its links read again: one that another workstation removed since the list was shown
    // is gone already, and no error.
    Transaction transaction(db);
    // The lock comes before the read, so what is read below cannot be removed meanwhile by another
    // user of this same method. This mode does not block the foreign key checks of rows that refer
    // to the script.
    travaLinha(linhaGravada("tbgScript", "idScript", idScript), "for no key update");
    // Table and column names cannot be bound as values, so they go through Sql::name. With links
    // 4, 7 and 9 ticked and 7 already gone, 4 and 9 come back.
    const QList<int> guardados = db.query("select ? from ? where idScript = ? and ? = any(?)", Sql::name(tipo.chave),
                                          Sql::name(tipo.tabela), idScript, Sql::name(tipo.chave), marcados)
                                     .integers(tipo.chave);
    // For branches this calls SPDtbgScriptFilial with @idScriptFilial, once for each link.
    for (const int chave : guardados)
        db.call("SPD" + tipo.tabela, {{'@' + tipo.chave, chave}});
    // A failure on any link leaves before this point, so the removals take effect together or not
    // at all.
    transaction.commit();
}
