/*
 * Stores, changes and deletes the services provided of an order, and holds the row writes and
 * rules that orders and sales share. TabelaDo picks the table, owner column and key, so one set of
 * LinhaDoServico functions serves both owners. The order's three writes open a transaction, lock
 * the order with TravaOS, touch the rows, add history lines and commit last, so a refusal raised
 * on the way leaves before the commit. Adding and altering also repeat the dialog's rules on the
 * order as it stands under that lock.
 */
#include "service_orders/provided/servicosPrestados.h"

#include "platform/widgets/events.h"
#include "service_orders/ordem.h"

namespace {

// A key of 0 or less stands for nothing chosen, and goes to the database as null: 7 stays 7, 0
// becomes null.
Value chaveOuNulo(int chave)
{
    return chave > 0 ? Value(chave) : Null;
}

/// The dialog decided on the order as it had read it; another workstation may have changed it since.
void exigeAindaAceito(const Record& os, const Record& servico, int idServicoPrestadoDaLinha)
{
    ExigeServicoLiberado(servico, os.integer("idStatusOS"));
    // The rows are counted again only for a unique service, which spares the others the query. For
    // a new row idServicoPrestadoDaLinha is 0, so no existing row excuses it.
    if (servico.flag("flUnico"))
        ExigeServicoUnico(servico, LinhaDoServico::conta(DonoDoServico::OS, os.integer("idOS"), servico),
                          idServicoPrestadoDaLinha, DonoDoServico::OS);
    if (servico.flag("flAlteraStatusOS"))
        ExigeParcelasLancadas(servico, LeValoresDaOS(os));
}

// The day alone, as text, so that a change of day and a change of hour are told apart. Null gives
// an empty string, so two nulls count as equal.
QString data(const Value& momento)
{
    return momento.isNull() ? QString() : formatDate(momento.dateTime().date());
}

QString hora(const Value& momento)
{
    return momento.isNull() ? QString() : formatTime(momento.dateTime().time());
}

} // namespace

// Both entries are built once and returned by reference, so callers may hold on to them. The table
// name also ends the names of the stored procedures called below, so a change here must match
// those.
const TabelaDoServico& TabelaDo(DonoDoServico dono)
{
    static const TabelaDoServico os{"funServicoPrestadoOS", "idOS", "idServicoPrestadoOS"},
        venda{"funServicoPrestadoVenda", "idVenda", "idServicoPrestadoVenda"};
    return dono == DonoDoServico::OS ? os : venda;
}

void LinhaDoServico::insere(DonoDoServico dono, int id, const Record& servico, const PernaEscolhida& perna)
{
    const TabelaDoServico& tabela = TabelaDo(dono);
    // For an order this calls SPIfunServicoPrestadoOS with @idOS. A new row starts with
    // flComissaoZerada false, so its executor's bonus is stored as computed.
    db.call("SPI" + tabela.nome, ParametrosDaPerna(servico, perna, false)
                                     .set('@' + tabela.dono, id)
                                     .set("@idUsuarioCadastro", Geral.idUsuario)
                                     .set("@dtCadastro", Geral.DataServidor()));
}

void LinhaDoServico::substitui(DonoDoServico dono, int id, const ServicoPrestadoEscolhido& escolhido)
{
    const TabelaDoServico& tabela = TabelaDo(dono);
    // Each ticked row is locked before it is judged, so its executor cannot change in between. The
    // search asks for the owner too: a key of another order finds nothing, and
    // SubstituidaPelaDiaria refuses an empty row, which stops the whole write.
    for (const int chave : escolhido.substituidos)
        if (SubstituidaPelaDiaria(travaLinha(Sql("? where ? = ? and ? = ?", Sql::name(tabela.nome),
                                                 Sql::name(tabela.chave), chave, Sql::name(tabela.dono), id)),
                                  escolhido))
            db.call("SPU" + tabela.nome + "ValorComisao", {{'@' + tabela.chave, chave}});
}

int LinhaDoServico::conta(DonoDoServico dono, int id, const Record& servico)
{
    const TabelaDoServico& tabela = TabelaDo(dono);
    return db
        .value("select count(*) from ? where ? = ? and idServicoPrestado = ?", Sql::name(tabela.nome),
               Sql::name(tabela.dono), id, servico["idServicoPrestado"])
        .integer();
}

Record LinhaDoServico::le(DonoDoServico dono, int id, int idLinha)
{
    const TabelaDoServico& tabela = TabelaDo(dono);
    const Record linha = db.first("select * from ? where ? = ? and ? = ?", Sql::name(tabela.nome),
                                  Sql::name(tabela.chave), idLinha, Sql::name(tabela.dono), id);
    require(bool(linha), "Este serviço prestado não existe mais.");
    return linha;
}

Record LinhaDoServico::mostra(DonoDoServico dono, int id, int idLinha, VersoesLidas& lida)
{
    const TabelaDoServico& tabela = TabelaDo(dono);
    // The version goes into `lida` along with the read; AlteraServicoPrestado later tests it under
    // the order's lock.
    const Record linha = leLinhaMostrada(lida, linhaGravada(tabela.nome, tabela.chave, idLinha),
                                         Sql("select * from ? where ? = ? and ? = ?", Sql::name(tabela.nome),
                                             Sql::name(tabela.chave), idLinha, Sql::name(tabela.dono), id));
    require(bool(linha), "Este serviço prestado não existe mais.");
    return linha;
}

QString LinhaDoServico::altera(DonoDoServico dono, int id, int idLinha, const Record& antes,
                               const ServicoPrestadoEscolhido& escolhido)
{
    const TabelaDoServico& tabela = TabelaDo(dono);
    // A row whose bonus a daily rate took away keeps it away: its receipt would count it again. The daily rate may
    // have just taken it away from this very row.
    const bool zerada =
        db.value("select flComissaoZerada from ? where ? = ?", Sql::name(tabela.nome), Sql::name(tabela.chave), idLinha)
            .flag();
    // With `zerada` true the executor's bonus becomes 0, whatever the dialog computed.
    Params parametros = ParametrosDaPerna(escolhido.servico, escolhido.primeira, zerada).set('@' + tabela.dono, id);
    // The route is told apart as it was typed, letter case and all, from what is stored.
    const QString mudou = DiferencasDoServico(
        antes, Params(parametros).set("@dsDe", escolhido.primeira.dsDe).set("@dsPara", escolhido.primeira.dsPara));
    db.call("SPU" + tabela.nome, parametros.set('@' + tabela.chave, idLinha));
    return mudou;
}

QString LinhaDoServico::exclui(DonoDoServico dono, int id, int idLinha)
{
    const TabelaDoServico& tabela = TabelaDo(dono);
    // The lock comes before the read, and the name is read before the deletion, because the
    // history line needs it afterwards.
    travaLinha(linhaGravada(tabela.nome, tabela.chave, idLinha));
    const Record linha = db.first(R"(
        select SP.nmServicoPrestado
        from ? L
        join funServicoPrestado SP on SP.idServicoPrestado = L.idServicoPrestado
        where L.? = ? and L.? = ?)",
                                  Sql::name(tabela.nome), Sql::name(tabela.chave), idLinha, Sql::name(tabela.dono), id);
    require(bool(linha), "Este serviço prestado não existe mais.");
    db.call("SPD" + tabela.nome, {{'@' + tabela.chave, idLinha}});
    return NomeDoServico(linha);
}

QString NomeDoServico(const Record& servico)
{
    return servico.text("nmServicoPrestado").trimmed();
}

// A daily rate without an executor takes no bonus away. With idPessoaDiaria 40, a row whose
// idCarreiraExecutante is 40 gives its bonus up, and one that has passed to 52 keeps it and is
// skipped without a message.
bool SubstituidaPelaDiaria(const Record& linha, const ServicoPrestadoEscolhido& escolhido)
{
    require(bool(linha), "Um dos serviços marcados para substituição não existe mais.");
    return escolhido.idPessoaDiaria > 0 && linha.integer("idCarreiraExecutante") == escolhido.idPessoaDiaria;
}

/// What a row stores of a leg: the route and the vehicle only for a transfer, the period only where the service asks
/// for one, and the helper's bonus only with a helper. A vehicle list that the service has disabled may still hold
/// an earlier choice.
Params ParametrosDaPerna(const Record& servico, const PernaEscolhida& perna, bool flComissaoZerada)
{
    const bool traslado = servico.flag("flTraslado");
    const bool comPeriodo = traslado || servico.flag("flExigeDataHora");
    const bool comAjudante = perna.idCarreiraAjudante > 0;
    const QString nome = perna.nmExecutante.trimmed();
    // The typed name is stored only without an executor key: with key 40 and a name left in the
    // field, @nmExecutante is null.
    return {{"@idServicoPrestado", servico["idServicoPrestado"]},
            {"@idFilialPrestadora", perna.idFilialPrestadora},
            {"@qtServicoPrestado", traslado ? Value(perna.km) : Null},
            {"@vlCusto", servico.decimal("vlCusto")},
            {"@vlComissaoExecutante", flComissaoZerada ? Decimal(0) : perna.vlComissaoExecutante},
            {"@vlComissaoAjudante", comAjudante ? Value(perna.vlComissaoAjudante) : Null},
            {"@idCarreiraExecutante", chaveOuNulo(perna.idCarreiraExecutante)},
            {"@idCarreiraAjudante", chaveOuNulo(perna.idCarreiraAjudante)},
            {"@dsDe", traslado ? Value(perna.dsDe.trimmed().toUpper()) : Null},
            {"@dsPara", traslado ? Value(perna.dsPara.trimmed().toUpper()) : Null},
            {"@dtHrInicioVeiculo", comPeriodo ? Value(perna.inicio) : Null},
            {"@dtHrFimVeiculo", comPeriodo ? Value(perna.fim) : Null},
            {"@idVeiculo", traslado ? chaveOuNulo(perna.idVeiculo) : Null},
            {"@flComissaoZerada", flComissaoZerada},
            {"@nmExecutante", perna.idCarreiraExecutante <= 0 && !nome.isEmpty() ? Value(nome) : Null}};
}

// Each entry pairs a comparison with its word for the history, in the order the words are to
// appear. If only the start moves from 08:00 to 09:30 on the same day, the result is "HR. Inicio.
// "; no difference gives an empty string.
QString DiferencasDoServico(const Record& antes, const Params& novo)
{
    // Null counts as 0, so an empty stored key equals an empty new one. It serves the kilometres
    // too.
    const auto chave = [](const Value& valor) { return valor.isNull() ? 0 : valor.integer(); };
    const struct {
        bool mudou;
        const char* palavra;
    } campos[] = {
        {chave(antes["idServicoPrestado"]) != chave(novo["@idServicoPrestado"]), "Serv. Prestado. "},
        {chave(antes["idFilialPrestadora"]) != chave(novo["@idFilialPrestadora"]), "Filial Prestadora. "},
        {chave(antes["idCarreiraExecutante"]) != chave(novo["@idCarreiraExecutante"]), "Executante. "},
        {chave(antes["idCarreiraAjudante"]) != chave(novo["@idCarreiraAjudante"]), "Ajudante. "},
        {chave(antes["idVeiculo"]) != chave(novo["@idVeiculo"]), "Veiculo. "},
        {data(antes["dtHrInicioVeiculo"]) != data(novo["@dtHrInicioVeiculo"]), "Dt. Inicio. "},
        {hora(antes["dtHrInicioVeiculo"]) != hora(novo["@dtHrInicioVeiculo"]), "HR. Inicio. "},
        {data(antes["dtHrFimVeiculo"]) != data(novo["@dtHrFimVeiculo"]), "Dt. Fim. "},
        {hora(antes["dtHrFimVeiculo"]) != hora(novo["@dtHrFimVeiculo"]), "HR. Fim. "},
        {antes.text("dsDe") != novo["@dsDe"].text(), "Translado De. "},
        {antes.text("dsPara") != novo["@dsPara"].text(), "Translado Para. "},
        {chave(antes["qtServicoPrestado"]) != chave(novo["@qtServicoPrestado"]), "Km. Translado. "},
    };
    QString palavras;
    for (const auto& campo : campos)
        if (campo.mudou)
            palavras += campo.palavra;
    return palavras;
}

ValoresDaOS LeValoresDaOS(const Record& os)
{
    // Both sides are rounded to cents before ExigeParcelasLancadas compares them; otherwise a
    // total of 100.004 would be refused against instalments of 100.00.
    return {
        totaisDe(os).valorTotalOS().rounded(2, Rounding::halfAway),
        db.value("select vlParcelas from vwOS where idOS = ?", os["idOS"]).decimal().rounded(2, Rounding::halfAway)};
}

void ExigeServicoLiberado(const Record& servico, int idStatusOS, QWidget* foco)
{
    require(!StatusOS::encerrada(idStatusOS) || servico.flag("flLiberacaoStatusOS"),
            "Serviço Não Liberado Pra Inclusão quando a OS estiver definida como 'EXECUTADA' ou 'CONCLUÍDA'.", foco);
}

void ExigeServicoUnico(const Record& servico, int existentes, int idServicoPrestadoDaLinha, DonoDoServico dono,
                       QWidget* foco)
{
    // A row may keep its own unique service: with one row of service 7 on the order, changing that
    // row to 7 passes, while changing a row of service 9 to 7, or adding another 7, is refused.
    require(
        !servico.flag("flUnico") || existentes == 0 || servico.integer("idServicoPrestado") == idServicoPrestadoDaLinha,
        dono == DonoDoServico::OS ? "Serviço Prestado Já Existente Na OS!" : "Serviço prestado já existente na venda!",
        foco);
}

void ExigeParcelasLancadas(const Record& servico, const ValoresDaOS& valores)
{
    // Equal values pass: 1500.00 against 1500.00 is accepted, 1500.00 against 1499.99 is refused.
    // An order billed above its total passes too.
    require(!servico.flag("flAlteraStatusOS") || valores.vlTotalOS <= valores.vlTotalParcela,
            "Existe Pendências de Lançamento de Parcelas pra OS!\rSomente Após lançar as Parcelas pra OS pode se "
            "incluir o Cortejo");
}

void ExigeAlteravel(int idStatusOS)
{
    require(idStatusOS != StatusOS::Concluida,
            " Não é possível Alterar Serviço Prestado quando a OS estiver definida como 'CONCLUÍDA'. ",
            Refusal::information);
}

Rows LeServicosPrestados(int idOS)
{
    // The left joins keep a row that has no helper, payroll executor or vehicle. Veiculo is null
    // without a vehicle, and Executa falls back to the typed nmExecutante when the executor has no
    // payroll record.
    return db.query(Geral.SalvaTextoSQL(Sql(R"(
        select SPO.*, btrim(V.nnVeiculo) as nnVeiculo, btrim(V.dsPlaca) as dsPlaca,
               btrim(V.nnVeiculo) || ' - ' || btrim(V.dsPlaca) as Veiculo, F.nmFilial, SP.nmServicoPrestado,
               coalesce(FE.nmFuncionario, SPO.nmExecutante) as Executa, FA.nmFuncionario as Auxilia, U.nmLogin,
               SP.flGerarLinkAcompanhamento
        from funServicoPrestadoOS SPO
        left join dbFolha.folCarreira CA on CA.idCarreira = SPO.idCarreiraAjudante
        left join dbFolha.folFuncionario FA on FA.idFuncionario = CA.idFuncionario
        left join dbFolha.folCarreira CE on CE.idCarreira = SPO.idCarreiraExecutante
        left join dbFolha.folFuncionario FE on FE.idFuncionario = CE.idFuncionario
        left join frtVeiculo V on V.idVeiculo = SPO.idVeiculo
        join tbgFilial F on F.idFilial = SPO.idFilialPrestadora
        join funServicoPrestado SP on SP.idServicoPrestado = SPO.idServicoPrestado
        join segUsuario U on U.idPessoa = SPO.idUsuarioCadastro
        where SPO.idOS = ?
        order by SPO.idServicoPrestadoOS)",
                                            idOS),
                                        "CadOS_MontaServicoPrestadoOS.sql"));
}

void IncluiServicoPrestado(int idOS, const ServicoPrestadoEscolhido& escolhido)
{
    Transaction transaction(db);
    // The lock comes first, so what is checked here still holds when the rows are written. The 0
    // says that no row is being changed.
    exigeAindaAceito(TravaOS(idOS), escolhido.servico, 0);
    LinhaDoServico::substitui(DonoDoServico::OS, idOS, escolhido);
    LinhaDoServico::insere(DonoDoServico::OS, idOS, escolhido.servico, escolhido.primeira);
    InsereHistoricoOS(idOS, "INCLUSÃO DE SERVIÇO PRESTADO: " + NomeDoServico(escolhido.servico));
    // The unique rule was tested before either insertion, so the second vehicle's row of the same
    // service is not refused. It gets a row and a history line of its own.
    if (escolhido.segunda) {
        LinhaDoServico::insere(DonoDoServico::OS, idOS, escolhido.servico, *escolhido.segunda);
        InsereHistoricoOS(idOS, "INCLUSÃO DE SERVIÇO PRESTADO - 2º VEICULO: " + NomeDoServico(escolhido.servico));
    }
    transaction.commit();
}

void AlteraServicoPrestado(int idOS, int idServicoPrestadoOS, const ServicoPrestadoEscolhido& escolhido,
                           const VersoesLidas& lida)
{
    Transaction transaction(db);
    const Record os = TravaOS(idOS);
    ExigeAlteravel(os.integer("idStatusOS"));
    // The version is tested under the order's lock and before any write; a row changed since the
    // dialog read it stops here.
    lida.exige();
    // Read before substitui and altera write, because DiferencasDoServico needs the values as they
    // were.
    const Record antes = LinhaDoServico::le(DonoDoServico::OS, idOS, idServicoPrestadoOS);
    exigeAindaAceito(os, escolhido.servico, antes.integer("idServicoPrestado"));
    // Must precede altera, which reads flComissaoZerada back: when the row being changed is itself
    // among the ticked ones, its bonus has to be gone by then.
    LinhaDoServico::substitui(DonoDoServico::OS, idOS, escolhido);
    const QString mudou = LinhaDoServico::altera(DonoDoServico::OS, idOS, idServicoPrestadoOS, antes, escolhido);
    // `mudou` is empty when nothing differs, and the history line is then written with its heading
    // alone.
    InsereHistoricoOS(idOS, "ALTERAÇÃO DE SERVIÇO PRESTADO: " + mudou);
    transaction.commit();
}

void ExcluiServicoPrestado(int idOS, int idServicoPrestadoOS)
{
    Transaction transaction(db);
    TravaOS(idOS);
    const QString servico = LinhaDoServico::exclui(DonoDoServico::OS, idOS, idServicoPrestadoOS);
    InsereHistoricoOS(idOS, "EXCLUSÃO DO SERVIÇO PRESTADO: " + servico);
    transaction.commit();
}
