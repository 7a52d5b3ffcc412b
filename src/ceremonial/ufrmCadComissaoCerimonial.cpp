/*
 * Maintains the percentage bands behind the service staff's award. Each record ties a function and
 * a commission type to a range from prInicio to prFinal and to the percentage that the range pays.
 * RetornaDados fills the two combos, the fields bind straight to the columns, and ValidaCampos
 * checks each value by itself, without looking at other records.
 */
#include "ceremonial/ufrmCadComissaoCerimonial.h"

TfrmCadComissaoCerimonial::TfrmCadComissaoCerimonial()
    : TfrmCad_SP("Cadastro das  Ajuda de Custo e/ou Prêmio do Cerimonial", "idComissaoCerimonial")
{
    setTable("funComissaoCerimonial");
    addSearch(contem("Função", "F.nmFuncaoCerimonial"));
    addSearch(contem("Tipo de Comissão", "T.nmTipoComissao"));
    addSearch(porNumero("Porcentagem Inicial", "C.prInicio"));
    dbg->setColumns({{"nmFuncaoCerimonial", "Função", 200},
                     {"nmTipoComissao", "Tipo", 200},
                     {"prInicio", "De(%)", 50},
                     {"prFinal", "Até(%)", 50},
                     {"prComissao", "Ajuda de Custo(%)", 100, Format::money}});
    setFields(Column{Row{cbbFuncaoCerimonial, cbbTipoComissao},
                     Group{"Intervalo das Porcentagens", Row{edtDe, edtAte, edtValor}}});
}

Sql TfrmCadComissaoCerimonial::MontaQry(bool PreencherCampos) const
{
    const Sql select(R"(
        select C.*, F.nmFuncaoCerimonial, T.nmTipoComissao
        from funComissaoCerimonial C
        join funFuncaoCerimonial F on F.idFuncaoCerimonial = C.idFuncaoCerimonial
        join funTipoComissaoCerimonial T on T.idTipoComissao = C.idTipoComissao
        where true)");
    // Bands of one function and type follow each other by their start; the id settles equal
    // starts.
    return lista(select, PreencherCampos, "C.idComissaoCerimonial",
                 "F.nmFuncaoCerimonial, T.nmTipoComissao, C.prInicio, C.idComissaoCerimonial", 30);
}

void TfrmCadComissaoCerimonial::RetornaDados()
{
    // Sorted by name, with the id to settle equal names.
    cbbFuncaoCerimonial->fill(
        db.query("select idFuncaoCerimonial, nmFuncaoCerimonial from funFuncaoCerimonial order by 2, 1"),
        "-- SELECIONE A FUNÇÃO --");
    cbbTipoComissao->fill(
        db.query("select idTipoComissao, nmTipoComissao from funTipoComissaoCerimonial order by 2, 1"),
        "-- SELECIONE O TIPO DE COMISSÃO --");
}

/// Bands may overlap, and a start may lie above its end: the award report refuses a percentage that two hold.
void TfrmCadComissaoCerimonial::ValidaCampos()
{
    constexpr auto info = Refusal::information;
    require(cbbFuncaoCerimonial->key() > 0, "Escolha uma Função do Cerimonial!", cbbFuncaoCerimonial, info);
    require(cbbTipoComissao->key() > 0, "Escolha o Tipo de Comissão do Cerimonial!", cbbTipoComissao, info);
    // Zero is accepted here, so a band may pay nothing.
    require(edtValor->Valor() >= 0, "Informe a Porcentagem da Ajuda de Custo!", edtValor, info);
    // The end must be above zero while the start may be zero: 0 to 50 passes, 0 to 0 is refused.
    require(edtAte->Valor() > 0, "Informe a Porcentagem Final!", edtAte, info);
    require(edtDe->Valor() >= 0, "Informe a Porcentagem Inicial!", edtDe, info);
}
