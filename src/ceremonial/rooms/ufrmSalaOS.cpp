/*
 * Books a wake room for an order by days: the list query joins each booking to its room, its order
 * and the deceased. The clerk picks the room from a combo filled by RetornaDados and the order
 * through escolheOS, which opens the order form and keeps the chosen key with a readable text.
 * ValidaCampos demands room, order and wake date.
 */
#include "ceremonial/rooms/ufrmSalaOS.h"

#include "service_orders/ufrmCadOS.h"

namespace {

/// "1234 - MARIA DA SILVA"
Sql descricaoDaOS(const char* os, const char* falecido)
{
    // The aliases go in as Sql fragments, not as bound values, so this one expression serves both
    // the list and escolheOS and the two texts cannot drift apart.
    return Sql("?.cdOS || ' - ' || rtrim(?.nmPessoa)", Sql(os), Sql(falecido));
}

} // namespace

TfrmSalaOS::TfrmSalaOS() : TfrmCad_SP("Sala / OS", "idSalaOS")
{
    setTable("funSalaOS");
    addSearch(contem("Sala", "S.nnSala::text"));
    addSearch(contem("OS", "O.cdOS::text"));
    addSearch(porDia("Data do Velório", "B.dtVelorio"));
    dbg->setColumns({{"nnSala", "Nº Sala", 50},
                     {"cdOS", "OS", 60},
                     {"dtVelorio", "Dt. Velório", 90, Format::date},
                     {"dtDesocupada", "Dt. Desocupação", 110, Format::date}});
    setFields(Column{cbbSala, Row{sized(40, edtOS), medtData, edtDtDesocupada}});
}

Sql TfrmSalaOS::MontaQry(bool PreencherCampos) const
{
    const Sql select(R"(
        select B.idSalaOS, B.idSala, B.idOS, B.dtVelorio, B.dtDesocupada, S.nnSala, O.cdOS, ? as dsOS
        from funSalaOS B
        join funSala S on S.idSala = B.idSala
        join funOS O on O.idOS = B.idOS
        join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        where true)",
                     descricaoDaOS("O", "P"));
    // The id settles the order of bookings with the same wake date.
    return lista(select, PreencherCampos, "B.idSalaOS", "B.dtVelorio desc, B.idSalaOS desc");
}

void TfrmSalaOS::RetornaDados()
{
    cbbSala->fill(db.query(R"(
        select S.idSala, F.nmFilial || ' - ' || S.nnSala || ' - ' || coalesce(rtrim(S.dsSala), '')
        from funSala S
        join tbgFilial F on F.idFilial = S.idFilial
        order by F.nmFilial, S.nnSala, S.idSala)"),
                  "-- SELECIONE UMA SALA --");
}

void TfrmSalaOS::escolheOS()
{
    TfrmCadOS ordens;
    // Leaving without a choice keeps the order that the field already had.
    if (!ordens.Escolhe())
        return;
    const Record os = db.first(R"(
        select ? as dsOS
        from funOS O join tbgPessoa P on P.idPessoa = O.idPessoaFalecida
        where O.idOS = ?)",
                               descricaoDaOS("O", "P"), ordens.ChaveID);
    edtOS->set(ordens.ChaveID, os.text("dsOS"));
    focusOn(edtOS);
}

/// Neither the days of one booking nor those of different bookings of a room are compared.
void TfrmSalaOS::ValidaCampos()
{
    constexpr auto info = Refusal::information;
    require(cbbSala->key() > 0, "Informe a sala!", cbbSala, info);
    require(edtOS->key() > 0, "Informe a OS!", edtOS, info);
    require(medtData->date().isValid(), "Informe a data!", medtData, info);
    // The vacating date may stay blank; only something typed that is not a date is refused.
    require(edtDtDesocupada->isBlank() || edtDtDesocupada->date().isValid(),
            "A data de desocupação digitada é inválida!", edtDtDesocupada, info);
}
