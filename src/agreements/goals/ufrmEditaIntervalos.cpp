/*
 * Edits the band goals of one stored row, a regional's or a branch's as flRegional tells. The
 * constructor reads the row together with its version, and confirming hands the typed bands and
 * that version to CorrigeFaixas, which decides whether they may be stored.
 */
#include "agreements/goals/ufrmEditaIntervalos.h"

#include "core/forms/linhaMostrada.h"
#include "platform/widgets/ownWords.h"

TfrmEditaIntervalos::TfrmEditaIntervalos(bool flRegional, int idChave, const QString& titulo)
    : TfrmSimples("Editar Intervalos Manualmente"), flRegional(flRegional), idChave(idChave)
{
    const Record linha =
        flRegional ? leLinhaMostrada(versao, "funComissaoInadimplenciaRegional", "idCompetenciaRegional", idChave)
                   : leLinhaMostrada(versao, "funComissaoInadimplenciaFilial", "idCompetenciaFilial", idChave);
    // The row may have gone since the caller's list was read.
    require(bool(linha), "Esta meta não existe mais.");
    const PorFaixa valores = valoresDe(linha);
    lblNome->setText(titulo);
    std::vector<Item> faixas;
    // Shown oldest first but indexed by band, so confirming can copy edits straight into the
    // correction.
    for (int faixa = qtdFaixas - 1; faixa >= 0; --faixa) {
        edits[faixa] = money(tituloDaFaixa(faixa))->limitedAs(colunaDaFaixa(faixa));
        edits[faixa]->setValor(valores[faixa]);
        faixas.push_back(edits[faixa]);
    }
    setContents(Column{lblNome, Group{"Intervalos", Row(faixas)},
                       okCancel([this] { btnConfirmarClick(); }, "Confirmar", "Cancelar")});
}

void TfrmEditaIntervalos::btnConfirmarClick()
{
    Correcao correcao{flRegional, idChave, {}};
    for (int faixa = 0; faixa < qtdFaixas; ++faixa)
        correcao.valores[faixa] = edits[faixa]->value().decimal();
    inOwnWords<std::exception>(
        db, [&] { CorrigeFaixas(correcao, versao); }, "Erro ao Alterar os Dados");
    Geral.MSG_OK("Dados Alterados com Sucesso", false);
    // Reached after a stored correction; the callers then reread their lists.
    accept();
}
