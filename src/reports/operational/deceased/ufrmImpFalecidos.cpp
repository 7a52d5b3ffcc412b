/*
 * Prints the orders of a period with a line for each service performed, and a count by service.
 * MontaRelatorio runs two queries, MontaQry for the lines and MontaResumo for the counts, and both
 * paste in the text of condicoes, so the same filters rule both. A new filter belongs in
 * condicoes: added to one query alone, it would make the two parts disagree.
 */
#include "reports/operational/deceased/ufrmImpFalecidos.h"

TfrmImpFalecidos::TfrmImpFalecidos() : TfrmRelatorio("Relatório de Falecidos")
{
    periodo->messages("A data inicial é inválida!", "A data final é inválida!");
    setFilters(Column{
        Row{periodo, stretch(), horas},
        Row{share(1, lstPrestadora), share(1, lstRecebedora), share(1, lstServicoPrestado)},
        Row{share(1, lstTipoOS), share(1, lstReligiao), share(1, Column{rdgTipoAtendimento, rgTipo, chkSeguradora})},
    });
    preferredSize = {1000, 460};
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

Report TfrmImpFalecidos::MontaRelatorio() const
{
    return CriaRelatorio("Falecidos.fr3")
        .data("Relatorio", consulta(MontaQry(), "Relatório de Falecidos - MontaQry.sql"))
        .data("Resumo", consulta(MontaResumo(), "Relatório de Falecidos - Monta Resumo Serviço.sql"))
        .set("Filial", lstPrestadora->textOr("TODAS AS FILIAIS"))
        .set("Periodo", periodo->caption());
}

/// Qtd is 1 on the last line of each order, so that its sum counts the orders.
Sql TfrmImpFalecidos::MontaQry() const
{
    // The window of lead and the final sort share this text, because Qtd is right only if both run
    // in the same order. An order 10 with three services gives 0, 0, 1: the first two lines are
    // followed by another 10, the third is not. The very last line has no next one, so the
    // comparison is null and falls to the else, 1. The key at the end settles the order of equal
    // services.
    const Sql ordem("OS.cdOS, SP.nmServicoPrestado nulls first, SPO.idServicoPrestadoOS");
    // Where no performing branch is recorded, the registering one is shown in its place, though
    // the filter of lstPrestadora looks at SPO alone.
    return Sql(R"(
        select OS.cdOS, P.nmPessoa as nmFalecido, coalesce(FC.nmFilial, FP.nmFilial) as nmFilialPrestadora,
               FD.nmFilial as nmFilialRecebedora, PF.dtNascimento, PF.dtFalecimento,
               coalesce(SP.nmServicoPrestado, 'SEM SERVIÇO INFORMADO') as nmServicoPrestado,
               C.cdContrato, T.nmTipoOS, R.nmReligiao, U.nmPessoa as UsuarioCadastro,
               case when lead(OS.cdOS) over (order by ?) = OS.cdOS then 0 else 1 end as Qtd,
               case OS.flAtendimentoPorTelefone when false then 'Presencial' when true then 'Por Telefone' end
                   as dsTipoAtendimento,
               OS.flAtendimentoPorTelefone
        from funOS OS
        join tbgPessoa P on P.idPessoa = OS.idPessoaFalecida
        join tbgPessoaFisica PF on PF.idPessoa = OS.idPessoaFalecida
        join tbgFilial FP on FP.idFilial = OS.idFilialCadastro
        join tbgFilial FD on FD.idFilial = OS.idFilialDestino
        join funTipoOS T on T.idTipoOS = OS.idTipoOS
        left join funServicoPrestadoOS SPO on SPO.idOS = OS.idOS
        left join funServicoPrestado SP on SP.idServicoPrestado = SPO.idServicoPrestado
        left join tbgFilial FC on FC.idFilial = SPO.idFilialPrestadora
        left join cntContrato C on C.idContrato = OS.idContrato
        left join tbgPessoa U on U.idPessoa = OS.idUsuarioCadastro
        left join tbgReligiao R on R.idReligiao = PF.idReligiao
        where true ?
        order by ?)",
               ordem, condicoes(), ordem);
}

/// An order without services is in the list, but not here.
Sql TfrmImpFalecidos::MontaResumo() const
{
    return Sql(R"(
        select SP.nmServicoPrestado, count(*) as Qtd
        from funOS OS
        join tbgPessoaFisica PF on PF.idPessoa = OS.idPessoaFalecida
        join funTipoOS T on T.idTipoOS = OS.idTipoOS
        join funServicoPrestadoOS SPO on SPO.idOS = OS.idOS
        left join funServicoPrestado SP on SP.idServicoPrestado = SPO.idServicoPrestado
        where true ?
        group by SP.nmServicoPrestado
        order by SP.nmServicoPrestado nulls first)",
               condicoes());
}

/// The providing branch is the one that performed the service, not the one that registered the order.
Sql TfrmImpFalecidos::condicoes() const
{
    // A condition on SPO also drops the orders without services, whose SPO columns are null after
    // the left join. The insurer box keeps an order whenever its requester is registered as a
    // legal person.
    return horas->where("OS.dtOS", periodo)
        .add(rdgTipoAtendimento->where("OS.flAtendimentoPorTelefone"))
        .add(rgTipo->where("OS.flOSDeMembro"))
        .add(lstPrestadora->where("SPO.idFilialPrestadora"))
        .add(lstRecebedora->where("OS.idFilialDestino"))
        .add(lstServicoPrestado->where("SPO.idServicoPrestado"))
        .add(lstTipoOS->where("OS.idTipoOS"))
        .add(lstReligiao->where("PF.idReligiao"))
        .addIf(chkSeguradora->isChecked(), "and OS.idPessoaSolicitante in (select idPessoa from tbgPessoaJuridica)");
}
