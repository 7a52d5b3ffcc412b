/*
 * Takes the details of a cost aid in a form, records them in the history of the order and previews
 * the receipt. The button handler validates the fields, then runs the query in recibo, the insert
 * in gravaHistorico and the preview, in that order. History and receipt read the same controls, so
 * both describe the same payment.
 */
#include "billing/receipts/ufrmImpAjudaCustoFamilia.h"

#include "core/relatorios.h"

TfrmImpAjudaCustoFamilia::TfrmImpAjudaCustoFamilia(int idOS, const QString& recebedor, const QString& cdCPF)
    : TfrmSimples("Recibo Ajuda de Custo"), idOS(idOS)
{
    edtRecebedor->setValue(recebedor.trimmed());
    edtCPF->setValue(cdCPF);
    setContents(Column{cmbTipoAjudaDeCusto, edtRecebedor, Row{edtCPF, edtValor, stretch()},
                       okCancel([this] { btnVisualizarClick(); }, "Visualizar")});
    preferredSize = {440, 0};
}

void TfrmImpAjudaCustoFamilia::FormShow()
{
    cmbTipoAjudaDeCusto->fill(db.query("select idTipo, nmTipo from funTipoAjudaCusto order by nmTipo"),
                              "-- Selecione o Tipo --");
    cmbTipoAjudaDeCusto->setFocus();
}

void TfrmImpAjudaCustoFamilia::btnVisualizarClick()
{
    // A key of 0 or below counts as no type chosen.
    require(cmbTipoAjudaDeCusto->key() > 0, "Informe o Tipo de Ajuda de Custo!", cmbTipoAjudaDeCusto);
    require(!edtRecebedor->isBlank(), "Informe o Nome do CLiente Recebedor!", edtRecebedor);
    // Completeness is tested before validity, so an unfinished CPF is asked for and a finished one
    // with wrong digits is called invalid.
    require(edtCPF->isComplete(), "Informe o CPF!", edtCPF);
    require(Geral.ValidaCPF(edtCPF->digits()), "CPF Inválido!", edtCPF);
    require(edtValor->Valor() > 0, "Informe o Valor!", edtValor);

    // The receipt is read before its line in the history is stored: what fails after that line is told after it.
    const auto emite = [this] {
        // If this query raises, nothing has been recorded yet.
        const Rows dados = recibo();
        gravaHistorico();
        // A failed preview does not take back the history line, which is why the message says that
        // it was stored. Pressing the button again adds another line.
        guardedAfterCommit(
            [&] {
                CriaRelatorio("AjudaCustoFamilia.fr3").data("Recebo", dados).preview(this, {Export::pdf, Export::rtf});
            },
            "A emissão do recibo foi gravada no histórico da OS.", "mostrar o recibo");
    };
    guarded(emite, "Aconteceu um erro ao Gerar o Recibo: \r\r");
}

void TfrmImpAjudaCustoFamilia::gravaHistorico() const
{
    // One call of arg with all four texts replaces the markers in a single pass, so a "%2" typed
    // in the name stays as typed. Chained calls would fill it in.
    const QString historico =
        QString("Impressão Recibo Ajuda de Custo Familia: %1 CPF: %2 Valor: %3 Tipo de ajuda: %4")
            .arg(edtRecebedor->text(), edtCPF->digits(), edtValor->text(), cmbTipoAjudaDeCusto->currentText());
    db.call("SPIfunHistoricoOs", {{"@idOs", idOS},
                                  {"@idPessoa", Geral.idUsuario},
                                  {"@dtHistorico", Geral.DataServidor()},
                                  {"@dsHistorico", historico}});
}

Rows TfrmImpAjudaCustoFamilia::recibo() const
{
    // The values are bound by position, so their order must follow that of the question marks. The
    // amount goes in twice, as formatted text and as the number that Extenso turns into its
    // result. The left join keeps the receipt for an order without a deceased person, while one
    // without a destination branch or its company yields no row.
    return db.query(R"(
        select OS.cdOS, OS.dtOS, ?::text as nmTipoAjuda, ?::text as nmPessoa, formatarCPF(?) as cdCPF,
               ?::text as Valor, Extenso(?) as ValorExtenso, fnRetornaDataComNomeDoMes(getdate()) as diaAtual,
               E.nmRazaoSocial, P.nmPessoa as nmFalecido
        from funOS OS
        join tbgFilial F on F.idFilial = OS.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        left join tbgPessoa P on P.idPessoa = OS.idPessoaFalecida
        where OS.idOS = ?)",
                    cmbTipoAjudaDeCusto->currentText(), edtRecebedor->text(), edtCPF->digits(),
                    formatMoney(edtValor->Valor()), edtValor->Valor(), idOS);
}
