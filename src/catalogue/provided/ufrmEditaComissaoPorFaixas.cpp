/*
 * Edits one band in a dialog that leaves the writing to its caller: OK hands the fields to `grava`
 * and closes only after that returns.
 */
#include "catalogue/provided/ufrmEditaComissaoPorFaixas.h"

Item camposDePremiacao()
{
    // The column is a prefix: "vlComissao" gives vlComissaoExecutante and vlComissaoAjudante.
    const auto daEquipe = [](const QString& title, const QString& column) {
        return Group{title, Row{money("Executante", column + "Executante"), money("Ajudante", column + "Ajudante")}};
    };
    return Row{daEquipe("Premiação Normal (R$)", "vlComissao"),
               daEquipe("Premiação SobreAviso (R$)", "vlComissaoSobreAviso")};
}

TfrmEditaComissaoPorFaixas::TfrmEditaComissaoPorFaixas(const Record& faixa, std::function<void(Params)> grava)
    : TfrmSimples("Comissão por Faixas")
{
    const auto btnOKClick = [this, grava = std::move(grava)] {
        grava(parametersOf(this));
        accept();
    };
    setContents(
        Column{Row{integer("De:", "qtDe"), integer("Até:", "qtAte")}, camposDePremiacao(), okCancel(btnOKClick)});
    loadFields(this, faixa);
}
