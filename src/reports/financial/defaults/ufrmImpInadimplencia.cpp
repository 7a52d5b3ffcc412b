/*
 * Turns the choices on the form into one Inadimplencia and runs the query that the chosen output
 * needs. The preview goes through MontaRelatorio to modeloComDados, which picks query and model by
 * the radio button; the Excel export goes through MontaPlanilha. Both call selecao, which reads
 * the filters afresh, so the result reflects the form at that moment. The city governs the lists
 * of neighbourhoods and districts, which mudouCidade refills.
 */
#include "reports/financial/defaults/ufrmImpInadimplencia.h"

namespace {

constexpr int direitoCincoAnos = 113052085;

/// The collection service reads the column titles from this row, and the instalments from the next.
constexpr int linhaDosTitulos = 12;

FilterList cidades()
{
    // The state is part of the text because cities in different states can share a name. Equal
    // names are then sorted by key.
    return {Sql(R"(select C.idCidade, C.nmCidade || ' - ' || E.sgEstado
                   from tbgCidade C join tbgEstado E on E.idEstado = C.idEstado
                   where true)"),
            Sql("C.nmCidade, 1")};
}

// Without a city there is nothing to list, and nothing to ask the server.
FilterList bairrosDe(int idCidade)
{
    return idCidade > 0 ? FilterList{Sql("select idBairro, nmBairro from tbgBairro where idCidade = ?", idCidade)}
                        : FilterList{};
}

FilterList distritosDe(int idCidade)
{
    return idCidade > 0 ? FilterList{Sql("select idDistrito, nmDistrito from tbgDistrito where idCidade = ?", idCidade)}
                        : FilterList{};
}

FilterList atendentes()
{
    // Inactive users are not offered, so the orders they registered can be listed only with no
    // attendant chosen.
    return {Sql("select idPessoa, Usuario from vwUsuario where dtInativo is null"), Sql("nmLogin")};
}

QString listaDeChaves(const QList<int>& chaves)
{
    // The keys 3, 7 and 12 give "3, 7, 12"; no keys give an empty text.
    QStringList textos;
    for (const int chave : chaves)
        textos << QString::number(chave);
    return textos.join(", ");
}

} // namespace

TfrmImpInadimplencia::TfrmImpInadimplencia()
    : TfrmRelatorio("Relatório de Inadimplência"),
      CmbCidades(comboFilter("Cidade", "-- TODAS AS CIDADES", cidades())),
      CmbBairros(comboFilter("Bairro", "-- TODOS OS BAIRROS", bairrosDe(0))),
      cmbDistrito(comboFilter("Distrito", "-- TODOS OS DISTRITOS", distritosDe(0))),
      cbbUsuario(comboFilter("Atendente", "-- TODOS OS ATENDENTES", atendentes()))
{
    vencimentos->messages("A data inicial digitada é inválida!", "A data final digitada é inválida!");
    rg1->setIndex(int(Modelo::analitico));
    // The form starts out restricted to requesters with an 11-character SMS phone; clearing the
    // box lifts that.
    chkComFoneSMS->setChecked(true);
    ligaFiltros();
    setFilters(Column{
        Row{CmbEmpresas, CmbCoordenadores},
        share(1, Row{clbRegional, clbFilialAdm, clbFilial}),
        Row{CmbCidades, CmbBairros, cmbDistrito, cbbUsuario},
        Row{Group{"Filtrar Vencimentos", vencimentos, tagged(direitoCincoAnos, chbInadimplencia5anos)},
            share(1, Group{"Solicitante", chkComFoneSMS, chkSemFoneSMS, chkComTelefone}), share(1, rg1),
            share(1, Group{"Ranking", chbRankingAlfabetico})},
    });
    preferredSize = {1000, 520};
    addExcel(
        "Excel Monest", [this] { return MontaPlanilha(); }, "Gerando Relatorio e Excel\rAguarde...");
    addPreview({Export::pdf, Export::rtf, Export::jpeg}, [this] { return MontaRelatorio(); });
}

void TfrmImpInadimplencia::ligaFiltros()
{
    // Coordinator and company narrow both lists; the region and the administrative branch narrow
    // just the branches.
    for (CheckFilter* lista : {clbFilialAdm, clbFilial}) {
        lista->follows(CmbCoordenadores, "idCoordenador");
        lista->follows(CmbEmpresas, "idEmpresa");
    }
    clbFilial->follows(clbRegional, "idRegional");
    clbFilial->follows(clbFilialAdm, "idFilialAdministrativa");
    CmbCidades->changed.listen([this] { mudouCidade(); });
    // A phone cannot be both null and 11 characters long, so the two boxes together would find
    // nobody; a click on one clears the other. Both may be clear, and then the SMS phone is not
    // tested.
    chkComFoneSMS->onClicked([this] { chkSemFoneSMS->setChecked(false); });
    chkSemFoneSMS->onClicked([this] { chkComFoneSMS->setChecked(false); });
}

void TfrmImpInadimplencia::FormShow()
{
    TfrmRelatorio::FormShow();
    vencimentos->start->setDate(Geral.dtServidor().date());
    // The listener runs on a change of city, so the first state of the two dependent lists has to
    // be set here.
    mudouCidade();
    CmbCoordenadores->setFocus();
}

void TfrmImpInadimplencia::mudouCidade()
{
    const int idCidade = CmbCidades->key();
    // The sources must be replaced before refill, or the combos would load the former city's
    // entries. With no city the sources are empty and the combos are disabled.
    CmbBairros->source = bairrosDe(idCidade);
    cmbDistrito->source = distritosDe(idCidade);
    for (ComboFilter* combo : {CmbBairros, cmbDistrito}) {
        combo->refill();
        combo->setEnabled(idCidade > 0);
    }
}

Report TfrmImpInadimplencia::MontaRelatorio() const
{
    return modeloComDados()
        .set("Coordenador", CmbCoordenadores->currentText())
        .set("Empresa", CmbEmpresas->currentText())
        .set("Filial", listaDeChaves(clbFilialAdm->keys()))
        .set("Cidade", CmbCidades->currentText())
        .set("Bairro", CmbBairros->currentText())
        .set("Distrito", cmbDistrito->currentText())
        .set("Periodo", vencimentos->caption("De %1 até %2"))
        .set("Exibe5Anos", chbInadimplencia5anos->isChecked() ? "SIM" : "NÃO");
}

Report TfrmImpInadimplencia::modeloComDados() const
{
    // The cast relies on Modelo listing its values in the order of the radio buttons.
    const auto modelo = Modelo(rg1->index());
    // The ranking returns first because it has its own grouped query and does not need the
    // instalments.
    if (modelo == Modelo::ranking)
        return CriaRelatorio("InadimplenciaOS_Ranking.fr3")
            .data("frxDBDataset1_Maior90", db.query(selecao().ranking(chbRankingAlfabetico->isChecked())));

    const Rows parcelas = db.query(selecao().relatorio());
    if (modelo == Modelo::sintetico)
        return CriaRelatorio("InadimplenciaOS_Sintetico.fr3").data("frxDBDataset1_Maior90", parcelas);
    // The analytic model takes a second set of rows, the notes of the orders found by the first
    // query, so the instalments must be read before it.
    return CriaRelatorio("InadimplenciaOS_Analitico.fr3")
        .data("frxDBDataset1_Maior90", parcelas)
        .data("frxDBDataset1_HistoricoCobranca",
              db.query(Inadimplencia::historicoDeCobranca(parcelas.integers("cdOS"))));
}

Workbook TfrmImpInadimplencia::MontaPlanilha() const
{
    const Rows parcelas = db.query(selecao().planilhaDeCobranca());
    // Stops before any workbook is made, so an empty selection gives a message and no sheet.
    require(!parcelas.isEmpty(), "Nenhum Registro localizado!", Refusal::information);

    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "Importador Monest");
    // The first name in each pair is an alias from planilhaDeCobranca and must change along with
    // it. The service reads the titles, so their wording is part of the format it expects.
    AddTabelaExcel(planilha, linhaDosTitulos, parcelas,
                   {{"nmPessoa", "Nome Completo"},
                    {"cdCPF_CNPJ", "Documento: CPF ou CNPJ"},
                    {"vlFatura", "Valor original parcela", SheetFormat::money},
                    {"dtVencimento", "Vencimento", SheetFormat::date},
                    {"cdReferencia", "Descrição da parcela", SheetFormat::text},
                    {"cdIdentificado", "Identificado da parcela"},
                    {"TelefoneUm", "Telefone 1"},
                    {"TelefoneDois", "Telefone 2"},
                    {"dsEmail", "E-mail 1"},
                    {"dsEmailDois", "E-mail 2"},
                    {"cdCEP", "CEP"},
                    {"nmLogradouro", "Endereço"},
                    {"nnEndereco", "Número"},
                    {"dsComplemento", "Complemento"},
                    {"nmBairro", "Bairro"},
                    {"nmCidade", "Cidade"},
                    {"sgEstado", "UF"}});
    planilha.fitColumns();
    return pasta;
}

/// With no branch ticked, those that the user may see, the deactivated ones too.
Inadimplencia TfrmImpInadimplencia::selecao() const
{
    // The query begins with the current user's branches, and the ticks can only narrow them. A
    // user with none yields an empty list, which matches no order.
    const Rows filiais = db.query("select idFilial from fidUsuarioFilial where idUsuario = ? ?", Geral.idUsuario,
                                  clbFilial->where("idFilial"));
    // The conditions use the aliases FL, O and P of the query in emAberto, and land after a
    // complete condition there, so they may be empty but must otherwise start with "and". An SMS
    // phone of 10 characters meets neither of the two SMS conditions.
    return {
        .de = vencimentos->first(),
        .ate = vencimentos->last(),
        .filiais = filiais.integers("idFilial"),
        .condicoes = CmbEmpresas->where("FL.idEmpresa")
                         .add(CmbCoordenadores->where("FL.idCoordenador"))
                         .add(clbRegional->where("FL.idRegional"))
                         .add(clbFilialAdm->where("FL.idFilialAdministrativa"))
                         .add(condicaoDeEndereco())
                         .add(cbbUsuario->where("O.idUsuarioCadastro"))
                         .addIf(chkComFoneSMS->isChecked(), "and length(rtrim(P.cdFoneSMS)) = 11")
                         .addIf(chkSemFoneSMS->isChecked(), "and P.cdFoneSMS is null")
                         .addIf(chkComTelefone->isChecked(), "and P.cdTelefones is not null"),
        .incluiCincoAnos = chbInadimplencia5anos->isChecked(),
    };
}

/// A neighbourhood or a district can be chosen only within a city.
Sql TfrmImpInadimplencia::condicaoDeEndereco() const
{
    // With no city the whole condition is left out. Otherwise the neighbourhood and district
    // conditions go inside the subquery, where their columns belong to vwEndereco.
    return Sql().addIf(CmbCidades->key() > 0,
                       "and O.idLogradouroSolicitante in (select idLogradouro from vwEndereco where idCidade = ? ? ?)",
                       CmbCidades->key(), CmbBairros->where("idBairro"), cmbDistrito->where("idDistrito"));
}
