#include "catalogue/components/ufrmCadDescontoPlanoMultiplo.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/listas.h"
#include "catalogue/components/ufrmHistoricoComponente.h"

TfrmCadDescontoPlanoMultiplo::TfrmCadDescontoPlanoMultiplo() : TfrmSimples("Cadastro de Desconto Múltiplo")
{
    const Rows planos =
        db.query("select idServico, dsServico from cntServico where flAtivo and flUnico order by 2 nulls first, 1");
    cbbPlano->fill(planos, "-- ESCOLHA UM SERVIÇO")->onChosen([this] { MontaLista(); });
    setContents(Column{Row{cbbPlano, edtDesconto}, clbComponentes, okCancel([this] { grava(); }, "Gravar")});
    preferredSize = {560, 480};
}

void TfrmCadDescontoPlanoMultiplo::MontaLista()
{
    const Sql semDesconto(
        "not exists (select from funDescontoComponente D where D.idComponente = C.idComponente and D.idServico = ?)",
        cbbPlano->key());
    clbComponentes->fill(cbbPlano->key() > 0 ? ListasDeComponentes::ativos(semDesconto) : Rows());
}

void TfrmCadDescontoPlanoMultiplo::grava()
{
    const QList<int> chaves = clbComponentes->checkedKeys();
    const QStringList nomes = clbComponentes->checkedTexts();
    require(cbbPlano->key() > 0, "Escolha um Serviço", cbbPlano);
    require(!chaves.isEmpty(), "Escolha O(s) Componentes(s)", clbComponentes);
    require(edtDesconto->Valor() > 0, "Informe o Desconto", edtDesconto);
    edtDesconto->requireFits();

    gravaTudo([&] {
        // Under the components' locks, as their pages add discounts, so that their windows take the new rows for
        // this workstation's; a plan that another workstation gave one of them meanwhile is refused by its key.
        travaLinhas("funComponente", "idComponente", Sql("idComponente = any(?)", chaves));
        for (qsizetype i = 0; i < chaves.size(); ++i)
            InsereDesconto(chaves[i], nomes[i]);
    });
    showInformation("Desconto Incluido nos Componentes Selecionados");
    accept();
}

void TfrmCadDescontoPlanoMultiplo::InsereDesconto(int idComponente, const QString& nmComponente) const
{
    try {
        db.call(
            "SPIfunDescontoComponente2",
            {{"@idComponente", idComponente}, {"@idServico", cbbPlano->key()}, {"@pcrDesconto", edtDesconto->Valor()}});
        GravaHistoricoComponente(idComponente, "INCLUSÃO DESCONTO: " + cbbPlano->currentText() + " | Associado | " +
                                                   edtDesconto->text());
    } catch (const DatabaseError&) {
        throw Refusal("Ocorreu um erro ao Incluir o Desconto pro Componente: " + nmComponente);
    }
}
