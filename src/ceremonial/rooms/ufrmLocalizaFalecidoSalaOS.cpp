/*
 * Finds room bookings by order number, deceased or room, for a caller that needs the booking's
 * key. It keeps the inherited search but selects from funSalaOS, and adds the room criterion to
 * the base class's conditions.
 */
#include "ceremonial/rooms/ufrmLocalizaFalecidoSalaOS.h"

TfrmLocalizaFalecidoSalaOS::TfrmLocalizaFalecidoSalaOS() : TfrmLocalizaOS(SomenteOS, "Localizar Falecido")
{
    rgExequor->hide();
    Rows criterios(QStringList{"key", "text"});
    criterios.append({int(Codigo), "Nº da OS"});
    criterios.append({int(Falecido), "Nome do Falecido"});
    criterios.append({int(Sala), "Sala"});
    cmbLocalizaPor->fill(criterios)->selectKey(Codigo);
    dbg->setColumns(colunas(false));
    preferredSize = {900, 0};
}

Sql TfrmLocalizaFalecidoSalaOS::condicao(bool vendas) const
{
    // The number is cast to text because ilike works on text only. The other criteria are left to
    // the base class, so the query in Localiza must keep the aliases used there as well as S.
    if (modo() == Sala)
        return Sql("S.nnSala::text ilike ?", containing(EdtTextoLocaliza->pesquisado()));
    return TfrmLocalizaOS::condicao(vendas);
}

/// A booking of an order without a contract is found too.
Rows TfrmLocalizaFalecidoSalaOS::Localiza(bool vendas) const
{
    // One row for each booking: an order that booked two rooms is listed twice, and idSalaOS tells
    // the rows apart. The message form reads that column, though the grid does not show it.
    return db.query(R"(
        select OS.idOS, OS.cdOS, OS.dtOS, C.cdContrato, P1.nmPessoa as nmSolicitante, P2.nmPessoa as nmFalecido,
               S.nnSala, F.nmFilial, B.idSalaOS, OS.idPessoaFalecida
        from funSalaOS B
        join funSala S on S.idSala = B.idSala
        join tbgFilial F on F.idFilial = S.idFilial
        join funOS OS on OS.idOS = B.idOS
        join vwPessoa P1 on P1.idPessoa = OS.idPessoaSolicitante
        join vwPessoa P2 on P2.idPessoa = OS.idPessoaFalecida
        left join cntContrato C on C.idContrato = OS.idContrato
        where ?
        order by OS.idOS, B.idSalaOS)",
                    condicao(vendas));
}

std::vector<GridColumn> TfrmLocalizaFalecidoSalaOS::colunas(bool) const
{
    return {{"cdOS", "Nº da OS", 60},
            {"dtOS", "Data da OS", 110, Format::dateTime},
            {"cdContrato", "Contrato", 50},
            {"nmSolicitante", "Nome do Solicitante", 160},
            {"nmFalecido", "Nome do Falecido", 160},
            {"nnSala", "Sala", 40},
            {"nmFilial", "Filial", 140}};
}
