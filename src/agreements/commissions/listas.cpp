/*
 * Supplies the filter lists, the reducer lookup and the month rules that the reports of this area
 * call.
 */
#include "agreements/commissions/listas.h"

FilterList listaUsuariosAtivos()
{
    return {Sql(R"(select U.idPessoa, U.nmLogin || ' - ' || P.nmPessoa
                   from segUsuario U
                   join tbgPessoa P on P.idPessoa = U.idPessoa
                   join tbgFilial F on F.idFilial = U.idFilial
                   where U.dtInativo is null)"),
            Sql("U.nmLogin, 1")};
}

FilterList listaFuncionarios()
{
    // An employee with two open careers would appear twice without the distinct.
    return {Sql(R"(select distinct F.idFuncionario, F.nmFuncionario
                   from dbFolha.folCarreira C
                   join dbFolha.folFuncionario F on F.idFuncionario = C.idFuncionario
                   where C.dtFim is null)"),
            Sql("2, 1")};
}

Decimal redutorDoGrupo(int idGrupoComissao)
{
    const Record grupo = db.first("select vlRedutor from funGrupoComissao where idGrupoComissao = ?", idGrupoComissao);
    // A null reducer is refused like a missing group, since reading it as zero would overstate the
    // net.
    if (!grupo || grupo.isNull("vlRedutor"))
        throw Error(QString("O grupo de comissão %1 não está cadastrado ou não tem redutor.").arg(idGrupoComissao));
    return grupo.decimal("vlRedutor");
}

QDate competenciaAnterior(QDate dia)
{
    // Starts from day 1, so the length of the month plays no part: 15 January 2024 gives 1
    // December 2023.
    return QDate(dia.year(), dia.month(), 1).addMonths(-1);
}

void exigeMesmaCompetencia(QDate inicio, QDate fim, QWidget* foco)
{
    // The year is compared too, or January 2023 to January 2024 would pass.
    require(inicio.year() == fim.year() && inicio.month() == fim.month(), "Somente Período na Mesma Competência!", foco,
            Refusal::information);
}
