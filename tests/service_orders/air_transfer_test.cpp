/*
 * Checks the document checklist of an order with air transfer: adding through a chooser, removing
 * ticked rows, and printing what is left. The fixture flags a stored order and opens its air
 * transfer page, and each test then works on `page` and reads the grid back through `list`.
 */
#include "StoredOrder.h"
#include "core/forms/ufrmEscolherItens.h"
#include "support/printing.h"

namespace {

class AirTransfer : public StoredOrder {
protected:
    AirTransfer()
    {
        // The flag is stored before the editor opens, so that the order is loaded with it. The
        // base has already created the order by then.
        change("flComTrasladoAereo = true");
        open("Traslado Aéreo");
    }
    Grid& list() { return user.grid(*page, "lsvDocumentosTrasladoAereo"); }
    Answer chooses(const QStringList& documents)
    {
        return dialog<TfrmEscolherItens>([=, this](TfrmEscolherItens& chooser) {
            Grid& offered = user.grid(chooser);
            EXPECT_EQ(offered.rows().first().text("nmTipoDocumento"), "Do falecido") << "the type by its name";
            // Ticks by name, so the sequence in which a test lists the documents does not matter.
            for (const QString& document : documents)
                user.tick(offered, "nmDocumento", Value(document));
            user.click(chooser, "OK");
        });
    }
};

TEST_F(AirTransfer, KeepsTheChecklistOfTheFlightAndPrintsIt)
{
    EXPECT_EQ(list().count(), 0);
    click("Incluir Documento",
          {chooses({"Declaração de urna lacrada", "Certidão de óbito", "Termo de responsabilidade pelo traslado"})});
    // The list keeps an order of its own: the sealed-urn declaration was ticked first but comes
    // last.
    EXPECT_EQ(
        list().rows().texts("nmDocumento"),
        QStringList({"Certidão de óbito", "Termo de responsabilidade pelo traslado", "Declaração de urna lacrada"}));
    click("Incluir Documento", {dialog<TfrmEscolherItens>([&](TfrmEscolherItens& chooser) {
              EXPECT_EQ(user.grid(chooser).count(), 5) << "only what the order lacks";
              chooser.reject();
          })});

    click("Excluir Documento", {error("Marque na lista os documentos a serem removidos.")});
    // With every row ticked the removal is refused, so at least one document stays on the list.
    user.check(*page, "Marcar todos/nenhum");
    click("Excluir Documento", {error("Não é permitido remover todos os documentos.")});
    user.check(*page, "Marcar todos/nenhum", false);
    // One of three is ticked, which leaves two, and the printout below must lack the removed one.
    user.tick(list(), "nmDocumento", Value("Certidão de óbito"));
    click("Excluir Documento", {yes("Deseja realmente remover os documentos selecionados?")});
    EXPECT_EQ(list().count(), 2);

    QString text;
    click("Imprimir Lista de Documentos", {preview("ListaDeDocumentosParaTrasladoAereo.fr3", text)});
    EXPECT_THAT(text, HasText("Do responsável"));
    EXPECT_THAT(text, HasText("Declaração de urna lacrada"));
    EXPECT_THAT(text, testing::Not(HasText("Certidão de óbito")));
}

// Another workstation removes one of the documents that this clerk ticks too: the removal takes the other away, and is
// no error for the one that is gone already.
TEST_F(AirTransfer, ADocumentRemovedMeanwhileIsNoError)
{
    click("Incluir Documento",
          {chooses({"Declaração de urna lacrada", "Certidão de óbito", "Termo de responsabilidade pelo traslado"})});
    user.tick(list(), "nmDocumento", Value("Certidão de óbito"));
    user.tick(list(), "nmDocumento", Value("Declaração de urna lacrada"));
    // Runs after the ticks, so this page still shows and has ticked a row that is no longer
    // stored.
    otherWorkstation()->run(R"(delete from funDocumentoTrasladoAereoOS
                               where idOS = ? and idDocumento = (select idDocumento from funDocumentoTrasladoAereo
                                                                 where nmDocumento = 'Certidão de óbito'))",
                            idOS);
    click("Excluir Documento", {yes("Deseja realmente remover os documentos selecionados?")});
    EXPECT_EQ(list().rows().texts("nmDocumento"), QStringList{"Termo de responsabilidade pelo traslado"});
}

} // namespace
