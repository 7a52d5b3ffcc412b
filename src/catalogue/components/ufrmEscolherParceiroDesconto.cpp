/*
 * Lets the user tick partner firms without a discount for the component and enter one figure for
 * them. It writes nothing: the caller reads escolhidos and edtDesconto once the window is
 * accepted.
 */
#include "catalogue/components/ufrmEscolherParceiroDesconto.h"

TfrmEscolherParceiroDesconto::TfrmEscolherParceiroDesconto(int idComponente) : TfrmSimples("Escolher Parceiros")
{
    // The first placeholder receives an SQL expression, not a value, and that expression needs the
    // alias EP.
    parceiros = db.query(R"(select EP.idParceira, ? as nmParceira
                            from funEmpresaParceira EP
                            where not exists (select from funComponenteDescontoParceiro D
                                              where D.idComponente = ? and D.idEmpresaParceiro = EP.idParceira)
                            order by EP.nmEmpresaParceira, EP.idParceira)",
                         nomeDoParceiro(), idComponente);
    setContents(Column{clbParceiros->fill(parceiros), edtDesconto, okCancel([this] { grava(); }, "Gravar")});
    preferredSize = {520, 420};
}

Sql TfrmEscolherParceiroDesconto::nomeDoParceiro()
{
    // concat_ws skips nulls, so turning an empty CNPJ into null leaves the name alone, without a
    // trailing " | ".
    return Sql("concat_ws(' | ', trim(EP.nmEmpresaParceira), nullif(formatarCNPJ(EP.cdCNPJ), ''))");
}

// Walks the loaded rows instead of the ticked keys, so the result keeps the query's order by name.
std::vector<Record> TfrmEscolherParceiroDesconto::escolhidos() const
{
    const QList<int> marcados = clbParceiros->checkedKeys();
    std::vector<Record> rows;
    for (const Record& parceiro : parceiros)
        if (marcados.contains(parceiro.integer("idParceira")))
            rows.push_back(parceiro);
    return rows;
}

void TfrmEscolherParceiroDesconto::grava()
{
    require(!escolhidos().empty(), "Selecione um dos parceiros antes de Salvar.", clbParceiros);
    require(edtDesconto->Valor() > 0, "Informe o Campo do Desconto.", edtDesconto);
    edtDesconto->requireFits();
    accept();
}
