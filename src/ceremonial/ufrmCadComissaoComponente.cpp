/*
 * Sets the amount paid for delivering a component in a given function, with one record for each
 * pair of the two. These records also decide what TfrmCadCerimonial offers: while editing, it
 * lists only components that have a commission here.
 */
#include "ceremonial/ufrmCadComissaoComponente.h"

TfrmCadComissaoComponente::TfrmCadComissaoComponente()
    : TfrmCad_SP("Comissão Componente Cerimonial", "idComissaoComponente")
{
    setTable("cerComissaoComponente");
    addSearch(contem("Tipo Função", "F.nmTipoFuncao"));
    addSearch(contem("Componente", "C.nmComponente"));
    dbg->setColumns({{"nmTipoFuncao", "Função", 200},
                     {"nmComponente", "Componente", 200},
                     {"vlComissao", "Valor", 100, Format::money}});
    setFields(Column{cbbComponente, Row{cbbTipoFuncao, edtComissao}});
}

Sql TfrmCadComissaoComponente::MontaQry(bool PreencherCampos) const
{
    const Sql select(R"(
        select CC.*, F.nmTipoFuncao, C.nmComponente
        from cerComissaoComponente CC
        join cerTipoFuncao F on F.idTipoFuncao = CC.idTipoFuncao
        join vwComponente C on C.idComponente = CC.idComponente
        where true)");
    return lista(select, PreencherCampos, "CC.idComissaoComponente", "C.nmComponente, F.nmTipoFuncao");
}

void TfrmCadComissaoComponente::RetornaDados()
{
    // Only components flagged as ceremonial are offered, whereas the list query has no such filter
    // and shows stored rows of the others too.
    cbbComponente->fill(
        db.query("select idComponente, nmComponente from vwComponente where flCerimonial order by 2, 1"),
        "-- SELECIONE UM COMPONENTE --");
    cbbTipoFuncao->fill(db.query("select idTipoFuncao, nmTipoFuncao from cerTipoFuncao order by 2, 1"),
                        "-- SELECIONE UMA FUNÇÃO --");
}

void TfrmCadComissaoComponente::ValidaCampos()
{
    require(cbbComponente->key() > 0, "Informe o Componente!", cbbComponente);
    require(cbbTipoFuncao->key() > 0, "Selecione a Função!", cbbTipoFuncao);
    // Zero passes, and such a record still makes its component count as ceremonial in
    // TfrmCadCerimonial.
    require(edtComissao->Valor() >= 0, "Informe um Valor de Comissão válido!", edtComissao);
    // The pair must be unique; ChaveID keeps the record from clashing with itself.
    require(!db.exists(R"(select from cerComissaoComponente
                          where idComponente = ? and idTipoFuncao = ? and idComissaoComponente <> ?)",
                       cbbComponente->key(), cbbTipoFuncao->key(), ChaveID),
            "Já existe uma comissão para esse Componente nessa Função!", cbbTipoFuncao);
}
