#include "catalogue/components/ufrmImportarDescontos.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/listas.h"

namespace {

Sql temDesconto()
{
    return Sql("exists (select from funDescontoComponente D where D.idComponente = C.idComponente)");
}

Rows componentesComPreco(const Sql& condicao)
{
    Rows rows(QStringList{"chave", "nome"});
    for (const Record& componente : ListasDeComponentes::ativos(condicao))
        rows.append(
            {componente["chave"], componente.text("nome") + " -  " + formatReais(componente.decimal("vlComponente"))});
    return rows;
}

} // namespace

TfrmImportarDescontos::TfrmImportarDescontos() : TfrmSimples("Importação Descontos")
{
    cbbComponente->fill(componentesComPreco(temDesconto()), "--SELECIONE UM COMPONENTE")->onChosen([this] {
        MontaLista();
    });
    setContents(Column{cbbComponente, clbComponentes, okCancel([this] { grava(); }, "Gravar")});
    preferredSize = {560, 480};
}

/// A figure in reais would be read as a percentage by a component of the other kind.
void TfrmImportarDescontos::MontaLista()
{
    clbComponentes->fill(componentesComPreco(
        Sql("not ? and C.flDescontoValor = (select flDescontoValor from funComponente where idComponente = ?)",
            temDesconto(), cbbComponente->key())));
}

void TfrmImportarDescontos::grava()
{
    require(cbbComponente->key() > 0,
            "Selecione o Componente Principal Que Irá Informar quais Descontos serão Importados!", cbbComponente,
            Refusal::information);
    const QList<int> destinos = clbComponentes->checkedKeys();
    require(!destinos.isEmpty(), "Selecione os Componentes Que Ião Receber os Descontos!", clbComponentes,
            Refusal::information);

    const auto copia = [&] {
        // Under the components' locks, as their pages add discounts.
        travaLinhas("funComponente", "idComponente", Sql("idComponente = any(?)", destinos));
        for (const int destino : destinos)
            db.call("SPIfunDescontoComponente_Importa",
                    {{"@idComponentePrimario", cbbComponente->key()}, {"@idComponenteSecundario", destino}});
    };
    comoErro([&] { gravaTudo(copia); });
    showInformation("Cadastros Finalizados com Sucesso!");
    accept();
}
