/*
 * Shows the ceremonies of one order or sale in a grid and adds, alters or deletes them. The owner
 * is not stored: dono() is asked again for each load and each dialog, so the page follows whatever
 * its host shows at that moment. Adding and altering are left to TfrmEditaCerimonial, which
 * commits by itself, while deletion runs its own transaction here. All three end in
 * mostraDepoisDe, which reads the list again after the commit.
 */
#include "service_orders/ceremonial/PaginaCerimonial.h"

#include "service_orders/editor/EditorOS.h"

PaginaCerimonial::PaginaCerimonial(std::function<DonoDoCerimonial()> dono, bool comMarcas) : dono(std::move(dono))
{
    lsvCerimonial->setColumns({{"dtCerimonial", "Data", 110, Format::dateTime},
                               {"nmComponente", "Componente", 160},
                               {"dsLocalCerimonial", "Local do cerimonial", 160},
                               {"nmSolicitante", "Solicitante", 130},
                               {"dsCelular", "Telefone", 110},
                               {"nmReligiao", "Religião", 100},
                               {"dsCerimonial", "Descrição do Cerimonial", 180},
                               {"nmCelebrante", "Celebrante", 110},
                               {"nmCerimonialista", "Cerimonialista", 110},
                               {"nmReceptivo", "Receptivo", 110}});
    lsvCerimonial->onActivated([this] { btnAlterarCerimonialClick(); });
    std::vector<Item> botoes{button("Incluir Cerimonial", "list-add", [this] { btnIncluirCerimonialClick(); }),
                             button("Alterar Cerimonial", "document-edit", [this] { btnAlterarCerimonialClick(); }),
                             button("Excluir Cerimonial", "edit-delete", [this] { btnExcluirCerimonialClick(); }),
                             stretch()};
    if (comMarcas) {
        lsvCerimonial->checkable();
        CheckBox* todos = named("chbMarcarTodosCerimoniais", flag("Marcar todos"));
        todos->onClicked([this, todos] { lsvCerimonial->checkAll(todos->isChecked()); });
        botoes.push_back(todos);
    }
    setContents(Column{heading("Dados do Cerimonial"), Row(botoes), share(1, lsvCerimonial)});
}

/// A ceremony names its component through the line or the sub-component that it was booked for.
void PaginaCerimonial::MontaCerimonial()
{
    const DonoDoCerimonial de = dono();
    // Of the four left-joined chains, the one whose key the ceremony holds finds a name, and
    // coalesce picks it. A booking with only idSubComponenteOs set gets null from C and its name
    // from CB. The join to tbgReligiao is an inner one, so a ceremony without a matching religion
    // is not listed. The "where true" lets the owner's condition below start with "and".
    Sql query(R"(
        select CE.*, formatarCelular(CE.dsTelefone) as dsCelular,
               coalesce(C.nmComponente, CB.nmComponente, V.nmComponente, VB.nmComponente) as nmComponente,
               R.nmReligiao
        from funCerimonial CE
        left join funComponenteOS CO on CO.idComponenteOS = CE.idComponenteOS
        left join vwComponente C on C.idComponente = CO.idComponente
        left join funSubComponenteOs SB on SB.idSubComponenteOs = CE.idSubComponenteOs
        left join vwComponente CB on CB.idComponente = SB.idSubComponente
        left join funComponenteVenda CV on CV.idComponenteVenda = CE.idComponenteVenda
        left join vwComponente V on V.idComponente = CV.idComponente
        left join funSubComponenteVenda SV on SV.idSubComponenteVenda = CE.idSubComponenteVenda
        left join vwComponente VB on VB.idComponente = SV.idSubComponente
        join tbgReligiao R on R.idReligiao = CE.idReligiao
        where true)");
    if (de.idVenda > 0)
        query.add("and CE.idVenda = ?", de.idVenda);
    else
        query.add("and CE.idOS = ?", de.idOS);
    lsvCerimonial->setRows(db.query(query.add("order by CE.dtCerimonial, CE.idCerimonial")));
}

void PaginaCerimonial::btnIncluirCerimonialClick()
{
    // The constructor fills the combo, so the dialog has to exist before temComponentes can tell
    // whether a component is still free.
    TfrmEditaCerimonial dialog(dono());
    require(dialog.temComponentes(),
            "Não é possível cadastrar um novo cerimonial, pois todos os componentes do tipo \"Cerimonial\" já foram "
            "cadastrados aqui.",
            Refusal::information);
    if (dialog.ShowModal())
        mostraDepoisDe("O cerimonial foi gravado.");
}

void PaginaCerimonial::btnAlterarCerimonialClick()
{
    const Record cerimonial = lsvCerimonial->requireCurrent("Selecione o Cerimonial a ser alterado.");
    if (TfrmEditaCerimonial(dono(), cerimonial).ShowModal())
        mostraDepoisDe("O cerimonial foi gravado.");
}

void PaginaCerimonial::btnExcluirCerimonialClick()
{
    const Record cerimonial = lsvCerimonial->requireCurrent("Selecione o Cerimonial a ser excluído.");
    // Asked before the transaction begins, so that no lock is held while the user makes up their
    // mind.
    confirm("Deseja realmente excluir o cerimonial selecionado?");
    // Under the ceremony's lock, so that "Alterar Cerimonial" open on it elsewhere in this workstation takes the
    // removal for its own.
    Transaction transaction(db);
    travaLinha(linhaGravada("funCerimonial", "idCerimonial", cerimonial["idCerimonial"]));
    db.call("SPDfunCerimonial", {{"@idCerimonial", cerimonial["idCerimonial"]}}, "Tentativa de Excluir falhou!");
    transaction.commit();
    mostraDepoisDe("O cerimonial foi excluído.");
}

/// The ceremony is stored by now: a list that cannot be read again must not read as if it were not.
void PaginaCerimonial::mostraDepoisDe(const QString& feito)
{
    guardedAfterCommit([this] { MontaCerimonial(); }, feito, "atualizar a tela");
}

void instalaCerimonial(EditorOS& editor)
{
    // The lambda reads idOS() at each call, so the page keeps up when the editor's order changes.
    // idVenda stays 0, which sends MontaCerimonial to its order branch.
    ContextoOS& contexto = editor.contexto;
    editor.addAba(AbaOS::Cerimonial, "Cerimonial",
                  new PaginaCerimonial([&contexto] { return DonoDoCerimonial{.idOS = contexto.idOS()}; }, false));
}
