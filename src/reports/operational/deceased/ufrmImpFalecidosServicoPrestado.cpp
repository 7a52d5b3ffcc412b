#include "reports/operational/deceased/ufrmImpFalecidosServicoPrestado.h"

namespace {

/// The columns of both halves; P and PF are the deceased, FC the branch that performed the service.
const char* const colunas = R"(
    P.nmPessoa as nmFalecido, FC.nmFilial as nmFilialCadastro, FD.nmFilial as nmFilialDestino,
    PF.dtNascimento, PF.dtFalecimento,
    coalesce(floor((PF.dtFalecimento::date - PF.dtNascimento::date) / 365.25)::integer::text, '-') as idade,
    SP.nmServicoPrestado, SP.idServicoPrestado, SPO.dtCadastro, V.dsPlaca,
    coalesce(SPO.nmExecutante, C.nmFuncionario) as nmExecutante)";

const char* const executanteEVeiculo = R"(
    left join dbFolha.vwCarreira C on C.idCarreira = SPO.idCarreiraExecutante
    left join funServicoPrestado SP on SP.idServicoPrestado = SPO.idServicoPrestado
    left join frtVeiculo V on V.idVeiculo = SPO.idVeiculo)";

} // namespace

TfrmImpFalecidosServicoPrestado::TfrmImpFalecidosServicoPrestado()
    : TfrmRelatorio("Relatório de Falecidos por Serviço Prestado")
{
    periodo->messages("A data inicial é inválida!", "A data final é inválida!");
    horas->start->setObjectName("EdtHrInicio");
    horas->end->setObjectName("EdtHrFim");
    horasFalecimento->start->setObjectName("EdtHrInicioFalecimento");
    horasFalecimento->end->setObjectName("EdtHrFimFalecimento");
    lstPrestadora->follows(cbbCmbCoordenador, "idCoordenador");
    lstPrestadora->follows(cbbCmbEmpresa, "idEmpresa");
    lstPrestadora->follows(chklstRegional, "idRegional");
    // The receiving branches are never narrowed, but a click on the regionals clears them too.
    chklstRegional->changed.listen([this] { lstRecebedora->refill(); });
    setFilters(Column{
        Row{periodo, stretch(), Column{horas, horasFalecimento}},
        Row{share(1, cbbCmbCoordenador), share(1, cbbCmbEmpresa), share(1, CmbCausaDeMorte)},
        share(1, Row{chklstRegional, lstPrestadora, lstRecebedora, lstServicoPrestado}),
        Row{share(1, rgMostrarOS), share(1, rgTipo)},
    });
    preferredSize = {1000, 480};
    addPreview({Export::pdf, Export::rtf, Export::jpeg}, [this] { return MontaRelatorio(); });
}

Report TfrmImpFalecidosServicoPrestado::MontaRelatorio() const
{
    const Sql principal = MontaQry();
    const Sql lista("select * from (?) X order by nmServicoPrestado, dtCadastro, cdOS", principal);
    const Sql resumo(R"(
        select X.nmServicoPrestado, count(*) as qtd
        from (?) X
        group by X.nmServicoPrestado
        order by X.nmServicoPrestado)",
                     principal);
    return CriaRelatorio("FalecidosServicoPrestado.fr3")
        .data("frxDBDataset1", db.query(lista))
        .data("Resumo", db.query(resumo))
        .set("Coordenador", cbbCmbCoordenador->currentText())
        .set("Filial", lstPrestadora->textOr("TODAS AS FILIAIS PRESTADORA"))
        .set("Regional", chklstRegional->textOr("TODAS AS REGIONAIS"))
        .set("Empresa", cbbCmbEmpresa->currentText())
        .set("Periodo", periodo->caption());
}

Sql TfrmImpFalecidosServicoPrestado::MontaQry() const
{
    switch (rgTipo->index()) {
    case os: return servicosDasOS();
    case venda: return servicosDasVendas();
    default: return Sql("? union all ?", servicosDasOS(), servicosDasVendas());
    }
}

/// An order without a service performed is left out. The period is that of the death.
Sql TfrmImpFalecidosServicoPrestado::servicosDasOS() const
{
    return Sql(R"(
        select OS.cdOS, ?
        from funOS OS
        left join funServicoPrestadoOS SPO on SPO.idOS = OS.idOS ?
        join tbgPessoa P on P.idPessoa = OS.idPessoaFalecida
        join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
        join tbgFilial FC on FC.idFilial = SPO.idFilialPrestadora
        join tbgFilial FD on FD.idFilial = OS.idFilialDestino
        where true ?)",
               Sql(colunas), Sql(executanteEVeiculo), condicoes("PF.dtFalecimento"));
}

/// The deceased is that of the sale's order, if any; the selling branch stands for the receiving one. The period is
/// that of the sale.
Sql TfrmImpFalecidosServicoPrestado::servicosDasVendas() const
{
    return Sql(R"(
        select VE.cdVenda as cdOS, ?
        from funVenda VE
        left join funOS OS on OS.idOS = VE.idOS
        left join funServicoPrestadoVenda SPO on SPO.idVenda = VE.idVenda ?
        left join tbgPessoa P on P.idPessoa = OS.idPessoaFalecida
        left join tbgPessoaFisica PF on PF.idPessoa = P.idPessoa
        join tbgFilial FC on FC.idFilial = SPO.idFilialPrestadora
        join tbgFilial FD on FD.idFilial = VE.idFilialVende
        where true ?)",
               Sql(colunas), Sql(executanteEVeiculo), condicoes("VE.dtVenda"));
}

/// A sale without an order has no member flag, and so is left out as soon as one is chosen.
Sql TfrmImpFalecidosServicoPrestado::condicoes(const char* momento) const
{
    return horas->where(momento, periodo)
        .add(horasFalecimento->whereWithinEachDay(momento))
        .add(rgMostrarOS->where("OS.flOSDeMembro"))
        .add(cbbCmbCoordenador->where("FC.idCoordenador"))
        .add(cbbCmbEmpresa->where("FC.idEmpresa"))
        .add(chklstRegional->where("FC.idRegional"))
        .add(lstPrestadora->where("FC.idFilial"))
        .add(lstRecebedora->where("FD.idFilial"))
        .add(lstServicoPrestado->where("SP.idServicoPrestado"))
        .add(CmbCausaDeMorte->where("OS.idCausaMorte"));
}
