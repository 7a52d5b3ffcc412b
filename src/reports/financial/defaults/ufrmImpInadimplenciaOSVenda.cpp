/*
 * Serves as the common ground for reports on overdue orders and sales: it builds the filters,
 * three selects and the report's captions. A derived form passes its columns and joins to
 * comAcordo, semAcordo and vendas, runs the resulting SQL and gives the rows to MontaRelatorio.
 * The selects share the filters on FL, so each one has to join the branch under that alias.
 */
#include "reports/financial/defaults/ufrmImpInadimplenciaOSVenda.h"

namespace {

/// An instalment of the order, or of the sale, that is overdue.
Sql vencida(const char* ligacao, const char* chave, const char* dono)
{
    // The names go in as SQL text, since tables and columns cannot be bound as values:
    // "funFaturaOS", "idOS" and "O.idOS" give "from funFaturaOS L" and "L.idOS = O.idOS". With
    // exists, an order with three overdue instalments still comes out once.
    return Sql(R"(and exists (select from ? L join cntFatura F on F.idFatura = L.idFatura
                              where L.? = ? and F.dtVencimento < getdate() and F.dtPago is null
                                and not F.flExcluida))",
               Sql(ligacao), Sql(chave), Sql(dono));
}

} // namespace

TfrmImpInadimplenciaOSVenda::TfrmImpInadimplenciaOSVenda(const Textos& textos)
    : TfrmRelatorio(textos.titulo),
      periodo(periodFilter("Do Dia", "Ao Dia", textos.datas)),
      CmbCoordenador(comboFilter("Coordenador:", textos.coordenadores, listaCoordenadores())),
      CmbFilialDestino(comboFilter("Filial Recebedora", textos.filiais, listaFiliais()))
{
    periodo->messages(textos.dataInicialInvalida, textos.dataFinalInvalida);
    // Both branch lists narrow by coordinator, company and region; the receiving branch also
    // follows the administrative one.
    for (KeyFilter* lista : std::initializer_list<KeyFilter*>{cbbFilialAdm, CmbFilialDestino}) {
        lista->follows(CmbCoordenador, "idCoordenador");
        lista->follows(CmbEmpresa, "idEmpresa");
        lista->follows(CmbRegional, "idRegional");
    }
    CmbFilialDestino->follows(cbbFilialAdm, "idFilialAdministrativa");
    setFilters(Column{Row{Group{"Data da OS:", periodo}, stretch()}, CmbCoordenador, CmbEmpresa, CmbRegional,
                      cbbFilialAdm, CmbFilialDestino, stretch()});
    preferredSize = {480, 0};
}

Report TfrmImpInadimplenciaOSVenda::MontaRelatorio(const QString& modelo, const Rows& linhas) const
{
    return CriaRelatorio(modelo)
        .data("frxDBDataset1", linhas)
        .set("Coordenador", CmbCoordenador->currentText())
        .set("Filial", CmbFilialDestino->currentText())
        .set("Empresa", CmbEmpresa->currentText())
        .set("Regional", CmbRegional->currentText());
}

/// The organisation is that of FL, the order's receiving branch or the sale's selling branch.
Sql TfrmImpInadimplenciaOSVenda::filtros() const
{
    // The result starts with "and", so it can be added only after a where that already holds a
    // condition.
    return CmbCoordenador->where("FL.idCoordenador")
        .add(CmbEmpresa->where("FL.idEmpresa"))
        .add(CmbRegional->where("FL.idRegional"))
        .add(cbbFilialAdm->where("FL.idFilialAdministrativa"));
}

Sql TfrmImpInadimplenciaOSVenda::comAcordo(const Sql& colunas, const Sql& juncoes) const
{
    // The caller's columns and joins may use O and FL. "where true" is there so that the added
    // conditions have something to follow.
    return Sql("select ? from vwOSComAcordo O join tbgFilial FL on FL.idFilial = O.idFilialDestino ? where true",
               colunas, juncoes)
        .add(filtros())
        .add(CmbFilialDestino->where("O.idFilialDestino"))
        .add(periodo->where("O.dtOS"))
        .add(vencida("funFaturaOS", "idOS", "O.idOS"));
}

Sql TfrmImpInadimplenciaOSVenda::semAcordo(const Sql& colunas, const Sql& juncoes) const
{
    // The "not exists" keeps out orders that have an agreement, and also serves as the first
    // condition for the filters to follow.
    return Sql("select ? from vwOS O join tbgFilial FL on FL.idFilial = O.idFilialDestino ? "
               "where not exists (select from funAcordoOS A where A.idOS = O.idOS)",
               colunas, juncoes)
        .add(filtros())
        .add(CmbFilialDestino->where("O.idFilialDestino"))
        .add(periodo->where("O.dtOS"))
        .add(vencida("funFaturaOS", "idOS", "O.idOS"));
}

Sql TfrmImpInadimplenciaOSVenda::vendas(const Sql& colunas, const Sql& juncoes) const
{
    // The receiving branch and the order period chosen on the form apply here to the selling
    // branch and the date of the sale.
    return Sql("select ? from vwVenda V join tbgFilial FL on FL.idFilial = V.idFilialVende ? where true", colunas,
               juncoes)
        .add(filtros())
        .add(CmbFilialDestino->where("V.idFilialVende"))
        .add(periodo->where("V.dtVenda"))
        .add(vencida("funFaturaVenda", "idVenda", "V.idVenda"));
}
