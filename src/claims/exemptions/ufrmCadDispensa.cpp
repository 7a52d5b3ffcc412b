#include "claims/exemptions/ufrmCadDispensa.h"

TfrmCadDispensa::TfrmCadDispensa() : TfrmCad_SPMestreDetalhe("Cadastro de Dispensa", "idDispensa")
{
    setTable("audDispensa");
    addSearch(contem("Contrato", "C.cdContrato::text"));
    dbg->setColumns({{"dtDispensa", "Data", 65, Format::date}, {"cdContrato", "Contrato", 50}});
}

Sql TfrmCadDispensa::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select D.*, C.cdContrato from audDispensa D join vwContrato C using (idContrato) where true"),
                 PreencherCampos, "D.idDispensa", "D.idStatusDispensa", 30);
}
