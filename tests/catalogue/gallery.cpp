/*
 * Opens the catalogue's windows on prepared records and photographs them. A form is either shown
 * directly or opened modally, in which case a queued photographed() answers it, so there must be
 * as many answers as windows, queued before the first opens.
 */
#include "support/Gallery.h"
#include "catalogue/area.h"
#include "catalogue/coverages/ufrmCobertura.h"
#include "catalogue/coverages/ufrmSelecionaServico.h"
#include "catalogue/services/ufrmAdicionarDocumento.h"
#include "catalogue/services/ufrmCadContaContabil.h"
#include "catalogue/services/ufrmCadGrupoServico.h"
#include "catalogue/services/ufrmCadServico.h"
#include "catalogue/small/ufrmCadArquivoImpressao.h"

#include <QTest>

// Constructed with the program's other globals, before the tests run.
const TestedArea tested(catalogueArea);

TEST_F(Gallery, TfrmCadArquivoImpressao)
{
    TfrmCadArquivoImpressao form;
    form.Secundaria = true;
    show(form);
}

/// A service that has all the detail pages.
TEST_F(Gallery, TfrmCadServico)
{
    db.run("update cntServico set flTaxaDoExequor = true, flSeguro = true where idServico = 1");
    TfrmCadServico form;
    // The key and the flags are set before the form is shown, since showing it is what is
    // photographed.
    form.Secundaria = form.LocalizaID = true;
    form.ChaveID = 1;
    show(form);
}

TEST_F(Gallery, LookupsOfTheServiceRegistry)
{
    // One answer for each of the three modal windows below.
    user.expect({photographed(), photographed(), photographed()});
    Geral.CriaFormSP<TfrmCadGrupoServico>();
    Geral.CriaFormSP<TfrmCadContaContabil>();
    TfrmAdicionarDocumento(8).ShowModal();
}

TEST_F(Gallery, CoverageDialogs)
{
    user.expect({photographed(), photographed()});
    TfrmSelecionaServico({}).ShowModal();
    // The view is of the coverages of a contract, so an order without one would not do.
    TfrmCobertura(db.value("select min(idOS) from funOS where idContrato is not null").integer()).ShowModal();
}

TEST_F(Gallery, BonusTablesAndTheirDialogs)
{
    auto& form = user.open<TfrmCad_SP>("Serviço Prestado");
    for (const auto& [key, page] : {std::pair{2, "Premiação por Faixas"}, {6, "Premiação Por Horas"}}) {
        form.Localiza(key);
        photograph(form, QString::number(key));
        // "Alterar" works on the selected row, so one is selected first.
        user.grid(user.page(form, page)).selectFirst();
        user.expect({photographed()});
        user.click(form, "Alterar");
    }
}

/// A full credit typed anew, with the reduced ones that it derives to four places, and a cell that keeps more refused.
TEST_F(Gallery, CreditGridRefusingACell)
{
    auto& form = user.open("Definir valores dos Créditos");
    auto& table = user.find<QTableWidget>(form, "stgCreditos");
    const auto type = [&](int row, int column, const QString& text) {
        table.setCurrentCell(row, column);
        table.editItem(table.item(row, column));
        QTest::keyClicks(table.indexWidget(table.currentIndex()), text);
        user.press(*table.indexWidget(table.currentIndex()), Qt::Key_Return);
    };
    // Four decimal places are accepted; the five of 381,60005 below are one too many, and
    // "Definir" refuses that cell.
    type(1, 0, "9.434,0001");
    type(2, 1, "381,60005");
    user.expect({error("Formato inválido digitado na célula.")});
    user.click(form, "Definir");
    photograph(form, "CelulaRecusada");
}
