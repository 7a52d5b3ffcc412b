#include "reports/financial/defaults/ufrmImpInadimplenciaOSVenda.h"

namespace {

/// An instalment of the order, or of the sale, that is overdue.
Sql vencida(const char* ligacao, const char* chave, const char* dono)
{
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
    return CmbCoordenador->where("FL.idCoordenador")
        .add(CmbEmpresa->where("FL.idEmpresa"))
        .add(CmbRegional->where("FL.idRegional"))
        .add(cbbFilialAdm->where("FL.idFilialAdministrativa"));
}

Sql TfrmImpInadimplenciaOSVenda::comAcordo(const Sql& colunas, const Sql& juncoes) const
{
    return Sql("select ? from vwOSComAcordo O join tbgFilial FL on FL.idFilial = O.idFilialDestino ? where true",
               colunas, juncoes)
        .add(filtros())
        .add(CmbFilialDestino->where("O.idFilialDestino"))
        .add(periodo->where("O.dtOS"))
        .add(vencida("funFaturaOS", "idOS", "O.idOS"));
}

Sql TfrmImpInadimplenciaOSVenda::semAcordo(const Sql& colunas, const Sql& juncoes) const
{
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
    return Sql("select ? from vwVenda V join tbgFilial FL on FL.idFilial = V.idFilialVende ? where true", colunas,
               juncoes)
        .add(filtros())
        .add(CmbFilialDestino->where("V.idFilialVende"))
        .add(periodo->where("V.dtVenda"))
        .add(vencida("funFaturaVenda", "idVenda", "V.idVenda"));
}

TfrmImpInadimplenciaAnalitico::TfrmImpInadimplenciaAnalitico()
    : TfrmImpInadimplenciaOSVenda({.titulo = "Inadimplência Analítico",
                                   .coordenadores = "TODOS OS COORDENADORES",
                                   .filiais = "-- SEM FILTRO POR FILIAL RECEBEDORA --",
                                   .dataInicialInvalida = "A data inicial da OS é inválida",
                                   .dataFinalInvalida = "A data final da OS é inválida",
                                   .datas = Preset::none})
{
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// An order is listed with its requester, deceased and contract; a sale with those of the order it was made for.
Report TfrmImpInadimplenciaAnalitico::MontaRelatorio() const
{
    const Sql daOS(R"(FL.nmFilial, O.cdOS, O.dtOS, O.vlParcelas, O.vlPagas, O.qtParcelas, O.qtPagas, 'OS' as dsTipo,
                      PF.nmPessoa, C.cdContrato, PC.nmPessoa as nmTitular)");
    const Sql pessoasDaOS(R"(
        join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante
        join tbgPessoa PF on PF.idPessoa = O.idPessoaFalecida
        left join cntContrato C on C.idContrato = O.idContrato
        left join tbgPessoa PC on PC.idPessoa = C.idPessoa)");
    const Sql daVenda(R"(FL.nmFilial, V.cdVenda, V.dtVenda, V.vlParcelas, V.vlPagas, V.qtParcelas, V.qtPagas, 'VENDA',
                         PF.nmPessoa, C.cdContrato, PC.nmPessoa)");
    const Sql pessoasDaVenda(R"(
        join tbgPessoa P on P.idPessoa = V.idUsuarioVende
        left join funOS O on O.idOS = V.idOS
        left join tbgPessoa PF on PF.idPessoa = O.idPessoaFalecida
        left join cntContrato C on C.idContrato = O.idContrato
        left join tbgPessoa PC on PC.idPessoa = C.idPessoa)");
    const Sql qry("select * from (? union all ? union all ?) X order by nmFilial, cdOS, dsTipo",
                  comAcordo(daOS, pessoasDaOS), semAcordo(daOS, pessoasDaOS), vendas(daVenda, pessoasDaVenda));
    return TfrmImpInadimplenciaOSVenda::MontaRelatorio("InadimplenciaAnalitico.fr3",
                                                       consulta(qry, "InadimplenciaAnaliticoOS.sql"));
}

TfrmImpInadimplenciaSintetico::TfrmImpInadimplenciaSintetico()
    : TfrmImpInadimplenciaOSVenda({.titulo = "Inadimplência Sintético",
                                   .coordenadores = "TODO OS COORDENADORES",
                                   .filiais = "-- SEM FILTRO POR FILIAL DE DESTINO --",
                                   .dataInicialInvalida = "A data inicial é inválida",
                                   .dataFinalInvalida = "A data final é inválida",
                                   .datas = Preset::today})
{
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorio(); });
}

/// Without the people, so an order with no deceased is counted here though the analytic list leaves it out.
Report TfrmImpInadimplenciaSintetico::MontaRelatorio() const
{
    const auto somas = [](const char* fonte, const char* tipo) {
        return Sql(R"(FL.nmFilial, sum(?.vlParcelas) as vlParcelas, sum(?.vlPagas) as vlPagas,
                      sum(?.qtParcelas) as qtParcelas, sum(?.qtPagas) as qtPagas, count(*) as qtOSVenda, ? as dsTipo)",
                   Sql(fonte), Sql(fonte), Sql(fonte), Sql(fonte), QString(tipo));
    };
    const Sql qry(R"(select * from (? group by FL.nmFilial union all ? group by FL.nmFilial
                                    union all ? group by FL.nmFilial) X
                     order by nmFilial, dsTipo)",
                  comAcordo(somas("O", "OS"), {}), semAcordo(somas("O", "OS"), {}), vendas(somas("V", "VENDA"), {}));
    return TfrmImpInadimplenciaOSVenda::MontaRelatorio("InadimplenciaSintetico.fr3", db.query(qry));
}
