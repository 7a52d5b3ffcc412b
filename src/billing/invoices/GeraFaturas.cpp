#include "billing/invoices/GeraFaturas.h"

#include "billing/invoices/mensalidades.h"

namespace {

const QList<int> tiposDeVendaQueCobramOMesDaAdesao{122, 125};

/// Two runs on one contract take turns at this lock.
Record travaContrato(int idContrato)
{
    db.run("select from cntContrato where idContrato = ? for no key update", idContrato);
    return db.first(R"(
        select coalesce(V.dtNovaAdesao, C.dtAdesao) as dtAdesao, C.ddVencimento,
               exists (select from vwComVenda where cdContrato = C.cdContrato and idTipoVenda = any(?))
                   as flCobraMesDaAdesao
        from cntContrato C
        left join vwContratoNovaAdesao V on V.idContrato = C.idContrato
        where C.idContrato = ?)",
                    tiposDeVendaQueCobramOMesDaAdesao, idContrato);
}

/// The oldest invoice of each month, even an excluded one.
QHash<QString, Record> travaMensalidades(int idContrato)
{
    QHash<QString, Record> porReferencia;
    for (const Record& fatura : db.query(R"(select idFatura, cdReferencia, dtPago from cntFatura
                                            where idContrato = ? and flPlano
                                            order by idFatura desc for no key update)",
                                         idContrato))
        porReferencia.insert(fatura.text("cdReferencia").trimmed(), fatura);
    return porReferencia;
}

QString Ultima_Referencia_Paga(int idContrato)
{
    return db.value("select cdReferencia from vwUltimaFaturaPaga where idContrato = ?", idContrato).text().trimmed();
}

QtdDependentes ContaQtdDependentes(int idContrato)
{
    const Record qtd = db.first(R"(select count(*) as todos, count(*) filter (where D.flAdicional) as adicionais
                                   from cntDependente D
                                   join tbgPessoaFisica PF on PF.idPessoa = D.idPessoa
                                   where D.idContrato = ? and PF.dtFalecimento is null)",
                                idContrato);
    return {qtd.integer("todos"), qtd.integer("adicionais")};
}

/// The listed services that exist, at the prices of one column: "Antigo", "Novo", or "" for the current.
class ServicosDaGeracao {
public:
    ServicosDaGeracao(const std::vector<TServico>& lista, const QString& coluna)
    {
        if (lista.empty())
            throw Error("Nenhum serviço foi informado para a geração das faturas.");
        QList<int> chaves;
        for (const TServico& servico : lista)
            chaves << servico.idServico;
        rows = db.query("select * from cntServico where idServico = any(?) order by idServico", chaves);

        for (const Record& row : rows) {
            const TServico& pedido = lista[chaves.indexOf(row.integer("idServico"))];
            cobrados.push_back({row.decimal("vlServico" + coluna), row.decimal("vlDependenteAdicional" + coluna),
                                row.flag("flPorDependente")});
            if (row.flag("flTaxaTemporaria"))
                cobrados.back().vigencia = {mesDaReferencia(pedido.cdRefInicio), mesDaReferencia(pedido.cdRefFim)};
        }
    }

    /// A line carries the plain current price, so the lines need not add up to their invoice.
    void GeraServicosDeUmaFatura(int idFatura, QDate vencimento) const
    {
        for (const Record& row : rows)
            if (cobrados[row.index()].cobradoEm(vencimento))
                db.call("SPIcntServicoFatura", {{"@idFatura", idFatura},
                                                {"@idServico", row["idServico"]},
                                                {"@vlServico", row.decimal("vlServico")}});
    }

    Rows rows;
    std::vector<ServicoCobrado> cobrados;
};

void ExcluiServicosDaFatura(int idFatura)
{
    for (const Record& linha : db.query("select idServico from cntServicoFatura where idFatura = ?", idFatura))
        db.call("SPDcntServicoFatura", {{"@idFatura", idFatura}, {"@idServico", linha["idServico"]}});
}

/// A fee as if new: a refresh clears its discount and its agreement.
Params mensalidade(int idContrato, QDate vencimento, Decimal valor)
{
    return {{"@idContrato", idContrato},
            {"@cdReferencia", formatMonth(vencimento)},
            {"@dtVencimento", vencimento},
            {"@vlFatura", valor},
            {"@flPlano", true},
            {"@vlDesconto", Null},
            {"@vlPago", Null},
            {"@idAcordo", Null},
            {"@idPessoaBaixa", Null},
            {"@idFilialBaixa", Null},
            {"@nmLoginConectado", Geral.nmLogin}};
}

int InsereFatura(TipoFatura tipo, Params fatura)
{
    return db.call("SPIcntFatura", fatura.set("@idTipoFatura", tipo)).integer("@idFatura");
}

int AlteraFatura(int idFatura, Params fatura)
{
    ExcluiServicosDaFatura(idFatura);
    db.call("SPUcntFatura", fatura.set("@idFatura", idFatura));
    return idFatura;
}

/// The note is for whoever looks at the workstation later. A settings file that cannot be written, such as a
/// read-only one shared by all users, loses the note and leaves the caller to tell of the failure.
void anotaErro(const QString& mensagem) noexcept
try {
    Geral.Ini.WriteString("Administrativo", "Erro em " + QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss"),
                          "HOUVE UM ERRO: \r\r" + mensagem);
} catch (...) {
}

} // namespace

bool GeraFaturas(int idContrato, TipoFatura idTipoFatura, QDate DataIni, QDate DataFim, bool AposUltimaPaga,
                 const std::vector<TServico>& ServicosAGerar, bool LancarComValorAntigo, bool LancarComValorNovo)
try {
    Transaction transaction(db);
    const ServicosDaGeracao servicos(ServicosAGerar, LancarComValorAntigo ? "Antigo"
                                                     : LancarComValorNovo ? "Novo"
                                                                          : "");
    const Record contrato = travaContrato(idContrato);
    if (!contrato || servicos.rows.isEmpty())
        return false;

    const QHash<QString, Record> existentes = travaMensalidades(idContrato);
    const InicioDaCobranca inicio{contrato.dateTime("dtAdesao"), contrato.integer("ddVencimento"),
                                  contrato.flag("flCobraMesDaAdesao"), Ultima_Referencia_Paga(idContrato)};
    const QDate primeiro = Data_inicial_para_lancamento(inicio, DataIni.startOfDay(), AposUltimaPaga);
    const QtdDependentes dependentes = ContaQtdDependentes(idContrato);

    for (const QDate vencimento : vencimentosMensais(primeiro, inicio.ddVencimento, DataFim)) {
        const Record existente = existentes.value(formatMonth(vencimento));
        if (existente && !existente.isNull("dtPago"))
            continue;
        const Params fatura =
            mensalidade(idContrato, vencimento, Valor_de_faturas_a_gerar(servicos.cobrados, dependentes, vencimento));
        const int idFatura =
            existente ? AlteraFatura(existente.integer("idFatura"), fatura) : InsereFatura(idTipoFatura, fatura);
        servicos.GeraServicosDeUmaFatura(idFatura, vencimento);
    }
    transaction.commit();
    return true;
} catch (const MayBeStored&) {
    // Not a failure: the months may be stored, or an earlier work was found stored and these were not made; the
    // caller's guard says so.
    throw;
} catch (const std::exception& error) {
    anotaErro(messageOf(error));
    return false;
}
