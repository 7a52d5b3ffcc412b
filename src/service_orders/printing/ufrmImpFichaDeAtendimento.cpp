/*
 * Builds and previews the attendance sheet of one order. Each entry point first settles the two
 * mode flags, then fills the row sets and totals kept in members, and ends in Visualizar, which
 * picks the paper by those flags. Visualizar runs no query itself: it shows whatever the members
 * hold at that moment.
 */
#include "service_orders/printing/ufrmImpFichaDeAtendimento.h"

#include "core/relatorios.h"
#include "service_orders/ordem.h"
#include "service_orders/printing/consultas.h"
#include "service_orders/printing/ufrmImpOS.h"

TfrmImpFichaDeAtendimento::TfrmImpFichaDeAtendimento() : TfrmLocalizaOS(SomenteOS, "Imprimir Ficha de Atendimento")
{
    // The button is found by its caption, so this depends on the base dialog having created it
    // with the text "OK"; under another caption nothing is renamed.
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->text() == "OK")
            button->setText("Visualizar");
}

/// The sheet of a branch in Ceará carries the state's health notice.
void TfrmImpFichaDeAtendimento::MontaQryPrincipal(int idOS, const QList<int>& idComponetesSelecionados)
{
    qryPrincipal = ImpressaoOS::PrincipalDaFicha(idOS, idComponetesSelecionados);
    // Testing for rows first keeps first() off an empty result, which leaves the notice out. The
    // trim lets a padded "CE " match.
    MensagemCovid = !qryPrincipal.isEmpty() && qryPrincipal.first().text("sgEstadoFilial").trimmed() == "CE";
    totais = totaisDe(LeOS(idOS)).exibidos();
}

void TfrmImpFichaDeAtendimento::MontaQryParcelas(int idOS)
{
    qryParcelas = ImpressaoOS::Parcelas(idOS);
}

void TfrmImpFichaDeAtendimento::MontaQryObsDetalhamento(int idOS)
{
    qryObs = ImpressaoOS::ObsDetalhamento(idOS);
}

void TfrmImpFichaDeAtendimento::MontaQryComponentes(int idOS)
{
    qryComponentesOS = ImpressaoOS::Componentes(idOS);
}

void TfrmImpFichaDeAtendimento::MontaComponentesSelecionados(int idOS, const QList<int>& idComponetesSelecionados)
{
    // Reads flFichaUnificada, so the caller must have set the flag before this query.
    qryComponentesSelecionados = ImpressaoOS::ComponentesSelecionados(idOS, idComponetesSelecionados, flFichaUnificada);
}

void TfrmImpFichaDeAtendimento::Visualizar()
{
    exigeImpressaoLiberada(qryPrincipal);
    // Both special modes share the customised paper; "Unificado" below tells it which of the two
    // it shows.
    const bool personalizada = flComponentesSelecionados || flFichaUnificada;
    Report report =
        ImpressaoOS::PapelDoCliente(personalizada ? "FichaDeAtendimentoPersonalizado.fr3" : "FichaDeAtendimento.fr3");
    poeValoresDaOS(report, totais);
    report.set("Unificado", flFichaUnificada)
        .set("MensagemCovid", MensagemCovid)
        .data("Principal", qryPrincipal)
        .data("Parcelas", qryParcelas)
        .data("ObsDetalhamento", qryObs)
        .data("ComponentesSelecionados", qryComponentesSelecionados)
        .data("ComponentesOS", qryComponentesOS)
        .preview(this, {Export::pdf, Export::rtf, Export::jpeg});
}

void TfrmImpFichaDeAtendimento::Imprime(int idOS)
{
    // Clears what an earlier run on the same object may have left, since Visualizar would pass it
    // on to the paper.
    flComponentesSelecionados = flFichaUnificada = false;
    qryComponentesSelecionados = {};
    MontaQryPrincipal(idOS, {});
    MontaQryComponentes(idOS);
    MontaQryParcelas(idOS);
    MontaQryObsDetalhamento(idOS);
    Visualizar();
}

void TfrmImpFichaDeAtendimento::ImprimeSeparando(int idOS, const QList<int>& marcadas)
{
    flFichaUnificada = false;
    // With no line ticked the sheet falls back to the ordinary paper, the one Imprime uses.
    flComponentesSelecionados = !marcadas.isEmpty();
    MontaQryPrincipal(idOS, marcadas);
    MontaQryObsDetalhamento(idOS);
    MontaQryComponentes(idOS);
    MontaQryParcelas(idOS);
    if (flComponentesSelecionados)
        MontaComponentesSelecionados(idOS, marcadas);
    Visualizar();
}

/// The lines of the unified sheet are all the order's, and "ComponentesOS" stays empty.
void TfrmImpFichaDeAtendimento::ImprimeUnificada(int idOS)
{
    // Must come before MontaComponentesSelecionados, which hands this flag to its query.
    flFichaUnificada = true;
    flComponentesSelecionados = false;
    qryComponentesOS = {};
    MontaComponentesSelecionados(idOS, {});
    MontaQryPrincipal(idOS, {});
    MontaQryParcelas(idOS);
    MontaQryObsDetalhamento(idOS);
    Visualizar();
}
