/*
 * Keeps the statuses of service orders, each a name and an active flag. The query has no filter on
 * flAtiva, so inactive statuses stay in the list and can be switched on again.
 */
#include "catalogue/small/ufrmCadStatusOS.h"

TfrmCadStatusOS::TfrmCadStatusOS() : TfrmCad_SP("Cadastro de Status da Ordem de Serviço", "idStatusOS")
{
    setTable("funStatusOS");
    setRights(102040601, 102040602, 102040605);
    addSearch(contem("Nome", "nmStatusOS"));
    dbg->setColumns({{"nmStatusOS", "Status", 350}, {"flAtiva", "Ativado", 80, Format::yesNo}});
    setFields(Row{text("Nome do Status", "nmStatusOS", 50)->shownTrimmed(), flag("Ativo", "flAtiva")});
}

Sql TfrmCadStatusOS::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select idStatusOS, nmStatusOS, flAtiva from funStatusOS where true"), PreencherCampos,
                 "idStatusOS", "nmStatusOS nulls first");
}
