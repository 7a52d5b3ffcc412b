/*
 * Keeps the forms of payment, with the number of instalments each allows and flags for where and
 * how it is used. A new record starts with one instalment, the least that ValidaCampos accepts.
 */
#include "catalogue/small/ufrmCadFormaPagamento.h"

TfrmCadFormaPagamento::TfrmCadFormaPagamento() : TfrmCad_SP("Cadastro de Formas de Pagamento", "idFormaPagamento")
{
    setTable("tbgFormaPagamento", "2");
    setRights(102041101, 102041102, 102041105);
    addSearch(contem("Forma de Pagamento", "nmFormaPagamento"));
    dbg->setColumns({{"nmFormaPagamento", "Forma de Pagamento", 300},
                     {"flDesativado", "Desativado", 80, Format::yesNo},
                     {"flGeraNumeroDocumento", "Gera Nº Doc.", 80, Format::yesNo},
                     {"flExigeCPF", "Exige CPF", 80, Format::yesNo},
                     {"flAvista", "À Vista", 80, Format::yesNo}});
    // Besides the two members, the fields are tied to the record only by column name, so a flag
    // added here needs its column in tbgFormaPagamento.
    setFields(Column{
        Row{edtFormaPagto, edtQtMaximaDeParcelas, flag("Desativado", "flDesativado")},
        text("Descrição", "dsFormaPagamento", 50)->shownTrimmed(),
        Table(3, {flag("Gera Número do Documento", "flGeraNumeroDocumento"), flag("Exige CPF do cliente", "flExigeCPF"),
                  flag("À Vista", "flAvista"), flag("Rosalve", "flRosalve"), flag("Convalescente", "flConvalescente"),
                  flag("Exequor", "flExequor"), flag("Cemitério", "flCemiterio"),
                  flag("Acordo Cemitério", "flAcordoCemiterio"), flag("Pré-Contrato", "flPreContrato"),
                  flag("Acordo de OS", "flAcordoOS")}),
    });
}

Sql TfrmCadFormaPagamento::MontaQry(bool PreencherCampos) const
{
    // Every column is selected, as the form edits many more of them than the grid shows.
    return lista(Sql("select * from tbgFormaPagamento where true"), PreencherCampos, "idFormaPagamento",
                 "nmFormaPagamento nulls first");
}

void TfrmCadFormaPagamento::Limpa()
{
    TfrmCad_SP::Limpa();
    // Set after the inherited clearing, which would otherwise clear the 1 again.
    edtQtMaximaDeParcelas->setValor(1);
}

void TfrmCadFormaPagamento::ValidaCampos()
{
    require(!edtFormaPagto->isBlank(), "Informe o Nome da Forma de Pagamento.", edtFormaPagto);
    // One instalment means payment in a single sum; 0 and negative numbers are refused.
    require(edtQtMaximaDeParcelas->Valor() >= 1, "A quantidade máxima de parcelas não pode ser menor que 1.",
            edtQtMaximaDeParcelas);
}
