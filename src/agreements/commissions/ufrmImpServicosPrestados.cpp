#include "agreements/commissions/ufrmImpServicosPrestados.h"

TfrmImpServicosPrestados::TfrmImpServicosPrestados() : TfrmRelatorio("Serviços Prestados")
{
    setFilters(Row{cbbServico, stretch()});
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// A row for each quantity band of a kind, or one for a kind without bands; a band's empty value falls back to the
/// kind's, column by column. Only a flag that is off reads "NÃO".
Report TfrmImpServicosPrestados::MontaRelatorio() const
{
    const Sql query(R"(
        select P.idServicoPrestado, P.nmServicoPrestado,
               coalesce(SP.vlComissaoExecutante, P.vlComissaoExecutante) as vlComissaoExecutante,
               coalesce(SP.vlComissaoAjudante, P.vlComissaoAjudante) as vlComissaoAjudante, P.vlCusto, SP.qtDe, SP.qtAte,
               case when P.flAlteraStatusOS is false then 'NÃO' else 'SIM' end as flAlteraStatus,
               case when P.flComissaoPorFaixas is false then 'NÃO' else 'SIM' end as flComissaoPorFaixas,
               case when P.flDiaria is false then 'NÃO' else 'SIM' end as flDiaria,
               case when P.flTanato is false then 'NÃO' else 'SIM' end as flTanato,
               case when P.flTraslado is false then 'NÃO' else 'SIM' end as flTraslado
        from funServicoPrestado P
        left join funComissaoServicoPrestado SP on SP.idServicoPrestado = P.idServicoPrestado
        where true ?
        order by P.nmServicoPrestado, P.idServicoPrestado, SP.qtDe nulls first)",
                    cbbServico->where("P.idServicoPrestado"));
    return CriaRelatorio("ServicosPrestado.fr3").data("Relatorio", db.query(query));
}
