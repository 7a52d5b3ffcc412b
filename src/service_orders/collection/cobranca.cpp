/*
 * Adds collection to the order editor: a page with the history of collection entries and two
 * contracts in the print menu. Page and menu actions share the editor's contexto and ask it for
 * the order at the moment of use, so they are not tied to the order open at installation.
 * instalaCobranca is the entry point and tags the menu entries with their rights, while the page
 * tags its own buttons.
 */
#include "service_orders/collection/cobranca.h"

#include "billing/history/ufrmEditaHistoricoCobranca.h"
#include "core/relatorios.h"
#include "service_orders/collection/contratos.h"
#include "service_orders/editor/EditorOS.h"
#include "service_orders/requester/ufrmAtualizaDadosSolicitante.h"

namespace {

namespace Direito {
// Passed to tagged() along with the button or menu action that each one governs.
enum : int {
    IncluiHistorico = 102032010,
    NovacaoDivida = 113052255,
    PrestacaoServico = 113052256,
    AtualizaSolicitante = 113052238
};
}

class PaginaHistoricoCobranca : public DetailPage {
public:
    explicit PaginaHistoricoCobranca(ContextoOS& contexto);

    void refresh() override { MontaHistoricoCobranca(); }

private:
    void MontaHistoricoCobranca();
    void btnIncluirHistoricoCobrancaClick();
    void btnDadosSolicitanteClick();

    ContextoOS& contexto;
    Grid* lvHistoricoCobranca = named("lvHistoricoCobranca", grid()->keyedBy("idHistoricoCobranca"));
};

PaginaHistoricoCobranca::PaginaHistoricoCobranca(ContextoOS& contexto) : contexto(contexto)
{
    lvHistoricoCobranca->setColumns({{"dtHistoricoCobranca", "Data", 110, Format::dateTime},
                                     {"dsHistoricoCobranca", "Histórico", 500},
                                     {"nmLogin", "Usuário", 110},
                                     {"nmUsuario", "Nome do Usuário", 200}});
    setContents(Column{
        Row{tagged(Direito::IncluiHistorico,
                   button("Incl&uir", "list-add", [this] { btnIncluirHistoricoCobrancaClick(); })),
            tagged(Direito::AtualizaSolicitante,
                   button("Atualizar Dados Solicitante", "user-properties", [this] { btnDadosSolicitanteClick(); })),
            stretch()},
        share(1, lvHistoricoCobranca),
    });
}

void PaginaHistoricoCobranca::MontaHistoricoCobranca()
{
    // Oldest first, with the key settling entries of the same moment so that their order stays the
    // same between reads. Both joins are inner, so an entry whose user is not in vwUsuario does
    // not appear.
    lvHistoricoCobranca->setRows(db.query(R"(
        select H.idHistoricoCobranca, H.dtHistoricoCobranca, trim(H.dsHistoricoCobranca) as dsHistoricoCobranca,
               trim(U.nmLogin) as nmLogin, trim(U.nmUsuario) as nmUsuario, C.cdOS
        from funHistoricoCobrancaOS H
        join vwUsuario U on U.idUsuario = H.idUsuario
        join funOS C on C.idOS = H.idOS
        where H.idOS = ?
        order by H.dtHistoricoCobranca, H.idHistoricoCobranca)",
                                          contexto.idOS()));
}

/// The list is read again however the dialog ended.
void PaginaHistoricoCobranca::btnIncluirHistoricoCobrancaClick()
{
    actAndRefresh([this] { TfrmEditaHistoricoCobranca(contexto.idOS()).ShowModal(); },
                  [this] { MontaHistoricoCobranca(); });
}

void PaginaHistoricoCobranca::btnDadosSolicitanteClick()
{
    const Record os = contexto.os();
    TfrmAtualizaDadosSolicitante dialog(os.integer("idPessoaSolicitante"), os.integer("idOS"));
    if (!dialog.ShowModal())
        return;
    // The dialog is given two keys and not contexto, so after a confirmed change the order is
    // loaded again; a cancelled one leaves it as it was.
    contexto.recarrega();
}

constexpr char semAcordo[] = "OS Não Possui Acordo!";

void ContratodeNovaodeDvida1Click(const ContextoOS& contexto)
{
    // No rows means no agreement for this order, and the refusal comes before a document is
    // created, so an empty preview is not shown.
    const Rows parcelas = MontaNovacaoDivida(contexto.idOS());
    require(!parcelas.isEmpty(), semAcordo);
    CriaDocumento("NovacaoDivida.fr3").data("ReciboServicoTerceirado", parcelas).preview(topWindow());
}

/// Without a requester's street there is no contract to print, and the message is that of the other contract.
void ContratodePrestaodeServio1Click(const ContextoOS& contexto)
{
    const Rows os = MontaPrestacaoServico(contexto.idOS());
    require(!os.isEmpty(), semAcordo);
    CriaDocumento("PrestacaoServico.fr3").data("ReciboServicoTerceirado", os).preview(topWindow());
}

} // namespace

void instalaCobranca(EditorOS& editor)
{
    // This names the editor's context and not a local copy, so the menu lambdas, which capture it
    // by reference, can still use it after this function has returned.
    ContextoOS& contexto = editor.contexto;
    editor.addAba(AbaOS::HistoricoDeCobranca, "Histórico de Cobrança", new PaginaHistoricoCobranca(contexto));
    tagged(Direito::NovacaoDivida, editor.addAcao(MenuOS::Imprimir, "Contrato de Novação de Dívida",
                                                  [&] { ContratodeNovaodeDvida1Click(contexto); }));
    tagged(Direito::PrestacaoServico, editor.addAcao(MenuOS::Imprimir, "Contrato de Prestação de Serviço",
                                                     [&] { ContratodePrestaodeServio1Click(contexto); }));
}
