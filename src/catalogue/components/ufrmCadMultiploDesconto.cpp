/*
 * Adds the same discount limit to many pairs of user group and component. The type says which side
 * is fixed in the combo and which is ticked in the list; changing the type refills the combo, and
 * either change reloads the list. On saving, each component's limits are read again under its
 * lock, and a single conflict undoes the whole batch.
 */
#include "catalogue/components/ufrmCadMultiploDesconto.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/listas.h"
#include "core/forms/marcados.h"

using ListasDeComponentes::gruposDeUsuarios;
using ListasDeComponentes::oferecidos;

// Only negative values are refused, so 0 passes.
void exigeLimiteDeDescontoValido(TFloatEdt* edtDesconto)
{
    require(edtDesconto->Valor() >= 0, "O valor do Desconto não pode ser Negativo!", edtDesconto, Refusal::information);
}

TfrmCadMultiploDesconto::TfrmCadMultiploDesconto() : TfrmSimples("Cadastro Múltiplo de Desconto")
{
    rdgTipo->onChosen([this] { MontaCombo(); });
    cbbTipo->onChosen([this] { MontaLista(); });
    setContents(Column{rdgTipo, Row{cbbTipo, edtDesconto}, clbLista, okCancel([this] { grava(); }, "Gravar")});
    preferredSize = {560, 500};
    MontaCombo();
}

// The list is reloaded last because it depends on both the type and the key now in the combo.
void TfrmCadMultiploDesconto::MontaCombo()
{
    cbbTipo->setCaption(rdgTipo->displayText());
    cbbTipo->fill(porGrupo() ? gruposDeUsuarios() : oferecidos(), "--SELECIONE UM TIPO");
    MontaLista();
}

void TfrmCadMultiploDesconto::MontaLista()
{
    // One condition serves both directions. With group 4 chosen it compares D.idGrupo with 4 and
    // D.idComponente with C.idComponente; with component 9 chosen it compares D.idGrupo with
    // G.idGrupo and D.idComponente with 9.
    const char* semLimite = "not exists (select from funDescontoGrupo D where D.idGrupo = ? and D.idComponente = ?)";
    clbLista->fill(porGrupo() ? oferecidos(Sql(semLimite, cbbTipo->key(), Sql("C.idComponente")))
                              : gruposDeUsuarios(Sql(semLimite, Sql("G.idGrupo"), cbbTipo->key())));
}

void TfrmCadMultiploDesconto::grava()
{
    const QList<int> marcados = clbLista->checkedKeys();
    require(cbbTipo->key() > 0, "Escolha um Tipo!", cbbTipo, Refusal::information);
    exigeLimiteDeDescontoValido(edtDesconto);
    require(!marcados.isEmpty(), "Nenhum Registro foi selecionado na Lista !", clbLista, Refusal::information);
    edtDesconto->requireFits();

    // The list was read when the type was chosen: a component's limits are read again under its lock, and one that a
    // group has by then refuses them all, as a failure would.
    const QStringList nomes = clbLista->checkedTexts();
    // The owner is the component in both directions, so windows that add limits to the same
    // component wait for each other even if one works by group and the other by component.
    const auto limitesDe = [&](int idComponente) {
        return Conjunto{.dono = linhaGravada("funComponente", "idComponente", idComponente),
                        .membros = Sql("select idGrupo from funDescontoGrupo where idComponente = ?", idComponente),
                        .poe = [this, idComponente](int idGrupo) {
                            db.call("SPIfunDescontoGrupo", {{"@idGrupo", idGrupo},
                                                            {"@idComponente", idComponente},
                                                            {"@prDesconto", edtDesconto->Valor()}});
                        }};
    };
    QStringList jaTinham;
    const auto incluiTodos = [&] {
        // The list lives outside the callback, so it is emptied here to keep names from an earlier
        // run out of the message.
        jaTinham.clear();
        // A fixed component is one set that takes all the ticked groups in one call. Returned keys
        // are turned into names by position: with 4, 7 and 9 ticked and 7 returned, the name is
        // nomes[1].
        if (!porGrupo()) {
            for (const int idGrupo : gravaMarcados(limitesDe(cbbTipo->key()), {}, marcados))
                jaTinham << nomes[marcados.indexOf(idGrupo)].trimmed();
        } else {
            // A fixed group means one set per ticked component, each with its own lock and with
            // that group as the only key to add.
            for (qsizetype i = 0; i < marcados.size(); ++i)
                if (!gravaMarcados(limitesDe(marcados[i]), {}, {cbbTipo->key()}).isEmpty())
                    jaTinham << nomes[i].trimmed();
        }
        // Checked after all the sets, so the message lists every conflict; throwing here undoes
        // what was already added.
        require(jaTinham.isEmpty(), "Já têm limite de desconto para \"" + cbbTipo->currentText().trimmed() + "\":\r\r" +
                                        jaTinham.join("\r") + "\r\rNada foi gravado. Desmarque-os e grave de novo.");
    };
    gravaTudo(incluiTodos, "Tentativa de Inserir falhou!");
    showInformation("Itens Salvo com Sucesso");
    accept();
}
