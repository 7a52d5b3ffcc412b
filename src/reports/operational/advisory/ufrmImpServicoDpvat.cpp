/*
 * Lists the orders whose cause of death is flagged flDPVAT, as a printed report or as an Excel
 * sheet. Both outputs start from MontaRelatorio, which reads the filters at the moment of the call
 * and runs the query, so a preview and a sheet made one after the other each go to the database.
 * The report takes the contacts as the query joined them, whereas the sheet formats the two phone
 * fields itself. The captions of the chosen filters come from the same controls in both.
 */
#include "reports/operational/advisory/ufrmImpServicoDpvat.h"

#include "reports/operational/advisory/telefones.h"

namespace {

/// The order types that the firm names by key.
namespace TipoOS {
// These values are compared with funOS.idTipoOS, so they must match the keys of funTipoOS in the
// database.
enum : int { Particular = 5, Doacao = 7 };
}

} // namespace

TfrmImpServicoDpvat::TfrmImpServicoDpvat() : TfrmRelatorio("Serviço DPVAT")
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    rgDescricao->setIndex(0);
    rgTipoOS->setIndex(0);
    setFilters(Column{periodo, cbbFilial, cbbCausaMorte, Row{rgDescricao, rgTipoOS, stretch()}, chkFiltroTelefone});
    preferredSize = {460, 330};
    addPreview({Export::pdf, Export::rtf, Export::xls}, [this] { return MontaRelatorioPreview(); });
    addExcel(
        "Excel", [this] { return MontaExcel(); }, "Gerando Relatório e Excel...");
}

/// One row per order. An order without component lines has no value, rather than 0.
Rows TfrmImpServicoDpvat::MontaRelatorio() const
{
    // Both are positions in the option lists declared in the header, and 0 adds no condition.
    // Reordering the options there means changing the tests below.
    const int descricao = rgDescricao->index(), tipoOS = rgTipoOS->index();
    // The inner join to funCausaMorte leaves out an order without a cause of death. Contatos
    // serves the printed report, and the two raw phone columns at the end of the select serve the
    // sheet. The filter on notes tests for null alone, so a note holding an empty text counts as
    // COM. In the sort, dtOS is the output text: 01/02/2024 comes before 15/01/2024.
    const Sql query = Sql(R"(
        select F.nmFilial, O.cdOS, to_char(O.dtOS, 'DD/MM/YYYY') as dtOS,
               case when T.flAssociado then 'ASSOCIADO' else upper(T.nmTipoOS) end as nmTipo,
               coalesce(C.cdContrato::text, '') as cdContrato, PF.nmPessoa, PS.nmPessoa as Solicitante,
               coalesce(PS.cdTelefones, '') || ' | ' || coalesce(PS.cdFoneSMS, '') as Contatos, CM.dsCausaMorte,
               O.dsObsDPVAT, V.vlOS, PS.cdTelefones as cdTelefonesSolicitante, PS.cdFoneSMS as cdFoneSMSSolicitante
        from funOS O
        left join cntContrato C on C.idContrato = O.idContrato
        join tbgPessoa PF on PF.idPessoa = O.idPessoaFalecida
        join tbgPessoa PS on PS.idPessoa = O.idPessoaSolicitante
        join tbgFilial F on F.idFilial = O.idFilialDestino
        join funCausaMorte CM on CM.idCausaMorte = O.idCausaMorte and CM.flDPVAT
        join funTipoOS T on T.idTipoOS = O.idTipoOS
        cross join lateral (select sum(CO.vlComponente * CO.qtComponente - CO.vlDesconto) as vlOS
                            from funComponenteOs CO where CO.idOS = O.idOS) V
        where true)")
                          .add(periodo->where("O.dtOS"))
                          .add(comTelefone(chkFiltroTelefone->isChecked(), "PS.cdTelefones", "PS.cdFoneSMS"))
                          .add(cbbFilial->where("F.idFilial"))
                          .add(cbbCausaMorte->where("O.idCausaMorte"))
                          .addIf(descricao == 1, "and O.dsObsDPVAT is not null")
                          .addIf(descricao == 2, "and O.dsObsDPVAT is null")
                          .addIf(tipoOS == 1, "and T.flAssociado")
                          .addIf(tipoOS == 2, "and O.idTipoOS = ?", TipoOS::Particular)
                          .addIf(tipoOS == 3, "and O.idTipoOS = ?", TipoOS::Doacao)
                          // The date is the dd/mm/yyyy text, as the firm has always had it.
                          .add("order by nmFilial, dtOS, O.cdOS");
    return consulta(query, "DPVAT_ServicoDPVAT.sql");
}

Report TfrmImpServicoDpvat::MontaRelatorioPreview() const
{
    return CriaRelatorio("ServicoDPVAT.fr3")
        .data("Relatorio", MontaRelatorio())
        .set("Filial", "Filial: " + cbbFilial->currentText())
        .set("CausaMorte", "Causa Morte: " + cbbCausaMorte->currentText())
        .set("Tipo", tipo())
        .set("Periodo", periodo->caption());
}

/// The totals are live formulas: a count of the order numbers and a sum of the values.
Workbook TfrmImpServicoDpvat::MontaExcel() const
{
    const Rows rows = MontaRelatorio();
    // The phones as the lists lay them out, joined as the report joins them.
    const auto contatos = [](const Record& os) {
        return Value(formatPhone(os.text("cdTelefonesSolicitante")) + " | " +
                     formatPhone(os.text("cdFoneSMSSolicitante")));
    };
    Workbook pasta;
    Sheet& planilha = CriaPlanilha(pasta, "Dpvat", "Serviços DPVAT");
    AddLegendaExcel(planilha, 2, 1, "Filial: " + cbbFilial->currentText());
    AddLegendaExcel(planilha, 3, 1, "Causa Morte: " + cbbCausaMorte->currentText());
    AddLegendaExcel(planilha, 4, 1, tipo());
    AddLegendaExcel(planilha, 5, 1, periodo->caption());
    // The table starts at row 7 and column 2, so cdOS falls in column 3, the phones in 9 and vlOS
    // in 10. The footer below relies on these numbers: adding or moving a column here means
    // changing them too.
    const int ultima = AddTabelaExcel(planilha, 7, rows,
                                      {{"nmFilial", "Filial"},
                                       {"cdOS", "Cód. OS"},
                                       {"dtOS", "dt. OS"},
                                       {"nmTipo", "Tipo OS"},
                                       {"cdContrato", "Cód. Contrato"},
                                       {"nmPessoa", "Falecido"},
                                       {"Solicitante", "Solicitante"},
                                       {"Contatos", "Telefones", {}, contatos},
                                       {"vlOS", "Valor OS", SheetFormat::money},
                                       {"dsCausaMorte", "Causa Morte"},
                                       {"dsObsDPVAT", "Observação"}},
                                      2);
    const int totais = ultima + 1;
    AddRodapeExcel(planilha, totais, 2, "TOTAIS GERAIS");
    // Blanks go into the remaining footer cells, so that with the label in 2, the count in 9 and
    // the sum in 10 the row runs unbroken from column 2 to 12.
    for (const int coluna : {3, 4, 5, 6, 7, 8, 11, 12})
        AddRodapeExcel(planilha, totais, coluna, " ");
    // The count stands under the phones but is taken over column 3, the order numbers.
    AddRodapeExcel(planilha, totais, 9, Formula::count(CellRange::column(3, 7, ultima)));
    AddRodapeExcel(planilha, totais, 10, Formula::sum(CellRange::column(10, 7, ultima)),
                   {.format = SheetFormat::money});
    planilha.fitColumns();
    return pasta;
}
