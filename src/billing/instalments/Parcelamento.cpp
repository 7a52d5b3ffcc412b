/*
 * Reads and writes the instalments of an order, a sale or a redemption with the same code. A
 * factory method picks the Tabelas that name the owner's table, the link table and their keys, and
 * the other methods build their SQL and procedure names from these. An instalment is an invoice
 * plus a link row, so inserting and excluding wrap both steps in a transaction. To change existing
 * ones, lock the owner with trava, read them again with relidas, and only then write.
 */
#include "billing/instalments/Parcelamento.h"

#include "billing/slips/gerador.h"
#include "core/forms/versoes.h"

namespace {
constexpr int direitoATodasAsFormas = 113052083;
}

struct Parcelamento::Tabelas {
    TipoFatura tipo;
    // These names go into SQL and also into procedure and parameter names: for an order, "SPI" +
    // `vinculo` gives SPIfunFaturaOS, and "@" + `chaveDoDono` gives @idOS. Renaming one therefore
    // needs matching procedures.
    QString dono, chaveDoDono, vinculo, chaveDoVinculo;
};

Parcelamento Parcelamento::daOS(int idOS)
{
    // Static because the Parcelamento keeps a pointer to it, which must stay valid for as long as
    // any copy is in use.
    static const Tabelas tabelas{TipoFatura::ParcelaOS, "funOS", "idOS", "funFaturaOS", "idFaturaOS"};
    return {tabelas, idOS};
}

Parcelamento Parcelamento::daVenda(int idVenda)
{
    static const Tabelas tabelas{TipoFatura::ParcelaVenda, "funVenda", "idVenda", "funFaturaVenda", "idFunFaturaVenda"};
    return {tabelas, idVenda};
}

Parcelamento Parcelamento::doResgate(int idResgate)
{
    static const Tabelas tabelas{TipoFatura::Resgate, "funResgatePromissoria", "idResgate", "funFaturaResgate",
                                 "idFaturaResgate"};
    return {tabelas, idResgate};
}

Record Parcelamento::trava() const
{
    // In PostgreSQL this mode keeps out other writers and other callers of trava, yet lets
    // foreign-key checks on the row go on.
    return travaLinha(linhaGravada(tabelas->dono, tabelas->chaveDoDono, chave), "for no key update");
}

Sql Parcelamento::consulta(bool somenteAbertas) const
{
    // The newest slip is picked first and tested for cancellation afterwards. If an open
    // instalment has slips 40 and 41 and 41 was cancelled, it shows no slip, not slip 40. A paid
    // one shows its newest slip even when cancelled. The values must follow the order of the
    // markers in the text.
    Sql query(R"(
        select F.*, V.? as idVinculo, V.idFormaPagamento, FP.nmFormaPagamento, V.nnDocumento,
               B.idBoleto, B.idBancoBoleto, B.BancoBoleto, B.nnNossoNumero, U.nmLogin, U.nmUsuario, FB.nmFilial
        from ? V
        join cntFatura F on F.idFatura = V.idFatura
        join tbgFormaPagamento FP on FP.idFormaPagamento = V.idFormaPagamento
        left join lateral (select * from vwBoletoUnificado where idFatura = F.idFatura
                           order by idBoleto desc limit 1) B
               on F.dtPago is not null
               or not slip_has_movement(B.idBancoBoleto, B.idBoleto, ?)
        left join vwUsuario U on U.idPessoa = F.idPessoaBaixa
        left join tbgFilial FB on FB.idFilial = F.idFilialBaixa
        where V.? = ? and not F.flExcluida)",
              Sql::name(tabelas->chaveDoVinculo), Sql::name(tabelas->vinculo), MovimentoDeBoleto::Cancelamento,
              Sql::name(tabelas->chaveDoDono), chave);
    return query.addIf(somenteAbertas, "and F.dtPago is null")
        .add("order by F.dtVencimento, F.cdReferencia, F.idFatura");
}

QString Parcelamento::proximaReferencia() const
{
    int maior = 0;
    // A reference that is not a number counts as 0. References 1, 2 and 4 give 5, and no
    // instalments at all give 1.
    for (const QString& referencia : parcelas().texts("cdReferencia"))
        maior = std::max(maior, referencia.toInt());
    return referenciaDaParcela(maior + 1);
}

qint64 Parcelamento::proximoDocumento(qint64 codigo) const
{
    // Reads the link table directly, without the filter on excluded invoices, so any link that is
    // still stored holds its number. With no number stored, max gives null.
    const Value maior = db.value("select max(nnDocumento) from ? where ? = ?", Sql::name(tabelas->vinculo),
                                 Sql::name(tabelas->chaveDoDono), chave);
    return proximoNumeroDeDocumento(maior.bigInteger(), codigo);
}

int Parcelamento::insere(const TParcela& parcela, std::optional<qint64> nnDocumento, int idAcordo) const
{
    // The invoice and its link are written together or not at all; consulta joins the two and
    // would not show an invoice without its link.
    Transaction transaction(db);
    const int idFatura =
        InsereFaturaDeParcela(tabelas->tipo, parcela.cdReferencia, parcela.dtVencimento, parcela.vlParcela, idAcordo);
    db.call("SPI" + tabelas->vinculo, {{"@idFatura", idFatura},
                                       {"@" + tabelas->chaveDoDono, chave},
                                       {"@idFormaPagamento", parcela.idFormaPagamento},
                                       {"@nnDocumento", nnDocumento}});
    transaction.commit();
    return idFatura;
}

QList<int> Parcelamento::insere(const std::vector<TParcela>& plano) const
{
    Transaction transaction(db);
    std::vector<Params> faturas, vinculos;
    for (const TParcela& parcela : plano)
        faturas.push_back(
            FaturaDeParcela(tabelas->tipo, parcela.cdReferencia, parcela.dtVencimento, parcela.vlParcela));
    const QList<int> idFaturas = db.insertRows("cntFatura", faturas).integers("idFatura");
    // Key i must belong to instalment i of the plan, so this relies on insertRows giving the keys
    // in the order of the rows.
    for (size_t i = 0; i < plano.size(); ++i)
        vinculos.push_back({{"@idFatura", idFaturas[int(i)]},
                            {"@" + tabelas->chaveDoDono, chave},
                            {"@idFormaPagamento", plano[i].idFormaPagamento},
                            {"@nnDocumento", Null}});
    db.insertRows(tabelas->vinculo, vinculos);
    transaction.commit();
    return idFaturas;
}

void Parcelamento::exclui(int idFatura) const
{
    Transaction transaction(db);
    // The link goes before its invoice. For an order it stays, and its document number is still
    // counted by proximoDocumento.
    if (tabelas->tipo != TipoFatura::ParcelaOS)
        db.call("SPD" + tabelas->vinculo + "PorFatura", {{"@idFatura", idFatura}});
    ExcluiFatura(idFatura);
    transaction.commit();
}

void Parcelamento::alteraFormaPagamento(const std::vector<Record>& parcelas, int idFormaPagamento) const
{
    // The procedure wants the link's key and not the invoice's, hence `idVinculo` from consulta.
    // No transaction is opened here, so the caller's must cover the loop if the change is to be
    // all or nothing.
    for (const Record& parcela : parcelas)
        db.call("SPU" + tabelas->vinculo + "FormaPagamento",
                {{"@" + tabelas->chaveDoVinculo, parcela["idVinculo"]}, {"@idFormaPagamento", idFormaPagamento}});
}

std::vector<Record> Parcelamento::relidas(const QList<int>& idFaturas) const
{
    // The lock comes before the read, so that the rows cannot change between the read and the
    // caller's write.
    TravaFaturas(idFaturas);
    std::vector<Record> parcelas;
    for (const Record& parcela : this->parcelas())
        if (idFaturas.contains(parcela.integer("idFatura")))
            parcelas.push_back(parcela);
    // Three keys with one excluded meanwhile give two rows, and the call refuses. The keys must be
    // distinct, since a repeated one would also make the counts differ.
    require(std::ssize(parcelas) == idFaturas.size(), "Alguma parcela marcada não existe mais. Confira a lista.");
    return parcelas;
}

LimitesDeBoleto limitesDeBoletoDaOS(bool flAssociado)
{
    const QString cliente = flAssociado ? "(Associado)" : "(Particular)";
    return {LeParametro("BOLETO EXEQUOR - Valor Minimo para geracao " + cliente).decimal("vlReal"),
            LeParametro("BOLETO EXEQUOR - Qtd. Maxima de boletos por OS " + cliente).integer("vlInteger")};
}

int idFormaEspecie()
{
    // When several forms match the name, the lowest key is taken, so the answer does not vary
    // between calls.
    return db.value("select min(idFormaPagamento) from tbgFormaPagamento where same_name(nmFormaPagamento, 'ESPÉCIE')")
        .integer();
}

Rows formasDePagamento(const QList<int>& restritas, bool semBoletos)
{
    Sql query(R"(select idFormaPagamento, btrim(nmFormaPagamento) as nmFormaPagamento, dsFormaPagamento,
                        qtMaximaDeParcelas, flGeraNumeroDocumento, flExigeCPF
                 from tbgFormaPagamento
                 where flExequor and not flDesativado)");
    // An empty `restritas` leaves nothing out, because `<> all` of an empty array is true.
    query.addIf(!Geral.Permitido(direitoATodasAsFormas), "and idFormaPagamento <> all(?)", restritas);
    query.addIf(semBoletos, "and nmFormaPagamento not ilike '%boleto%'");
    return db.query(query.add("order by nmFormaPagamento, idFormaPagamento"));
}
