/*
 * Works out the bonuses of the executor and the helper of one leg. ComissaoDaPerna asks comissaoDe
 * once for each crew member who has a career type, and that function chooses between the hour's
 * bonus, the distance band and the service's own value. LeTipoDeCarreira supplies the career types
 * that callers put in the leg.
 */
#include "service_orders/provided/comissao.h"

namespace {

enum class Papel { Executante, Ajudante };

// The name must match a column of both the service row and the band query: an on-call helper gives
// "vlComissaoSobreAvisoAjudante", a monthly executor "vlComissaoExecutante".
QString colunaDe(Papel papel, bool sobreAviso)
{
    return QString("vlComissao%1%2")
        .arg(sobreAviso ? "SobreAviso" : "", papel == Papel::Executante ? "Executante" : "Ajudante");
}

/// A band holds the half distances from qtDe to qtAte + 0.99, the return trip or not.
Decimal daFaixa(const Record& servico, int km, const QString& coluna)
{
    // Half of a whole number of kilometres ends in .0 or .5, so one decimal loses nothing and no
    // half falls between 12.99 and 13. A leg of 25 km looks up 12.5, which a band from 10 to 12
    // holds. Should bands overlap, the one that starts lowest wins.
    const Record faixa = db.first(R"(
        select vlComissaoExecutante, vlComissaoAjudante, vlComissaoSobreAvisoExecutante, vlComissaoSobreAvisoAjudante
        from funComissaoServicoPrestado
        where idServicoPrestado = ? and ?::numeric between qtDe and qtAte + 0.99
        order by qtDe, idComissao
        limit 1)",
                                  servico["idServicoPrestado"], Decimal(km).dividedBy(2, 1, Rounding::truncate));
    if (!faixa)
        throw Error(QString("O serviço %1 não tem comissão para %2 km.")
                        .arg(servico.text("nmServicoPrestado").trimmed())
                        .arg(km));
    return faixa.decimal(coluna);
}

Decimal daHora(const Record& servico, const PernaDoServico& perna, bool sobreAviso)
{
    const Value valor = db.value("select fnCalculaComissaoServicoPrestadoPorHoraSobreAviso(?, ?, ?, ?)", perna.inicio,
                                 perna.fim, servico["idServicoPrestado"], sobreAviso);
    // Null means that the function found no bonus for these hours; it is raised so that it cannot
    // pass for a zero.
    if (valor.isNull())
        throw Error("O serviço " + servico.text("nmServicoPrestado").trimmed() +
                    " não tem comissão para esse horário.");
    return valor.decimal();
}

Decimal comissaoDe(Papel papel, int tipo, const Record& servico, const PernaDoServico& perna, DonoDoServico dono)
{
    // A true zero, not a missing value: it is decided before any lookup, so a missing band or hour
    // raises nothing for this career.
    if (tipo == TipoDeCarreira::ComTercoSalarioBase && !servico.flag("flDiaria"))
        return 0;
    const bool sobreAviso = tipo == TipoDeCarreira::SobreAviso;
    const QString coluna = colunaDe(papel, sobreAviso);
    // The hour's bonus is the executor's. The helper of such a service has the service's own value in an order,
    // and in a sale what its distance gives when the service pays by bands.
    if (servico.flag("flComissaoPorHora") && papel == Papel::Executante)
        return daHora(servico, perna, sobreAviso);
    // Only the helper gets this far with a service paid by the hour. If it also pays by bands, an
    // order stops here with the service's value, while a sale of 25 km goes on to the band that
    // holds 12.5.
    if (servico.flag("flComissaoPorHora") && dono == DonoDoServico::OS)
        return servico.decimal(coluna);
    if (servico.flag("flComissaoPorFaixas"))
        return daFaixa(servico, perna.km, coluna);
    return servico.decimal(coluna);
}

} // namespace

int LeTipoDeCarreira(int idCarreira)
{
    // The numbers must stay equal to the constants of TipoDeCarreira. The hourly test comes first,
    // so a career not paid by the hour is -1 even if it has the third of the base salary.
    const Record carreira = db.first(R"(
        select case when not flPorHora then -1 when flTercoSalarioBase then 1 else 0 end as tipo
        from dbFolha.vwCarreiraAtiva
        where idCarreira = ?)",
                                     idCarreira);
    if (!carreira)
        throw Error(QString("A carreira %1 não está ativa na folha de pagamento.").arg(idCarreira));
    return carreira.integer("tipo");
}

ComissoesDaPerna ComissaoDaPerna(const Record& servico, const PernaDoServico& perna, DonoDoServico dono)
{
    // A crew member without a career type is skipped, and that bonus stays as the struct
    // initialises it.
    ComissoesDaPerna comissoes;
    if (perna.tipoExecutante)
        comissoes.executante = comissaoDe(Papel::Executante, *perna.tipoExecutante, servico, perna, dono);
    if (perna.tipoAjudante)
        comissoes.ajudante = comissaoDe(Papel::Ajudante, *perna.tipoAjudante, servico, perna, dono);
    return comissoes;
}
