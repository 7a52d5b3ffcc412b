/*
 * Adds to the order editor a page that lists outside costs and lets permitted users insert, change
 * and delete them. The buttons run through recarregando, which performs the action and has the
 * list read again. Insert and change share grava: it builds the write that the dialog calls on OK,
 * in a transaction that locks the order, checks the versions read and calls the procedure.
 * Deletion needs no such dialog and writes directly under the same lock.
 */
#include "service_orders/costs/PaginaCustos.h"

#include "core/forms/linhaMostrada.h"
#include "service_orders/costs/ufrmEditaCustoComTerceiros.h"

namespace {

namespace Direito {
enum : int { IncluiCusto = 103110022, AlteraCusto = 103110023, ExcluiCusto = 103110024 };
}

class PaginaCustos : public DetailPage {
public:
    explicit PaginaCustos(ContextoOS& contexto);

    void refresh() override { MontaCustoOS(); }

private:
    void MontaCustoOS();
    Handler recarregando(void (PaginaCustos::*action)());
    /// The write that the dialog runs as the last step of its "OK", refused when another workstation has changed the
    /// row since `lida` was read.
    std::function<void(int idCusto, Decimal vlCusto)> grava(const QString& procedure, const Params& chave,
                                                            const VersoesLidas& lida);

    void btnIncluirCustoClick();
    void btnAlterarCustoClick();
    void btnExcluirCustoClick();

    ContextoOS& contexto;
    Grid* lsvCustos = named("lsvCustos", grid()->keyedBy("idCustoOS")->lines(8));
};

PaginaCustos::PaginaCustos(ContextoOS& contexto) : contexto(contexto)
{
    lsvCustos->setColumns({{"dsCusto", "Custo", 300}, {"vlCusto", "Valor", 90, Format::money}});
    lsvCustos->onActivated(recarregando(&PaginaCustos::btnAlterarCustoClick));
    setContents(Column{Row{button("Incluir Custo", "list-add", recarregando(&PaginaCustos::btnIncluirCustoClick)),
                           button("Alterar Custo", "document-edit", recarregando(&PaginaCustos::btnAlterarCustoClick)),
                           button("Excluir Custo", "list-remove", recarregando(&PaginaCustos::btnExcluirCustoClick)),
                           stretch()},
                       lsvCustos});
}

Handler PaginaCustos::recarregando(void (PaginaCustos::*action)())
{
    return [this, action] { actAndRefresh([&] { (this->*action)(); }, [this] { MontaCustoOS(); }); };
}

void PaginaCustos::MontaCustoOS()
{
    lsvCustos->setRows(db.query(R"(
        select CO.idCustoOS, C.idCusto, btrim(C.dsCusto) as dsCusto, CO.vlCusto
        from funCustoOS CO
        join funCustoComTerceiros C on C.idCusto = CO.idCusto
        where CO.idOS = ?
        order by C.dsCusto, CO.idCustoOS)",
                                contexto.idOS()));
}

std::function<void(int idCusto, Decimal vlCusto)> PaginaCustos::grava(const QString& procedure, const Params& chave,
                                                                      const VersoesLidas& lida)
{
    // lida is held by reference while the procedure and key are copied, so the VersoesLidas must
    // outlive the dialog's use of this function; both callers keep it as a local until ShowModal()
    // returns.
    return [this, procedure, chave, &lida](int idCusto, Decimal vlCusto) {
        Transaction transaction(db);
        // Lock first, then compare: if checked before the lock, the row could still change between
        // the check and the write.
        contexto.trava();
        lida.exige();
        // chave is copied at each call, so a second OK after a failed one starts from the original
        // key. It is empty for an insert and holds @idCustoOS for a change.
        db.call(procedure,
                Params(chave).set("@idCusto", idCusto).set("@idOS", contexto.idOS()).set("@vlCusto", vlCusto));
        transaction.commit();
    };
}

void PaginaCustos::btnIncluirCustoClick()
{
    require(Geral.Permitido(Direito::IncluiCusto), "Sem permissão para incluir");
    TfrmEditaCustoComTerceiros dialogo;
    // Nothing has been read for a new cost, so there is no version to compare.
    const VersoesLidas nenhuma;
    dialogo.aoSalvar = grava("SPIfunCustoOS", {}, nenhuma);
    dialogo.ShowModal();
}

/// The value starts as it is stored, to the last decimal.
void PaginaCustos::btnAlterarCustoClick()
{
    require(Geral.Permitido(Direito::AlteraCusto), "Sem permissão para alterar");
    const Record listado = lsvCustos->requireCurrent("Selecione o custo a ser alterado.");
    VersoesLidas lida;
    // The row is read again because the list may be old: the dialog opens on the stored values,
    // and a cost deleted meanwhile is refused below.
    const Record custo = leLinhaMostrada(lida, "funCustoOS", "idCustoOS", listado["idCustoOS"]);
    require(bool(custo), "Este custo não existe mais.");
    TfrmEditaCustoComTerceiros dialogo(custo.integer("idCusto"), custo.decimal("vlCusto"));
    dialogo.aoSalvar = grava("SPUfunCustoOS", {{"@idCustoOS", custo["idCustoOS"]}}, lida);
    dialogo.ShowModal();
}

void PaginaCustos::btnExcluirCustoClick()
{
    require(Geral.Permitido(Direito::ExcluiCusto), "Sem permissão para excluir");
    const Record custo = lsvCustos->requireCurrent("Selecione o custo a ser removido da lista.");
    // Asked before the transaction, so the order is not locked while the question is open.
    confirm("Deseja realmente remover o custo selecionado?");
    Transaction transaction(db);
    contexto.trava();
    db.call("SPDfunCustoOS", {{"@idCustoOS", custo["idCustoOS"]}});
    transaction.commit();
}

} // namespace

void instalaCustosComTerceiros(EditorOS& editor)
{
    editor.addAba(AbaOS::CustosComTerceiros, "Custos com Terceiros", new PaginaCustos(editor.contexto));
}
