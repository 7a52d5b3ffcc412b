/*
 * Shows one agreement and its invoices without letting them be changed. On opening, the header is
 * read first and refuses an agreement that is gone, then the grid is filled, and both queries use
 * the number given to the constructor.
 */
#include "agreements/debt/ufrmPropAcordo.h"

TfrmPropAcordo::TfrmPropAcordo(int idAcordo) : TfrmSimples("Propriedades do Acordo"), idAcordo(idAcordo)
{
    // The flag comes with the query in MontaFaturas and has no column, so the colour is its only
    // sign in the grid.
    LsvFaturas->lines(10)->styledBy(
        [](const Record& fatura) { return fatura.flag("flExcluida") ? RowStyle{.text = Qt::red} : RowStyle{}; });
    MemoEdit* descricao = memo("Descrição do Acordo:", "dsAcordo", 0, 2);
    descricao->setReadOnly(true);
    setContents(Column{
        heading("Propriedades do Acordo da OS"),
        Row{shown("Data do Acordo:", "dtAcordo", Format::date), share(1, shown("Executante:", "nmExecutante")),
            share(1, shown("Gerente:", "nmGerente")), share(1, shown("Geare:", "nmGeare")),
            shown("Desconto Aplicado:", "vlDesconto", Format::money)},
        descricao,
        boldLabel("FATURAS DO ACORDO (Apenas para visualização)"),
        share(1, LsvFaturas),
        Row{label("* Faruras canceladas aparecem em vermelho"), stretch(), closeButton()},
    });
}

void TfrmPropAcordo::FormShow()
{
    MontaQry();
    MontaFaturas();
    LsvFaturas->setFocus();
}

void TfrmPropAcordo::MontaQry()
{
    // The executor may be recorded as an employee or as a user, and the employee's name wins if
    // both exist. The left joins keep the agreement on view when one of its people is missing, and
    // a null discount is shown as zero.
    const Record acordo = db.first(R"(
        select A.dtAcordo, A.dsAcordo, coalesce(A.vlDesconto, 0) as vlDesconto,
               coalesce(FE.nmFuncionario, PE.nmPessoa) as nmExecutante, PGE.nmPessoa as nmGerente,
               PGA.nmPessoa as nmGeare
        from funAcordoOS A
        left join tbgPessoa PE on PE.idPessoa = A.idUsuarioExecutante
        left join dbFolha.folFuncionario FE on FE.idFuncionario = A.idFuncionarioExecutante
        left join tbgPessoa PGE on PGE.idPessoa = A.idUsuarioGerente
        left join tbgPessoa PGA on PGA.idPessoa = A.idUsuarioGeare
        where A.idAcordo = ?)",
                                   idAcordo);
    require(bool(acordo), "Este acordo não existe mais.");
    loadFields(this, acordo);
}

void TfrmPropAcordo::MontaFaturas()
{
    // The agreed date and value come from the link table, the original ones from the invoice.
    LsvFaturas->setRows(db.query(R"(
        select F.idFatura, F.cdReferencia, FA.dtVencimento, FA.vlFaturaAcordo, F.dtVencimento as dtVencimentoOriginal,
               F.vlFatura, F.dtPago, F.vlPago, FA.dsJustificativa, F.flExcluida
        from funFaturaAcordoOS FA
        join cntFatura F on F.idFatura = FA.idFatura
        where FA.idAcordo = ?
        order by F.cdReferencia, F.idFatura)",
                                 idAcordo));
}
