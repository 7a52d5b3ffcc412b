/*
 * Shows the services provided of one order or one sale with a tick box each, for the caller to
 * read through marcados(). MontaServicos has to run before the dialog is shown, for nothing else
 * here fills the grid.
 */
#include "service_orders/provided/ufrmEscolherServicoDiaria.h"

TfrmEscolherServicoDiaria::TfrmEscolherServicoDiaria() : TfrmSimples("Substituição de Serviço")
{
    lsvServicosPrestado->setColumns({{"nmServicoPrestado", "Serviço Prestado", 450}});
    setContents(Column{heading("Serviço Prestados"), lsvServicosPrestado, okCancel([this] { btnOKClick(); }, "Ok")});
}

void TfrmEscolherServicoDiaria::MontaServicos(int idOS, int idVenda)
{
    // Both queries name the key idRegistro, which the grid is keyed by, so marcados() serves
    // orders and sales alike. With idOS above 0, idVenda is ignored.
    const Sql query = idOS > 0 ? Sql(R"(
        select SPO.idServicoPrestadoOS as idRegistro, btrim(SP.nmServicoPrestado) as nmServicoPrestado,
               SPO.idCarreiraExecutante
        from funServicoPrestadoOS SPO
        join funServicoPrestado SP on SP.idServicoPrestado = SPO.idServicoPrestado
        where SPO.idOS = ?
        order by SP.nmServicoPrestado, SPO.idServicoPrestadoOS)",
                                     idOS)
                               : Sql(R"(
        select SPV.idServicoPrestadoVenda as idRegistro, btrim(SP.nmServicoPrestado) as nmServicoPrestado,
               SPV.idCarreiraExecutante
        from funServicoPrestadoVenda SPV
        join funServicoPrestado SP on SP.idServicoPrestado = SPV.idServicoPrestado
        where SPV.idVenda = ?
        order by SP.nmServicoPrestado, SPV.idServicoPrestadoVenda)",
                                     idVenda);
    lsvServicosPrestado->setRows(db.query(query));
}

void TfrmEscolherServicoDiaria::btnOKClick()
{
    // Ok needs at least one tick; to replace nothing the user cancels.
    require(!marcados().empty(), "Erro: Nenhum serviço foi marcado para substituição.", lsvServicosPrestado);
    accept();
}
