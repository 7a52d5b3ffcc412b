#include "catalogue/services/ufrmCadGrupoServico.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/services/listas.h"
#include "core/forms/marcados.h"

namespace {

/// Moves services into a group. A service leaves its group only by being moved into another.
class ServicosDoGrupo : public DetailPage {
public:
    explicit ServicosDoGrupo(const TfrmCad_SP& cadastro) : cadastro(cadastro)
    {
        lsvGrupos->onSelected([this] { trocouDeGrupo(); });
        lsvServicos->styledBy([this](const Record& servico) {
            const bool marcado = servico.index() < lsvServicos->count() && lsvServicos->isChecked(servico);
            return marcado ? RowStyle{.text = Qt::darkCyan, .bold = true} : RowStyle{};
        });
        chbExibirTodos->onClicked([this] { MontaServicos(); });
        chbMarcarTodos->onClicked([this] { lsvServicos->checkAll(chbMarcarTodos->isChecked()); });
        setContents(Column{
            Row{share(2, Column{label("Escolha o grupo:"), lsvGrupos}),
                share(3, Column{label("Escolha os serviços que fazem parte do grupo."), lsvServicos})},
            Row{stretch(), chbMarcarTodos, chbExibirTodos,
                button("Gravar", "document-save",
                       [this] { actAndRefreshUnlessRefused([this] { grava(); }, [this] { MontaServicos(); }); })},
            note("Obs: As alterações feitas nesta janela só terão efeito após clicar no botão gravar.", Qt::red)});
    }

    void refresh() override
    {
        lsvGrupos->setRows(gruposDeServico());
        if (!lsvGrupos->selectKey(cadastro.ChaveID))
            lsvGrupos->selectFirst();
    }

private:
    void trocouDeGrupo()
    {
        chbMarcarTodos->setChecked(false);
        chbExibirTodos->setChecked(false);
        MontaServicos();
    }

    void MontaServicos()
    {
        const int idGrupo = lsvGrupos->currentKey();
        Sql query("select idServico, dsServico, idGrupoServico = ? as flDoGrupo from cntServico", idGrupo);
        query.addIf(!chbExibirTodos->isChecked(), "where idGrupoServico = ?", idGrupo);
        lsvServicos->setRows(db.query(query.add("order by dsServico nulls first, idServico")));
        doGrupo.clear();
        for (const Record& servico : lsvServicos->rows()) {
            lsvServicos->setChecked(servico, servico.flag("flDoGrupo"));
            if (servico.flag("flDoGrupo"))
                doGrupo.append(servico.integer("idServico"));
        }
    }

    void grava()
    {
        if (!lsvGrupos->current())
            return;
        // Only the services ticked here that the list showed in another group are moved: one that it showed in this
        // group may have been moved on by another workstation since, and stays where that one put it.
        const int idGrupo = lsvGrupos->currentKey();
        const Conjunto servicos{
            .dono = linhaGravada("cntGrupoServico", "idGrupoServico", idGrupo),
            .membros = Sql("select idServico from cntServico where idGrupoServico = ?", idGrupo),
            // Each service under its lock, so that its registry altering it in another window is refused rather
            // than put the old group back.
            .poe = [idGrupo](int idServico) {
                travaLinha(linhaGravada("cntServico", "idServico", idServico), "for no key update");
                db.call("SPUcntServico_idGrupoServico", {{"@idServico", idServico}, {"@idGrupoServico", idGrupo}});
            }};
        gravaTudo([&] { gravaMarcados(servicos, doGrupo, lsvServicos->checkedKeys()); });
    }

    const TfrmCad_SP& cadastro;
    /// The services that the list showed in the group, as they were stored.
    QList<int> doGrupo;
    Grid* lsvGrupos = named("lsvGrupos", grid({{"nmGrupoServico", "Grupo", 220}})->keyedBy("idGrupoServico"));
    Grid* lsvServicos = named("lsvServicos", grid({{"dsServico", "Serviços", 360}})->keyedBy("idServico")->checkable());
    CheckBox* chbMarcarTodos = flag("Marcar/Desmarcar todos");
    CheckBox* chbExibirTodos = flag("Exibir Todos");
};

} // namespace

TfrmCadGrupoServico::TfrmCadGrupoServico() : TfrmCad_SPMestreDetalhe("Grupo de Serviços", "idGrupoServico")
{
    setTable("cntGrupoServico");
    setRights(105017001, 105017002, 105017005);
    addSearch(contem("Nome do Grupo", "nmGrupoServico"));
    dbg->setColumns({{"nmGrupoServico", "Grupo", 400}, {"flAtivo", "Ativo", 60, Format::yesNo}});
    addPage("Cadastro de Grupos", Row{text("Nome do Grupo:", "nmGrupoServico"), flag("Ativo", "flAtivo")});
    addDetailPage("Serviços do Grupo", new ServicosDoGrupo(*this));
}

Sql TfrmCadGrupoServico::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select idGrupoServico, nmGrupoServico, flAtivo from cntGrupoServico where true"), PreencherCampos,
                 "idGrupoServico", "nmGrupoServico nulls first", 0);
}
