#include "post_service/reports/ufrmImpOSPosServico.h"

TfrmImpOSPosServico::TfrmImpOSPosServico() : TfrmRelatorio("Respostas Pós-Serviços")
{
    setFilters(Column{Row{periodo, stretch()}, Row{locais.cbbRegional, locais.cbbFilialAdm, locais.cbbFilial}});
    addPreview({Export::pdf, Export::rtf}, [this] { return MontaRelatorio(); });
}

/// The place is the branch that registered the order; an order without one is left out. An order asked more than once
/// has a record for each time, and each is printed under its own caller.
Sql TfrmImpOSPosServico::MontaQry() const
{
    return Sql(R"(
        select A.nmResposta, P.nmPergunta, OS.cdOS, R.idRegistroPosServico, U.nmUsuario, R.dtRegistro, RE.nmRegional,
               FA.nmFilialAdministrativa, F.nmFilial
        from funRegistroPosServico R
        join funOS OS on OS.idOS = R.idOS
        join tbgRespostaScript A on A.idRegistroPosServico = R.idRegistroPosServico
        join tbgPerguntas P on P.idPergunta = A.idPergunta
        join tbgFilial F on F.idFilial = OS.idFilialCadastro
        join tbgFilialAdministrativa FA on FA.idFilialAdministrativa = F.idFilialAdministrativa
        join tbgRegional RE on RE.idRegional = F.idRegional
        left join vwUsuario U on U.idUsuario = R.idUsuario
        where true ? ?
        order by F.nmFilial, OS.cdOS, R.idRegistroPosServico, A.idPergunta)",
               periodo->where("OS.dtOS"), locais.where());
}

Report TfrmImpOSPosServico::MontaRelatorio() const
{
    return CriaRelatorio("OSPosServico.fr3")
        .data("Relatorio", consulta(MontaQry(), "OSPosServico.SQL"))
        .set("Regional", locais.cbbRegional->currentText())
        .set("FilialAdm", locais.cbbFilialAdm->currentText())
        .set("Filial", locais.cbbFilial->currentText())
        .set("Periodo", periodo->caption("OS de: %1 Até %2"));
}
