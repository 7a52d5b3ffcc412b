/*
 * Reports how long the services of orders took, in a detail list, a summary per vehicle and a
 * summary per branch. MontaRelatorio opens a transaction, has MontaTabela stage the filtered
 * services in a temporary table, and reads that table three times. The filters are therefore
 * applied in one place only, and a new filter belongs in MontaTabela. The staging must come before
 * the reads and inside the same transaction.
 */
#include "reports/operational/services/ufrmImpDeadlineServicoExequor.h"

TfrmImpDeadlineServicoExequor::TfrmImpDeadlineServicoExequor() : TfrmRelatorio("Deadline - Serviço Exequor")
{
    // The region narrows both lists, and the performing branch also follows the administrative
    // one. The receiving branch follows neither, as it may lie in another region.
    cbbFilialAdministrativa->follows(cbbRegional, "F.idRegional");
    cmbFilialPrestadora->follows(cbbRegional, "idRegional");
    cmbFilialPrestadora->follows(cbbFilialAdministrativa, "idFilialAdministrativa");
    // Zero means that the filter is off: MontaTabela adds these three conditions only for values
    // above 0.
    for (TIntegerEdt* edit : {edtNumOS, edtDe, edtAte})
        edit->setValor(0);
    setFilters(Column{
        Row{periodo, edtNumOS, stretch()},
        Row{share(1, cbbRegional), share(1, cbbFilialAdministrativa)},
        Row{share(1, cmbFilialPrestadora), share(1, cmbFilialRecebedora)},
        Row{share(1, cmbServicoPrestado), share(1, cmbVeiculo)},
        Row{Group{"Tempo Inicio da OS(horas)", Row{edtDe, edtAte}}, stretch()},
    });
    preferredSize = {760, 330};
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

/// The services that pass the filters, staged once so that the detail and both summaries read the same rows.
/// The first and the last departure are taken over every line of the order, whatever the filters; the order's
/// kilometres only over the lines that pass them. In the open transaction, whose end drops the table.
void TfrmImpDeadlineServicoExequor::MontaTabela() const
{
    // The lateral select is an aggregate without grouping, so it gives exactly one row per service
    // line and the cross join drops none. An order with no departure gets null times there.
    // Executor, helper and vehicle are left joins, so a service that lacks them stays in the
    // detail, while one whose order has no deceased or no applicant on record falls out through
    // the inner joins.
    Sql selecao(R"(
        select OS.cdOS, OS.dtOS, OS.dtExecutada, OS.dtConcluida, PS.nmPessoa as Solicitante, PF.nmPessoa as Falecido,
               F.nmFilial, FE.nmFuncionario as Executante, FJ.nmFuncionario as Ajudante, SO.dsDe, SO.dsPara,
               V.dsPlaca || ' - ' || M.nmModelo as Veiculo, V.dsPlaca, M.nmModelo, SO.dtCadastro,
               SO.dtHrInicioVeiculo, SO.dtHrFimVeiculo, SO.qtServicoPrestado, SP.nmServicoPrestado,
               fnCalculaDuracao(SO.dtHrInicioVeiculo, SO.dtHrFimVeiculo) as dsTempo,
               fnCalculaDuracao(OS.dtOS, OS.dtExecutada) as dsTempoExecucao,
               fnCalculaDuracao(OS.dtOS, OS.dtConcluida) as dsTempoConclusao,
               fnCalculaDuracao(OS.dtExecutada, OS.dtConcluida) as dsTempoAndamento,
               minutes_between(SO.dtHrInicioVeiculo, SO.dtHrFimVeiculo) as qtMinutos,
               sum(SO.qtServicoPrestado) over (partition by OS.idOS) as QtdKmOS,
               MMT.TempoInicio, MMT.TempoFinal, MMT.qtMinutosInicio
        from funServicoPrestadoOS SO
        join funServicoPrestado SP on SP.idServicoPrestado = SO.idServicoPrestado
        join funOS OS on OS.idOS = SO.idOS
        join tbgPessoa PF on PF.idPessoa = OS.idPessoaFalecida
        join tbgPessoa PS on PS.idPessoa = OS.idPessoaSolicitante
        join tbgFilial F on F.idFilial = OS.idFilialCadastro
        left join dbFolha.folCarreira CE on CE.idCarreira = SO.idCarreiraExecutante
        left join dbFolha.folFuncionario FE on FE.idFuncionario = CE.idFuncionario
        left join dbFolha.folCarreira CA on CA.idCarreira = SO.idCarreiraAjudante
        left join dbFolha.folFuncionario FJ on FJ.idFuncionario = CA.idFuncionario
        left join frtVeiculo V on V.idVeiculo = SO.idVeiculo
        left join frtModelo M on M.idModelo = V.idModelo
        cross join lateral (
            select fnCalculaDuracao(OS.dtOS, min(MM.dtHrInicioVeiculo)) as TempoInicio,
                   fnCalculaDuracao(OS.dtOS, max(MM.dtHrInicioVeiculo)) as TempoFinal,
                   minutes_between(OS.dtOS, min(MM.dtHrInicioVeiculo)) as qtMinutosInicio
            from funServicoPrestadoOS MM
            where MM.idOS = OS.idOS) MMT
        where ?)",
                filialVisivel("OS.idFilialCadastro"));
    // The period is tested on the date of the order, not on that of the service. The limits are
    // typed in hours and compared in minutes, both ends included: 2 to 5 becomes 120 to 300, so an
    // order whose first departure came after 301 minutes is out. Once either limit is set, orders
    // without a departure drop out too, because their null fails the comparison. The product is
    // taken in 64 bits so that a large number of hours cannot overflow.
    selecao.add(periodo->where("OS.dtOS"))
        .addIf(edtNumOS->Valor() > 0, "and OS.cdOS = ?", edtNumOS->Valor())
        .add(cbbRegional->where("F.idRegional"))
        .add(cbbFilialAdministrativa->where("F.idFilialAdministrativa"))
        .add(cmbFilialPrestadora->where("F.idFilial"))
        .add(cmbFilialRecebedora->where("OS.idFilialDestino"))
        .add(cmbServicoPrestado->where("SP.idServicoPrestado"))
        .add(cmbVeiculo->where("V.idVeiculo"))
        .addIf(edtDe->Valor() > 0, "and MMT.qtMinutosInicio >= ?", qint64(edtDe->Valor()) * 60)
        .addIf(edtAte->Valor() > 0, "and MMT.qtMinutosInicio <= ?", qint64(edtAte->Valor()) * 60);
    // "On commit drop" ties the table to the transaction the caller has open. Without one, the
    // statement would commit by itself and the table would be gone before the first read.
    db.run(Sql("create temporary table DeadLineServico on commit drop as ?", selecao));
}

Report TfrmImpDeadlineServicoExequor::MontaRelatorio() const
{
    // The report stores nothing: what it stages is rolled back.
    const Transaction leitura(db);
    // The three queries below name the staged table, so none of them can move above this call.
    MontaTabela();
    const Rows relatorio = consulta(Sql("select * from DeadLineServico order by nmFilial, cdOS, dtCadastro"),
                                    "Deadline Serviço Exequor - MontaRelatório.sql");
    // One row per plate and model; services without a vehicle have a null plate and are left out.
    // Three services of one vehicle on two orders give qtServico 3 and qtOS 2. Services with null
    // minutes still count but add nothing to the time.
    const Rows resumo = consulta(Sql(R"(
        select dsPlaca, nmModelo, sum(qtServicoPrestado) as qtKmPrestado, count(*) as qtServico,
               count(distinct cdOS) as qtOS, sum(qtMinutos) as qtMinutos,
               fnDuracaoMinutos(sum(qtMinutos)::integer) as dsTempo
        from DeadLineServico
        where dsPlaca is not null
        group by dsPlaca, nmModelo
        order by dsPlaca, nmModelo)"),
                                 "Deadline Serviço Exequor - MontaResumo.sql");
    // One row per order. The average divides by every order, those without a departure too, and drops the
    // fraction of a minute.
    const Rows resumoFilial = db.query(Sql(R"(
        select nmFilial, sum(qtMinutosInicio) as MinutoTotal, count(*) as QtdOS,
               fnDuracaoMinutos(sum(qtMinutosInicio)::integer) as dsTempoTotal,
               (sum(qtMinutosInicio) / count(*))::integer as tempoMedio,
               fnDuracaoMinutos((sum(qtMinutosInicio) / count(*))::integer) as dsTempoMedio,
               fnDuracaoMinutos(min(qtMinutosInicio)) as dsTempoMinimo,
               fnDuracaoMinutos(max(qtMinutosInicio)) as dsTempoMaximo
        from (select distinct cdOS, nmFilial, qtMinutosInicio from DeadLineServico) X
        group by nmFilial
        order by nmFilial)"));
    // ResumoFilial works on orders, not services: an order with four services enters its sums
    // once. Orders with 30 and 60 minutes and a third without a departure total 90 and average 90
    // / 3 = 30, while the minimum stays 30 because min skips the null.
    return CriaRelatorio("DeadlineServicoExequor.fr3")
        .data("Relatorio", relatorio)
        .data("REsumo", resumo)
        .data("ResumoFilial", resumoFilial)
        .set("Periodo", periodo->caption("Período: %1 Até %2"))
        .set("Regional", "Regional: " + cbbRegional->currentText())
        .set("FilialAdm", "Filial ADM: " + cbbFilialAdministrativa->currentText())
        .set("FilialPrestadora", "Filial Prestadora: " + cmbFilialPrestadora->currentText())
        .set("FilialRecebedora", "Filial Recebedora: " + cmbFilialRecebedora->currentText())
        .set("ServicoPrestado", "Serviço Prestado: " + cmbServicoPrestado->currentText())
        .set("Veiculo", "Veículo: " + cmbVeiculo->currentText());
}
