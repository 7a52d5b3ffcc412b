/*
 * Builds and previews the printed order. Imprime runs the loaders, which store their results in
 * members, and Visualizar sends those members to the report, so the loaders must have run for the
 * same order first. The print lock and the writing of the totals are free functions that the
 * attendance sheet calls too.
 */
#include "service_orders/printing/ufrmImpOS.h"

#include "core/relatorios.h"
#include "service_orders/ordem.h"
#include "service_orders/printing/consultas.h"

TfrmImpOS::TfrmImpOS() : TfrmLocalizaOS(SomenteOS, "Impressão de OS")
{
    besideScope->addWidget(chkOcultaValor);
}

void TfrmImpOS::MontaQryPrincipal(int idOS)
{
    qryPrincipal = ImpressaoOS::PrincipalDaOS(idOS);
    // The amounts come from the order as LeOS loads it, in the form that exibidos() gives, and not
    // from the rows queried above.
    totais = totaisDe(LeOS(idOS)).exibidos();
}

void TfrmImpOS::MontaQryComponentes(int idOS)
{
    qryComponentes = ImpressaoOS::Componentes(idOS);
}

void TfrmImpOS::MontaQryProcedimento(int idOS)
{
    qryProcedimentos = ImpressaoOS::Procedimentos(idOS);
}

void TfrmImpOS::MontaQryObsDetalhamento(int idOS)
{
    qryObs = ImpressaoOS::ObsDetalhamento(idOS);
}

void TfrmImpOS::VerificaServicoSalaVelorio(int idOs)
{
    MensagemCafe = ImpressaoOS::TemSalaDeVelorio(idOs, false);
}

void TfrmImpOS::VerificaServicoSalaVelorioGratidao(int idOs)
{
    MensagemCafeGratidao = ImpressaoOS::TemSalaDeVelorio(idOs, true);
}

void exigeImpressaoLiberada(const Rows& principal)
{
    // An order without rows has no lock to honour, and the test also keeps first() off an empty
    // result.
    require(principal.isEmpty() || !principal.first().flag("flBloqueiaImpressao"),
            "OS com Pendência de Impressão de Pulseira, Imprima a mesma antes de prosseguir", Refusal::information);
}

void poeValoresDaOS(Report& report, const TotaisOS& totais)
{
    // The two credits go out as one figure: 300.00 and 50.00 reach the paper as 350.00.
    report.set("vlSubTotal", totais.vlSubTotal)
        .set("vlCreditos", totais.vlCredito + totais.vlCreditoTaxaDoExequor)
        .set("vlDescontoOS", totais.vlDesconto)
        .set("vlTotal", totais.vlTotal());
}

void TfrmImpOS::Visualizar()
{
    exigeImpressaoLiberada(qryPrincipal);
    Report report = ImpressaoOS::PapelDoCliente("OS.fr3");
    // "ExibeValor" is sent only to hide the values; with the box clear the paper keeps its own
    // setting. The amounts are set either way.
    if (chkOcultaValor->isChecked())
        report.set("ExibeValor", false);
    poeValoresDaOS(report, totais);
    report.set("MensagemCafe", MensagemCafe)
        .set("MensagemCafeGratidao", MensagemCafeGratidao)
        .data("Principal", qryPrincipal)
        .data("Componentes", qryComponentes)
        .data("Procedimentos", qryProcedimentos)
        .data("ObsDetalhamento", qryObs)
        .preview(this, {Export::pdf, Export::rtf, Export::xls, Export::jpeg});
}

void TfrmImpOS::Imprime(int idOS)
{
    MontaQryPrincipal(idOS);
    MontaQryComponentes(idOS);
    MontaQryProcedimento(idOS);
    MontaQryObsDetalhamento(idOS);
    VerificaServicoSalaVelorio(idOS);
    VerificaServicoSalaVelorioGratidao(idOS);
    Visualizar();
}
