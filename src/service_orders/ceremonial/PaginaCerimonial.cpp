#include "service_orders/ceremonial/PaginaCerimonial.h"

#include "service_orders/ceremonial/ufrmEditaCerimonial.h"
#include "service_orders/editor/EditorOS.h"

namespace {

class PaginaCerimonial : public DetailPage {
public:
    explicit PaginaCerimonial(ContextoOS& contexto);

    void refresh() override { MontaCerimonial(); }

private:
    void MontaCerimonial();
    void btnIncluirCerimonialClick();
    void btnAlterarCerimonialClick();
    void btnExcluirCerimonialClick();

    ContextoOS& contexto;
    Grid* lsvCerimonial = named("lsvCerimonial", grid()->keyedBy("idCerimonial"));
};

PaginaCerimonial::PaginaCerimonial(ContextoOS& contexto) : contexto(contexto)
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
    setContents(Column{
        heading("Dados do Cerimonial"),
        Row{button("Incluir Cerimonial", "list-add", [this] { btnIncluirCerimonialClick(); }),
            button("Alterar Cerimonial", "document-edit", [this] { btnAlterarCerimonialClick(); }),
            button("Excluir Cerimonial", "edit-delete", [this] { btnExcluirCerimonialClick(); }), stretch()},
        share(1, lsvCerimonial),
    });
}

void PaginaCerimonial::MontaCerimonial()
{
    lsvCerimonial->setRows(db.query(R"(
        select CE.*, formatarCelular(CE.dsTelefone) as dsCelular, coalesce(C.nmComponente, CB.nmComponente) as nmComponente,
               R.nmReligiao
        from funCerimonial CE
        left join funComponenteOS CO on CO.idComponenteOS = CE.idComponenteOS
        left join vwComponente C on C.idComponente = CO.idComponente
        left join funSubComponenteOs SB on SB.idSubComponenteOs = CE.idSubComponenteOs
        left join vwComponente CB on CB.idComponente = SB.idSubComponente
        join tbgReligiao R on R.idReligiao = CE.idReligiao
        where CE.idOS = ?
        order by CE.dtCerimonial, CE.idCerimonial)",
                                    contexto.idOS()));
}

void PaginaCerimonial::btnIncluirCerimonialClick()
{
    TfrmEditaCerimonial dialog({.idOS = contexto.idOS()});
    require(dialog.temComponentes(),
            "Não é possível cadastrar um novo cerimonial, pois todos os componentes do tipo \"Cerimonial\" já foram "
            "cadastrados aqui.",
            Refusal::information);
    if (dialog.ShowModal())
        MontaCerimonial();
}

void PaginaCerimonial::btnAlterarCerimonialClick()
{
    const Record cerimonial = lsvCerimonial->requireCurrent("Selecione o Cerimonial a ser alterado.");
    if (TfrmEditaCerimonial({.idOS = contexto.idOS()}, cerimonial).ShowModal())
        MontaCerimonial();
}

void PaginaCerimonial::btnExcluirCerimonialClick()
{
    const Record cerimonial = lsvCerimonial->requireCurrent("Selecione o Cerimonial a ser excluído.");
    confirm("Deseja realmente excluir o cerimonial selecionado?");
    db.call("SPDfunCerimonial", {{"@idCerimonial", cerimonial["idCerimonial"]}}, "Tentativa de Excluir falhou!");
    MontaCerimonial();
}

} // namespace

void instalaCerimonial(EditorOS& editor)
{
    editor.addAba(AbaOS::Cerimonial, "Cerimonial", new PaginaCerimonial(editor.contexto));
}
