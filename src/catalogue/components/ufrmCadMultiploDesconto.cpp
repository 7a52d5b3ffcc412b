#include "catalogue/components/ufrmCadMultiploDesconto.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/listas.h"

using ListasDeComponentes::gruposDeUsuarios;
using ListasDeComponentes::oferecidos;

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

void TfrmCadMultiploDesconto::MontaCombo()
{
    cbbTipo->setCaption(rdgTipo->displayText());
    cbbTipo->fill(porGrupo() ? gruposDeUsuarios() : oferecidos(), "--SELECIONE UM TIPO");
    MontaLista();
}

void TfrmCadMultiploDesconto::MontaLista()
{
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

    const auto incluiTodos = [&] {
        for (const int marcado : marcados)
            db.call("SPIfunDescontoGrupo", {{"@idGrupo", porGrupo() ? cbbTipo->key() : marcado},
                                            {"@idComponente", porGrupo() ? marcado : cbbTipo->key()},
                                            {"@prDesconto", edtDesconto->Valor()}});
    };
    gravaTudo(incluiTodos, "Tentativa de Inserir falhou!");
    showInformation("Itens Salvo com Sucesso");
    accept();
}
