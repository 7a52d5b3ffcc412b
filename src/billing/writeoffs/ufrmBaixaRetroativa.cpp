/*
 * Writes off open invoices of one order or sale on a date that the user picks and in the name of a
 * chosen user. Localiza loads the open invoices, and btnBaixarClick checks the date and the ticks
 * before it takes one of two paths: all the invoices together with the documents of their payment,
 * or one invoice after another. Both paths end in baixa, which handles a single invoice. The list
 * is loaded again after success and after failure, so that it shows what is stored.
 */
#include "billing/writeoffs/ufrmBaixaRetroativa.h"

#include "billing/instalments/Parcelamento.h"
#include "billing/instalments/boletosDasParcelas.h"
#include "billing/instalments/marcacao.h"
#include "billing/writeoffs/ufrmDocumentosDaBaixa.h"

TfrmBaixaRetroativa::TfrmBaixaRetroativa() : TfrmSimples("Baixa Retroativa")
{
    LsvFaturas->keyedBy("idFatura")->checkable()->lines(10);
    cmbTipo->onChosen([this] { cmbTipoChange(); });
    onKey(EdtCdOs, Qt::Key_Return, [this] { Localiza(); });
    btnBaixar->setEnabled(false);
    setContents(Column{
        Row{cmbTipo, sized(15, EdtCdOs), share(1, LblAssociado)},
        CmbUsuario,
        label("Selecione as faturas a baixar:"),
        LsvFaturas,
        Row{EdtDtBaixa, chkDocumentos, stretch(), btnBaixar},
    });
    preferredSize = {600, 0};
}

void TfrmBaixaRetroativa::FormShow()
{
    EdtDtBaixa->setDate(Geral.DataServidor().date());
    // Each row carries the user's branch as well, because baixa reads idFilial from the chosen
    // record. concat_ws skips null parts, so a missing login does not blank the whole description.
    CmbUsuario->fill(db.query(R"(
        select P.idPessoa, concat_ws(' - ', btrim(P.nmPessoa), btrim(U.nmLogin), btrim(F.nmFilial)) as dsUsuario,
               U.idFilial
        from segUsuario U
        join tbgPessoa P on P.idPessoa = U.idPessoa
        join tbgFilial F on F.idFilial = U.idFilial
        order by P.nmPessoa, F.nmFilial, P.idPessoa)"));
    CmbUsuario->selectKey(Geral.idUsuario);
    EdtCdOs->setFocus();
}

void TfrmBaixaRetroativa::cmbTipoChange()
{
    const QString documento = deVenda() ? "Venda:" : "OS:";
    EdtCdOs->setCaption("Código da " + documento);
    LblAssociado->setCaption("Solicitante da " + documento);
}

void TfrmBaixaRetroativa::Localiza()
{
    // Both queries call their id "chave", so the lines that follow differ only in which
    // Parcelamento they build.
    const Record documento = db.first(deVenda() ? R"(select V.idVenda as chave, P.nmPessoa from funVenda V
                                join tbgPessoa P on P.idPessoa = V.idPessoa where V.cdVenda = ?)"
                                                : R"(select O.idOS as chave, P.nmPessoa from funOS O
                                join tbgPessoa P on P.idPessoa = O.idPessoaSolicitante where O.cdOS = ?)",
                                      EdtCdOs->Valor());
    const int chave = documento.integer("chave");
    const Rows abertas = (deVenda() ? Parcelamento::daVenda(chave) : Parcelamento::daOS(chave)).parcelas(true);
    LsvFaturas->setRows(abertas);
    // With no open invoice the name stays blank and the button disabled, even when the document
    // itself was found.
    LblAssociado->setValue(abertas.isEmpty() ? "" : documento.text("nmPessoa").trimmed());
    btnBaixar->setEnabled(!abertas.isEmpty());
    focusOn(EdtCdOs);
}

void TfrmBaixaRetroativa::btnBaixarClick()
{
    require(EdtDtBaixa->date().isValid(), "A Data digitada é inválida", EdtDtBaixa);
    // Of three listed invoices, ticking the first two passes, while ticking only the second is
    // refused because the first would stay open.
    require(marcadasDesdeAPrimeira(*LsvFaturas), "Não é possível baixar faturas deixando anteriores abertas",
            LsvFaturas, Refusal::information);
    if (LsvFaturas->checked().empty())
        return;

    const bool baixadas = guarded([this] {
        if (chkDocumentos->isChecked())
            baixaComDocumentos();
        else
            baixaUmaAUma();
        showInformation("Faturas Baixadas.");
    });
    // Once the write-offs are stored, a failure to reload the list is reported as just that, along
    // with the news that the invoices were written off. After a failure the list is still
    // reloaded, since baixaUmaAUma may have stored some invoices before it stopped.
    if (baixadas)
        guardedAfterCommit([this] { Localiza(); }, "Faturas Baixadas.", "atualizar a lista de faturas");
    else
        Localiza();
}

/// The payment and all that it pays are stored together or not at all.
void TfrmBaixaRetroativa::baixaComDocumentos()
{
    const QList<int> idFaturas = LsvFaturas->checkedKeys();
    // Runs twice: before the documents form opens, and again after the write-offs. If another user
    // raised an invoice so that 100.00 became 120.00 meanwhile, the two differ and leaving without
    // a commit undoes everything.
    const auto total = [&] {
        return db.value("select sum(vlFatura) from cntFatura where idFatura = any(?)", idFaturas).decimal();
    };
    TfrmDocumentosDaBaixa documentos(total(), EdtDtBaixa->date());
    // The form is shown before the transaction opens, so no row stays locked while the user types.
    require(documentos.ShowModal(),
            "A opção 'Registrar Documentos' está marcada, mas não foi registrado nenhum documento.\r"
            "NENHUMA FATURA FOI BAIXADA!");

    // The transactions that baixa and GravaPagamentos open run inside this one, and their commits
    // must not outlive its rollback.
    Transaction transaction(db);
    for (const Record& fatura : LsvFaturas->checked())
        baixa(fatura);
    require(total() == documentos.vlTotal,
            "O valor das faturas foi alterado por outro usuário.\rNENHUMA FATURA FOI BAIXADA!");
    documentos.GravaPagamentos(idFaturas);
    transaction.commit();
}

/// Each invoice is written off in its own transaction. Once one is, a failure must say so, or the user would believe
/// that none was.
void TfrmBaixaRetroativa::baixaUmaAUma()
{
    QStringList baixadas;
    for (const Record& fatura : LsvFaturas->checked()) {
        const auto umaFatura = [&] { baixa(fatura); };
        // The first failure, with nothing stored yet, passes on as an ordinary error. If A and B
        // are stored and C fails, the message names A and B, and Cancelled then skips the
        // remaining invoices and the success message.
        if (baixadas.isEmpty())
            umaFatura();
        else if (!guardedAfterCommit(umaFatura, "Faturas baixadas: " + baixadas.join(", ") + ".", "baixar as demais"))
            throw Cancelled();
        baixadas << fatura.text("cdReferencia").trimmed();
    }
}

/// A slip still at the bank for a paid invoice could be paid a second time, whichever bank issued it. One that cannot
/// be cancelled is named, as at the desk: a bare error after others were written off would read as none having been.
void TfrmBaixaRetroativa::baixa(const Record& fatura)
{
    Transaction transaction(db);
    // The day is the one that the user entered, but the time of day comes from the server. The
    // user and the branch both come from the chosen row, so they belong together.
    BaixaFatura(fatura.integer("idFatura"), fatura.text("cdReferencia"),
                {.dtPago = dateAndTime(EdtDtBaixa->date(), Geral.DataServidor().time()),
                 .idPessoaBaixa = CmbUsuario->key(),
                 .idFilialBaixa = CmbUsuario->record().integer("idFilial"),
                 .zeraDesconto = true});
    PagaServicosDaFatura(fatura.integer("idFatura"), /*dispensada*/ false, /*somenteAtivos*/ true);
    // This comes before the commit, so a slip that cannot be cancelled also undoes the write-off
    // of its invoice and the payment of its services.
    CancelaBoletosDaFaturaBaixada(fatura.integer("idFatura"), fatura.text("cdReferencia"));
    transaction.commit();
}
