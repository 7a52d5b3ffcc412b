/*
 * Keeps the list of papers that an order with air transfer needs: it shows them by type, adds
 * papers from a general catalogue, removes ticked ones and prints the list. The rows shown are
 * links between order and paper (funDocumentoTrasladoAereoOS), so removing one leaves the
 * catalogue alone. Adding and removing run in a transaction under the order's lock and are wrapped
 * so that the order is reloaded afterwards, which brings control back to the query that fills the
 * grid. The removal keeps at least one paper on the order.
 */
#include "service_orders/documents/traslado.h"

#include "service_orders/editor/EditorOS.h"
#include "service_orders/printing/consultas.h"

namespace {

class PaginaTrasladoAereo : public DetailPage {
public:
    explicit PaginaTrasladoAereo(ContextoOS& contexto);

    bool applies() const override { return contexto.os().flag("flComTrasladoAereo"); }
    void refresh() override { MontaDocumentosTrasladoAereo(); }

private:
    void MontaDocumentosTrasladoAereo();
    Rows MontaDadosListaTrasladoAereo() const;
    void btnIncluirDocClick();
    void btnExcluirDocClick();
    void btnImprimirListaDeDocumentosTrasladoAereoClick();

    ContextoOS& contexto;

    // Keyed by the link's idDocumentoOs, so checkedKeys gives exactly the ids that the removal
    // needs, not those of the catalogue.
    Grid* lsvDocumentosTrasladoAereo =
        named("lsvDocumentosTrasladoAereo", grid()->keyedBy("idDocumentoOs")->checkable()->lines(10));
    CheckBox* chbMarcarTodosDocumentosTrasladoAereo = flag("Marcar todos/nenhum");
};

PaginaTrasladoAereo::PaginaTrasladoAereo(ContextoOS& contexto) : contexto(contexto)
{
    // The papers come in runs of one type each, and the type heads its run.
    lsvDocumentosTrasladoAereo->setColumns(
        {{"nmTipoDocumento", "Tipo", 250, Format::plain,
          [this](const Record& linha) {
              // Compares each row with the one above it. For types A, A, B the column shows A, an
              // empty cell, then B. The first row is tested by index, so that row -1 is never
              // read.
              const bool abreGrupo = linha.index() == 0 || lsvDocumentosTrasladoAereo->rows()[linha.index() - 1].text(
                                                               "nmTipoDocumento") != linha.text("nmTipoDocumento");
              return abreGrupo ? linha["nmTipoDocumento"] : Value("");
          }},
         {"nmDocumento", "Documento", 450}});
    lsvDocumentosTrasladoAereo->styledBy([](const Record&) { return RowStyle{.icon = "document-properties"}; });
    // The blanks above are right only while equal types are adjacent, as the query's order by
    // leaves them. Sorting by a column would scatter the types.
    lsvDocumentosTrasladoAereo->setSortingEnabled(false);
    // Bound to clicked and not to a change of state: Qt emits clicked for the user's action but
    // not for setChecked, so the reset on each refresh does not run checkAll.
    on(chbMarcarTodosDocumentosTrasladoAereo, &QCheckBox::clicked,
       [this] { lsvDocumentosTrasladoAereo->checkAll(chbMarcarTodosDocumentosTrasladoAereo->isChecked()); });
    // Wraps a handler so that it runs inside actAndRefresh and the order is reloaded. The inner
    // this-> is needed because plain contexto would name the constructor's parameter, which the
    // lambda does not capture.
    const auto recarregando = [this](void (PaginaTrasladoAereo::*action)()) {
        return [this, action] { actAndRefresh([&] { (this->*action)(); }, [this] { this->contexto.recarrega(); }); };
    };
    setContents(Group{"Lista de Documentação para Traslado Aéreo",
                      Row{named("btnIncluirDoc", button("Incluir Documento", "list-add",
                                                        recarregando(&PaginaTrasladoAereo::btnIncluirDocClick))),
                          named("btnExcluirDoc", button("Excluir Documento", "list-remove",
                                                        recarregando(&PaginaTrasladoAereo::btnExcluirDocClick))),
                          stretch(), chbMarcarTodosDocumentosTrasladoAereo,
                          button("Imprimir Lista de Documentos", "document-print",
                                 [this] { btnImprimirListaDeDocumentosTrasladoAereoClick(); })},
                      lsvDocumentosTrasladoAereo});
}

void PaginaTrasladoAereo::MontaDocumentosTrasladoAereo()
{
    // The new rows replace those that the box had ticked, so it goes back to unticked along with
    // them.
    chbMarcarTodosDocumentosTrasladoAereo->setChecked(false);
    lsvDocumentosTrasladoAereo->setRows(db.query(R"(
        select DOS.idDocumentoOs, D.idDocumento, D.nmDocumento, T.nmTipoDocumento
        from funDocumentoTrasladoAereo D
        join funTipoDocumentoTrasladoAereo T on T.idTipoDocumento = D.idTipoDocumento
        join funDocumentoTrasladoAereoOS DOS on DOS.idDocumento = D.idDocumento
        where DOS.idOS = ?
        order by T.idTipoDocumento, D.idDocumento)",
                                                 contexto.idOS()));
}

void PaginaTrasladoAereo::btnIncluirDocClick()
{
    // Offers only papers not yet on the order. That query runs before the lock, so a colleague may
    // add the same paper meanwhile; the insert below carries a message for that case.
    const std::vector<Record> escolhidos = TGeral::EscolherItensDoListView(
        "Documentos do Traslado Aéreo", "Selecione os documentos para incluir", {"Documento", "Tipo"}, {450, 250},
        Sql(R"(
            select D.idDocumento, D.nmDocumento, T.nmTipoDocumento
            from funDocumentoTrasladoAereo D
            join funTipoDocumentoTrasladoAereo T on T.idTipoDocumento = D.idTipoDocumento
            where not exists (select from funDocumentoTrasladoAereoOS DOS
                              where DOS.idDocumento = D.idDocumento and DOS.idOS = ?)
            order by T.idTipoDocumento, D.idDocumento)",
            contexto.idOS()));
    if (escolhidos.empty())
        return;
    // Opened only after the choice is made, so no lock is held while the user reads the list. All
    // chosen papers are committed together: an error on the third of four leaves before the
    // commit.
    Transaction transaction(db);
    contexto.trava();
    for (const Record& documento : escolhidos)
        db.call("SPIfunDocumentoTrasladoAereoOS",
                {{"@idDocumento", documento["idDocumento"]}, {"@idOS", contexto.idOS()}},
                "Este documento já está na lista.");
    transaction.commit();
}

void PaginaTrasladoAereo::btnExcluirDocClick()
{
    const QList<int> marcados = lsvDocumentosTrasladoAereo->checkedKeys();
    require(!marcados.isEmpty(), "Marque na lista os documentos a serem removidos.");
    // A quick check on the list as shown: with five papers, four may be ticked but not five. It
    // spares the user the question when the answer is already known.
    require(marcados.size() < lsvDocumentosTrasladoAereo->count(), "Não é permitido remover todos os documentos.");
    confirm("Deseja realmente remover os documentos selecionados?");
    Transaction transaction(db);
    contexto.trava();
    // Counts what would remain in the table. If the page showed papers 1, 2 and 3, the user ticked
    // 1 and 2, and a colleague has since removed 3, the check above passes but the count here is 0
    // and the removal is refused.
    require(db.value("select count(*) from funDocumentoTrasladoAereoOS where idOS = ? and idDocumentoOs <> all(?)",
                     contexto.idOS(), marcados)
                    .integer() > 0,
            "Não é permitido remover todos os documentos.");
    // On the documents read again under the order's lock: one that another workstation removed since the list was
    // shown is gone already, and no error.
    const QList<int> guardados =
        db.query("select idDocumentoOs from funDocumentoTrasladoAereoOS where idOS = ? and idDocumentoOs = any(?)",
                 contexto.idOS(), marcados)
            .integers("idDocumentoOs");
    // Goes through the ids just read, not the ticked ones, so the procedure is called only for
    // links found under the lock.
    for (const int idDocumentoOs : guardados)
        db.call("SPDfunDocumentoTrasladoAereoOS", {{"@idDocumentoOs", idDocumentoOs}});
    transaction.commit();
}

/// The list goes to the airline under the branch that runs the order.
Rows PaginaTrasladoAereo::MontaDadosListaTrasladoAereo() const
{
    // One row per paper, with the order's and company's data repeated on each. Logo and address
    // are left joined, so a branch without them still gets its list. The order by matches the
    // screen's, so paper and page agree.
    return db.query(R"(
        select I.Imagem as ImagemEmpresa, E.nmFantasia, formatarCNPJ(F.cdCNPJ) as cdCNPJEmpresa,
               EF.nmLogradouro as nmLogradouroEmpresa, F.nnEndereco as nnEnderecoEmpresa,
               EF.nmBairro as nmBairroEmpresa, EF.nmCidade as nmCidadeEmpresa, EF.sgEstado as sgEstadoEmpresa,
               F.cdTelefones as cdTelefonesEmpresa, OS.cdOS, PF.nmPessoa as nmFalecido,
               DOS.idDocumentoOs, D.idDocumento, D.nmDocumento, T.nmTipoDocumento
        from funOS OS
        join funDocumentoTrasladoAereoOS DOS on DOS.idOS = OS.idOS
        join funDocumentoTrasladoAereo D on D.idDocumento = DOS.idDocumento
        join funTipoDocumentoTrasladoAereo T on T.idTipoDocumento = D.idTipoDocumento
        join tbgFilial F on F.idFilial = OS.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        join tbgPessoa PF on PF.idPessoa = OS.idPessoaFalecida
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        left join vwEndereco EF on EF.idLogradouro = F.idLogradouro
        where DOS.idOS = ?
        order by T.idTipoDocumento, D.idDocumento)",
                    contexto.idOS());
}

void PaginaTrasladoAereo::btnImprimirListaDeDocumentosTrasladoAereoClick()
{
    ImpressaoOS::PapelDoCliente("ListaDeDocumentosParaTrasladoAereo.fr3")
        .data("DocTrasladoAereo", MontaDadosListaTrasladoAereo())
        .preview(this);
}

} // namespace

void instalaTrasladoAereo(EditorOS& editor)
{
    // The tab is added for the editor as a whole; applies() ties the page to orders with
    // flComTrasladoAereo set.
    editor.addAba(AbaOS::TrasladoAereo, "Traslado Aéreo", new PaginaTrasladoAereo(editor.contexto));
}
