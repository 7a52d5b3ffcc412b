/*
 * Keeps a tickable grid of instalments in step with its "tick all" box, and turns the ticked rows
 * into the input of an action. A page places the widgets with comBotoes, fills them with mostra
 * and empties them with limpa. The `para...` methods then read the ticks and check the rows before
 * they give anything back.
 */
#include "billing/instalments/ListaDeParcelas.h"

ListaDeParcelas::ListaDeParcelas(const std::vector<GridColumn>& outrasColunas)
{
    std::vector<GridColumn> colunas{{"cdReferencia", "Referência", 70},
                                    {"dtVencimento", "Vencimento", 80, Format::date},
                                    {"vlFatura", "Valor", 75, Format::money},
                                    {"nmFormaPagamento", "Forma de PGTO", 145},
                                    {"nnDocumento", "Nº Documento", 80},
                                    {"nnNossoNumero", "Nosso Número", 90},
                                    {"BancoBoleto", "Banco", 80},
                                    {"dtPago", "Pagamento", 80, Format::date},
                                    {"vlPago", "Valor Pago", 75, Format::money},
                                    {"nmLogin", "Usuário", 70},
                                    {"nmUsuario", "Nome do Usuário", 150}};
    colunas.insert(colunas.end(), outrasColunas.begin(), outrasColunas.end());
    LsvParcelas->setColumns(std::move(colunas));
    // The handler holds the two widget pointers and not `this`, so it does not depend on where the
    // ListaDeParcelas object lives.
    chbMarcarDesmarcarTodas->onClicked(
        [lista = LsvParcelas, todas = chbMarcarDesmarcarTodas] { lista->checkAll(todas->isChecked()); });
}

Item ListaDeParcelas::comBotoes(const std::vector<Item>& botoes) const
{
    std::vector<Item> linha{chbMarcarDesmarcarTodas, stretch()};
    linha.insert(linha.end(), botoes.begin(), botoes.end());
    return Column{LsvParcelas, Row(linha)};
}

void ListaDeParcelas::mostra(const Rows& parcelas) const
{
    LsvParcelas->setRows(parcelas);
    // Must follow setRows, since the ticks are set on the rows now in the grid.
    LsvParcelas->checkAll(chbMarcarDesmarcarTodas->isChecked());
}

void ListaDeParcelas::limpa() const
{
    // The box is cleared first because mostra reads it to tick the rows.
    chbMarcarDesmarcarTodas->setChecked(false);
    mostra(Rows());
}

QList<int> ListaDeParcelas::paraExcluir() const
{
    // Only an empty grid is refused here. With rows but no ticks the result is an empty list,
    // which the caller must expect.
    require(LsvParcelas->count() > 0, "Não há parcelas para excluir!", LsvParcelas, Refusal::information);
    return LsvParcelas->checkedKeys();
}

std::vector<Record> ListaDeParcelas::paraAlterar() const
{
    require(LsvParcelas->count() > 0, "Não há parcelas para Alterar!", LsvParcelas, Refusal::information);
    std::vector<Record> marcadas = LsvParcelas->checked();
    require(!marcadas.empty(), "Erro: Nenhuma parcela foi marcada para Alterar.");
    return marcadas;
}

QList<BoletoEscolhido> ListaDeParcelas::paraImprimirBoletos() const
{
    const std::vector<Record> marcadas = LsvParcelas->checked();
    require(!marcadas.empty(), "Selecione no mínimo uma parcela para poder imprimir o seu boleto!",
            Refusal::information);
    QList<BoletoEscolhido> boletos;
    for (const Record& parcela : marcadas) {
        // One paid instalment refuses the whole selection: with three ticked and the second paid,
        // no slip is given, not even for the first.
        require(parcela.isNull("dtPago"),
                "Foi selecionada alguma parcela paga, por isso não é possível imprimir um boleto para ela.",
                LsvParcelas, Refusal::information);
        boletos << BoletoEscolhido::de(parcela);
    }
    // A slip key of 0 means that the instalment has no slip. This is checked after the loop, so a
    // paid instalment anywhere in the selection is reported first.
    require(std::ranges::none_of(boletos, [](const BoletoEscolhido& boleto) { return boleto.idBoleto == 0; }),
            "Foi selecionada alguma parcela que não é de boleto bancário. Verifique a forma de pagamento.", LsvParcelas,
            Refusal::information);
    return boletos;
}

QList<int> ListaDeParcelas::paraImprimirRecibos() const
{
    const std::vector<Record> marcadas = LsvParcelas->checked();
    require(!marcadas.empty(), "Selecione no mínimo uma parcela para poder imprimir o seu recibo!",
            Refusal::information);
    // The reverse of the rule for slips: a receipt needs a payment date on every ticked row, and
    // one open instalment refuses them all.
    for (const Record& parcela : marcadas)
        require(!parcela.isNull("dtPago"),
                "Foi selecionada alguma parcela aberta, por isso não é possível imprimir um recibo para ela.",
                LsvParcelas, Refusal::information);
    return LsvParcelas->checkedKeys();
}
