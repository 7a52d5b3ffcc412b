/*
 * Maintains the funSala records through the inherited registration form, adding the list query,
 * the branch choices and the checks on the fields. A room needs a positive number and a branch.
 */
#include "ceremonial/rooms/ufrmCadSala.h"

TfrmCadSala::TfrmCadSala() : TfrmCad_SP("Cadastro de Salas", "idSala")
{
    setTable("funSala");
    addSearch(porNumero("Número da Sala", "S.nnSala"));
    addSearch(contem("Descrição", "S.dsSala"));
    dbg->setColumns({{"nnSala", "Nº Sala", 50}, {"nmFilial", "Filial", 200}, {"dsSala", "Descrição", 300}});
    setFields(Column{Row{edtNnSala, share(1, cbbFilial)}, edtDescricao});
}

Sql TfrmCadSala::MontaQry(bool PreencherCampos) const
{
    const Sql select(R"(
        select S.idSala, S.nnSala, S.dsSala, S.idFilial, F.nmFilial
        from funSala S
        join tbgFilial F on F.idFilial = S.idFilial
        where true)");
    // Since room numbers may repeat within a branch, idSala comes last in the sort to keep the
    // order of equal rows fixed.
    return lista(select, PreencherCampos, "S.idSala", "F.nmFilial, S.nnSala, S.idSala");
}

void TfrmCadSala::RetornaDados()
{
    cbbFilial->fill(db.query("select idFilial, nmFilial from tbgFilial order by 2, 1"), "--ESCOLHA UMA FILIAL");
}

void TfrmCadSala::ValidaCampos()
{
    require(edtNnSala->Valor() > 0, "O número da sala deve ser maior que zero!", edtNnSala, Refusal::information);
    require(cbbFilial->key() > 0, "Informe a filial da sala!", cbbFilial, Refusal::information);
}
