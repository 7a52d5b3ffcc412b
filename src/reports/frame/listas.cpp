/*
 * Builds the SQL behind the choices that report forms share, and two ready-made radio filters.
 * Nothing is queried here: a `FilterList` carries a select and an order, and the filter that
 * receives it reads the rows when it fills. Each select stops inside its where clause, hence the
 * bare `where true`, so that `only` and the cascades can append conditions that start with "and".
 */
#include "reports/frame/listas.h"

FilterList listaEmpresas()
{
    return {Sql("select idEmpresa, nmRazaoSocial from tbgEmpresa where true")};
}

FilterList listaCoordenadores()
{
    return {Sql(R"(select C.idCoordenador, P.nmPessoa
                   from tbgCoordenador C join tbgPessoa P on P.idPessoa = C.idPessoaFisica
                   where true)")};
}

FilterList listaRegionais()
{
    return {Sql("select idRegional, nmRegional from tbgRegional where true")};
}

FilterList listaFiliaisAdm()
{
    return {Sql("select idFilialAdministrativa, nmFilialAdministrativa from tbgFilialAdministrativa where true")};
}

FilterList listaFiliais()
{
    return {Sql("select idFilial, nmFilial from tbgFilial where true")};
}

FilterList listaFiliaisPrestadoras()
{
    // The select becomes "... where true and (flFilialPrestadoraServico)", still ordered by text
    // and then by key.
    return listaFiliais().only("flFilialPrestadoraServico");
}

FilterList listaRegionaisVisiveis()
{
    // Several branches can share a regional, and `distinct` leaves one row for it. The order may
    // then use only selected columns, as the default "2, 1" does.
    return {Sql(R"(select distinct R.idRegional, R.nmRegional
                   from tbgFilial F join tbgRegional R on R.idRegional = F.idRegional
                   where ?)",
                filialVisivel("F.idFilial"))};
}

FilterList listaFiliaisAdmVisiveis()
{
    return {Sql(R"(select distinct A.idFilialAdministrativa, A.nmFilialAdministrativa
                   from tbgFilial F
                   join tbgFilialAdministrativa A on A.idFilialAdministrativa = F.idFilialAdministrativa
                   where ?)",
                filialVisivel("F.idFilial"))};
}

FilterList visiveis(const char* chave, const char* nome, const char* desativada)
{
    // The column names are wrapped in `Sql` to become part of the statement; the user's id goes in
    // as a value.
    return {Sql("select distinct ?, ? from vwVisibilidadeFilialUsuario where idUsuario = ? and not ?", Sql(chave),
                Sql(nome), Geral.idUsuario, Sql(desativada))};
}

FilterList listaAtendentes()
{
    // Sorts by a column outside the select list, which would fail if a `distinct` were added.
    return {Sql("select idUsuario, Usuario from vwUsuario where dtInativo is null"), Sql("nmLogin, 1")};
}

FilterList listaTiposOS()
{
    return {Sql("select idTipoOS, nmTipoOS from funTipoOS where true")};
}

FilterList listaStatusOS()
{
    return {Sql("select idStatusOS, nmStatusOS from funStatusOS where true")};
}

FilterList listaServicosPrestados()
{
    return {Sql("select idServicoPrestado, nmServicoPrestado from funServicoPrestado where true")};
}

FilterList listaCausasMorte()
{
    return {Sql("select idCausaMorte, dsCausaMorte from funCausaMorte where true")};
}

FilterList listaReligioes()
{
    return {Sql("select idReligiao, nmReligiao from tbgReligiao where true")};
}

FilterList listaVeiculos()
{
    return {Sql(R"(select V.idVeiculo, rtrim(V.dsPlaca) || ' - ' || rtrim(MO.nmModelo)
                   from frtVeiculo V join frtModelo MO on MO.idModelo = V.idModelo
                   where true)")};
}

Sql filialVisivel(const char* column)
{
    // A bare condition with no leading "and", unlike the `where` of a filter: it fits right after
    // "where" or inside `only`.
    return Sql("? in (select idFilial from segVisibilidadeFilial where idUsuario = ?)", Sql(column), Geral.idUsuario);
}

RadioFilter* filtroTipoAtendimento()
{
    // The item with Null is the catch-all wherever it stands, here the last.
    return radioFilter("Tipo de Atendimento", {{"Presencial", false}, {"Por Telefone", true}, {"Ambos", Null}});
}

RadioFilter* filtroOSDeMembro(const QString& caption, const QString& convencional, const QString& deMembro)
{
    return radioFilter(caption, {{"Todas", Null}, {convencional, false}, {deMembro, true}});
}
