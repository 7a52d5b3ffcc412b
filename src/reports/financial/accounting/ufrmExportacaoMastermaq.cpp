/*
 * Exports the orders of a period and branch to three files in a chosen folder. Pressing the button
 * checks the filters and the folder, runs one query, builds the three contents in memory and hands
 * them over to be written together. The confirmation comes only after that call returns.
 */
#include "reports/financial/accounting/ufrmExportacaoMastermaq.h"

#include "platform/values/replaceFiles.h"
#include "reports/financial/accounting/arquivosMastermaq.h"

namespace {

constexpr auto pedidoDePasta = "Selecione a pasta para salvar os arquivos.";

} // namespace

TfrmExportacaoMastermaq::TfrmExportacaoMastermaq() : TfrmSimples("Exportação Exequor / Mastermaq")
{
    closesOnEscape = false;
    periodo->messages("A data inicial digitada é inválida!", "A data final digitada é inválida!");
    cbbCmbFilialOrigem->setMaxVisibleItems(12);
    edtCaminho->addButton(
        pedidoDePasta, [this] { escolhePasta(); }, "folder-open");
    setContents(Column{
        edtCaminho,
        Group{"Data da OS:", Row{periodo, stretch()}},
        cbbCmbFilialOrigem,
        Row{stretch(), button("Exportar", "document-export", [this] { exporta(); })},
    });
    preferredSize = {560, 0};
}

void TfrmExportacaoMastermaq::FormShow()
{
    openFilters(this);
}

void TfrmExportacaoMastermaq::escolhePasta()
{
    const QString pasta = chooseFolder(pedidoDePasta);
    // An empty answer keeps the folder chosen before. The closing separator is needed because file
    // names are appended directly: "/tmp" becomes "/tmp/", while a root that already ends in "/"
    // gets no second one.
    if (!pasta.isEmpty())
        edtCaminho->setValue(QDir::toNativeSeparators(pasta.endsWith('/') ? pasta : pasta + '/'));
}

void TfrmExportacaoMastermaq::exporta()
{
    checkFilters(this);
    const QString pasta = edtCaminho->value().text();
    // With an empty folder the names alone would be relative paths, and the files would land in
    // the current directory.
    require(!pasta.isEmpty(), pedidoDePasta);
    gravaArquivos(pasta);
    Geral.MSG_OK("Informações exportadas para a pasta " + pasta, false);
}

/// The files match line by line, so a new one must never lie beside an old one.
void TfrmExportacaoMastermaq::gravaArquivos(const QString& pasta) const
{
    const auto loading = Geral.MSG_Carregando("Exportando...\rAguarde...");
    // All three contents come from this one result. Separate queries could see an order entered in
    // between, and the lines would no longer match.
    const Rows ordens = db.query(qryExportacao());
    replaceFiles({
        {pasta + "SRC.txt", arquivoDeClientes(ordens)},
        {pasta + "FMVIM.txt", arquivoDeMovimentos(ordens)},
        {pasta + "FMVI2.txt", arquivoDeComplementos(ordens)},
    });
}

Sql TfrmExportacaoMastermaq::qryExportacao() const
{
    // The left joins keep an order whose applicant lacks a document or an address. The lateral
    // sums have no grouping, so they give one row for each order, with null totals when it has no
    // invoices. Invoices of 100 and 50, of which only the 50 is `flAvista`, give 150 and 50.
    // `where true` lets the filters' conditions follow as further "and" terms, and the ordering by
    // `idOS` fixes the order of the lines.
    return Sql(R"(
        select O.cdOS, O.dsNotaFiscal, to_char(O.dtOS, 'YYYYMMDD') as dtOSFormatado,
               to_char(O.dtOS, 'HH24:MI:SS') as hora, P.nmPessoa, PF.cdCPF, PF.idPessoa as idPF, PJ.cdCNPJ,
               E.nmLogradouro, E.nmCidade, E.sgEstado, replace(E.cdCEP, '-', '') as cdCEP, T.vlTotalOS, T.vlTotalAvista
        from funOS O
        left join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante
        left join tbgPessoaFisica PF on PF.idPessoa = O.idPessoaSolicitante
        left join tbgPessoaJuridica PJ on PJ.idPessoa = O.idPessoaSolicitante
        left join vwEndereco E on E.idLogradouro = O.idLogradouroSolicitante
        cross join lateral (
            select sum(F.vlFatura) as vlTotalOS, sum(F.vlFatura) filter (where FP.flAvista) as vlTotalAvista
            from funFaturaOS FO
            join cntFatura F on F.idFatura = FO.idFatura
            join tbgFormaPagamento FP on FP.idFormaPagamento = FO.idFormaPagamento
            where FO.idOS = O.idOS and not F.flExcluida) T
        where true ? ?
        order by O.idOS)",
               periodo->where("O.dtOS"), cbbCmbFilialOrigem->where("O.idFilialCadastro"));
}
