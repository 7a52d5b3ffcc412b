/*
 * Edits who took part in the ceremonial shown by the owning form. A person is chosen in another
 * form, MontaDetalhes works out the commission for the ceremonial's component, and
 * btnAdicionarClick stores both. escolhido holds the pending choice between these steps, and
 * refresh drops it.
 */
#include "ceremonial/PaginaCerimonialistas.h"

#include "ceremonial/ufrmCadCerimonialista.h"

PaginaCerimonialistas::PaginaCerimonialistas(const TfrmCad_SP& cadastro) : cadastro(cadastro)
{
    setContents(Column{
        Row{tagged(TfrmCadCerimonialista::direitoDeEscolherPessoa, EdtPessoa), vlComissao, chkNaoComissionado,
            button("Incluir", "list-add",
                   [this] { actAndRefreshUnlessRefused([this] { btnAdicionarClick(); }, [this] { refresh(); }); }),
            button("Excluir", "list-remove",
                   [this] { actAndRefreshUnlessRefused([this] { btnExcluirClick(); }, [this] { refresh(); }); })},
        lsvCerimonialistas,
    });
}

void PaginaCerimonialistas::refresh()
{
    lsvCerimonialistas->setRows(db.query(R"(
        select CC.idCerimonialistaCerimonial, P.nmPessoa, F.nmTipoFuncao, CC.vlComissao,
               not CC.flNaoComissionar as flComissionado
        from cerCerimonialistaCerimonial CC
        join cerCerimonialista C on C.idCerimonialista = CC.idCerimonialista
        join tbgPessoa P on P.idPessoa = C.idPessoa
        join cerTipoFuncao F on F.idTipoFuncao = C.idTipoFuncao
        where CC.idCerimonial = ?
        order by CC.idCerimonialistaCerimonial)",
                                         cadastro.ChaveID));
    // Dropped before mostraComissao is called, which would otherwise bring back the commission of
    // the previous person.
    escolhido = {};
    clearFields(this);
    chkNaoComissionado->setEnabled(false);
    mostraComissao();
}

// Picks a person in the ceremonialist form. Closing it without a choice changes nothing, and an
// inactive one is refused before any field is touched.
void PaginaCerimonialistas::escolhe()
{
    const Record row = Geral.CriaFormSP<TfrmCadCerimonialista>(cadastro.Consulta);
    if (!row)
        return;
    require(row.flag("flAtivo"), "Cerimonialista com o cadastro desativado!", Refusal::information);
    MontaDetalhes(cadastro.QRY().integer("idComponente"), row.integer("idCerimonialista"));
}

void PaginaCerimonialistas::MontaDetalhes(int idComponente, int idCerimonialista)
{
    // The left join keeps a person whose function has no commission for this component; vlComissao
    // is then null, and the person is still shown.
    escolhido = db.first(R"(
        select P.nmPessoa, F.flComissionamentoLivre, CC.vlComissao
        from cerCerimonialista C
        join tbgPessoa P on P.idPessoa = C.idPessoa
        join cerTipoFuncao F on F.idTipoFuncao = C.idTipoFuncao
        left join cerComissaoComponente CC on CC.idTipoFuncao = C.idTipoFuncao and CC.idComponente = ?
        where C.idCerimonialista = ?)",
                         idComponente, idCerimonialista);
    EdtPessoa->set(idCerimonialista, escolhido.text("nmPessoa"));
    // A commission of 150 leaves the box unticked and free to be changed. With none or 0, it is
    // ticked and locked.
    const bool ganha = escolhido.decimal("vlComissao") > 0;
    chkNaoComissionado->setChecked(!ganha);
    chkNaoComissionado->setEnabled(ganha);
    mostraComissao();
    // A function with free commissioning may be given one although the component has none for it.
    vlComissao->setEnabled(escolhido.flag("flComissionamentoLivre"));
}

// Shows the amount that goes with the box. With a commission of 150, ticking it shows 0 and
// unticking it brings back 150, since escolhido keeps the amount; a value typed by hand is lost.
void PaginaCerimonialistas::mostraComissao()
{
    const bool comissionado = !chkNaoComissionado->isChecked();
    vlComissao->setValor(comissionado ? escolhido.decimal("vlComissao") : 0);
    vlComissao->setEnabled(comissionado && escolhido.flag("flComissionamentoLivre"));
}

void PaginaCerimonialistas::btnAdicionarClick()
{
    if (!escolhido)
        return;
    // Checked before the transaction begins, so an amount that does not fit takes no lock.
    vlComissao->requireFits();
    Transaction transaction(db);
    // The lock on the ceremonial holds until the end of the transaction. Its component cannot
    // change meanwhile, and two stations adding to the same ceremonial go one after the other, so
    // the duplicate check below sees what the first one stored.
    const Value idComponente =
        db.value("select idComponente from cerCerimonial where idCerimonial = ? for update", cadastro.ChaveID);
    // The commission was worked out for the component that the form had read; if the stored one
    // differs, the amount no longer applies.
    require(idComponente == cadastro.QRY()["idComponente"],
            "Este cerimonial foi alterado por outro usuário. Localize-o novamente.");
    require(!db.exists("select from cerCerimonialistaCerimonial where idCerimonial = ? and idCerimonialista = ?",
                       cadastro.ChaveID, EdtPessoa->key()),
            "Cerimonialista já Informado!", Refusal::information);
    // The flag follows the amount and not the box: 50 typed for a function with free commissioning
    // is stored as commissioned even with the box ticked, and 0 is stored as not commissioned.
    db.call("SPIcerCerimonialistaCerimonial",
            {{"@idCerimonial", cadastro.ChaveID},
             {"@idCerimonialista", EdtPessoa->key()},
             {"@vlComissao", vlComissao->Valor()},
             {"@flNaoComissionar", vlComissao->Valor() <= 0}},
            "Tentativa de Inserir falhou!");
    transaction.commit();
}

void PaginaCerimonialistas::btnExcluirClick()
{
    const Record row = lsvCerimonialistas->requireCurrent("Nenhuma linha Selecionada", Refusal::information);
    Transaction transaction(db);
    // Deletes by the key of the participation, so the ceremonialist's own record is not the one
    // addressed.
    db.call("SPDcerCerimonialistaCerimonial", {{"@idCerimonialistaCerimonial", row["idCerimonialistaCerimonial"]}},
            "Tentativa de Excluir falhou!");
    transaction.commit();
}
