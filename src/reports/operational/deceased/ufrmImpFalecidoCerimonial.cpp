/*
 * Asks for a period and four check lists, then previews one line for each order that matches them.
 * MontaQry is called when the preview is built, so it reads the filters as they stand then.
 */
#include "reports/operational/deceased/ufrmImpFalecidoCerimonial.h"

TfrmImpFalecidoCerimonial::TfrmImpFalecidoCerimonial() : TfrmRelatorio("Lista Falecido")
{
    periodo->messages("A Data inicial é inválida!", "A Data Final é inválida!");
    clbFilial->follows(clbRegional, "idRegional");
    setFilters(Column{periodo, share(1, Row{clbTipo, clbReligiao, clbRegional, clbFilial})});
    preferredSize = {940, 420};
    addPreview({Export::pdf, Export::rtf, Export::xls},
               [this] { return CriaRelatorio("FalecidosCerimonial.fr3").data("Listagem", db.query(MontaQry())); });
}

/// Conventional orders only, not those that bury a body part.
Sql TfrmImpFalecidoCerimonial::MontaQry() const
{
    // A deceased without a religion is kept by the left join, with an empty nmReligiao, until the
    // religion filter asks for a value. The period tests the date of death, not that of the order.
    return Sql(R"(
        select P.nmPessoa, PF.dtFalecimento, F.nmFilial, R.nmReligiao, O.cdOS
        from funOS O
        join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
        left join tbgReligiao R on R.idReligiao = PF.idReligiao
        join tbgFilial F on F.idFilial = O.idFilialDestino
        where not O.flOSDeMembro)")
        .add(periodo->where("PF.dtFalecimento"))
        .add(clbTipo->where("O.idTipoOS"))
        .add(clbReligiao->where("PF.idReligiao"))
        .add(clbRegional->where("F.idRegional"))
        .add(clbFilial->where("F.idFilial"))
        .add("order by PF.dtFalecimento, O.cdOS");
}
