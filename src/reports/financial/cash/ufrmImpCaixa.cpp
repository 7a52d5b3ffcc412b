/*
 * Builds the filters common to the cash reports and turns them into SQL conditions. The choices of
 * coordinator, company and region narrow both lists of branches, the administrative branch narrows
 * the branches, and all of them narrow the users. A derived form lays the filters out and adds
 * `filtros` to its own query.
 */
#include "reports/financial/cash/ufrmImpCaixa.h"

namespace {

/// The active users, by the branch where each works. Its first item names the branch chosen above it.
class UsuarioFilter : public ComboFilter {
public:
    UsuarioFilter(const ComboFilter* filial, std::function<QString(const QString&)> todosDe)
        : ComboFilter("Usuário:", "-- SEM FILTRO POR USUÁRIO --", usuarios()),
          filial(filial),
          todosDe(std::move(todosDe))
    {
    }

private:
    static FilterList usuarios()
    {
        return {Sql(R"(select U.idPessoa, U.nmLogin || ' - ' || P.nmPessoa
                       from segUsuario U
                       join tbgPessoa P on P.idPessoa = U.idPessoa
                       join tbgFilial F on F.idFilial = U.idFilial
                       where U.dtInativo is null)"),
                Sql("U.nmLogin, 1")};
    }

    void offer(const Rows& rows) override
    {
        // The wording depends on the branch at the moment of filling, so the branches have to be
        // settled before the users are refilled.
        fill(rows, filial->key() > 0 ? todosDe(filial->currentText()) : "-- SEM FILTRO POR USUÁRIO --");
    }

    // Borrowed from the form, and read anew at each refill.
    const ComboFilter* filial;
    std::function<QString(const QString&)> todosDe;
};

} // namespace

// `cmbFilial` is declared before `cmbUsuario`, so it already exists when the list of users
// receives it. Moving the declarations would break this.
TfrmImpCaixa::TfrmImpCaixa(const Textos& textos)
    : TfrmRelatorio(textos.titulo),
      cbbFilialAdm(comboFilter("Filial Administrativa:", textos.filiaisAdm, listaFiliaisAdm())),
      cmbUsuario(new UsuarioFilter(cmbFilial, textos.todosOsUsuariosDe))
{
    periodo->messages("Data inicial inválida.", "Data final inválida.", Refusal::information);
    for (KeyFilter* lista : std::initializer_list<KeyFilter*>{cbbFilialAdm, cmbFilial}) {
        lista->follows(CmbCoordenador, "idCoordenador");
        lista->follows(CmbEmpresa, "idEmpresa");
        lista->follows(CmbRegional, "idRegional");
    }
    cmbFilial->follows(cbbFilialAdm, "idFilialAdministrativa");
    // After the branches, whenever they are refilled.
    cmbUsuario->follows(CmbCoordenador, "F.idCoordenador");
    cmbUsuario->follows(CmbEmpresa, "F.idEmpresa");
    cmbUsuario->follows(CmbRegional, "F.idRegional");
    cmbUsuario->follows(cbbFilialAdm, "F.idFilialAdministrativa");
    cmbUsuario->follows(cmbFilial, "F.idFilial");
}

Sql TfrmImpCaixa::filtros() const
{
    // In these conditions F is the invoice and FL the branch, whereas in the list of users F is
    // the branch.
    return CmbCoordenador->where("FL.idCoordenador")
        .add(CmbEmpresa->where("FL.idEmpresa"))
        .add(CmbRegional->where("FL.idRegional"))
        .add(cbbFilialAdm->where("FL.idFilialAdministrativa"))
        .add(cmbFilial->where("FL.idFilial"))
        .add(cmbUsuario->where("U.idUsuario"))
        .add(periodo->where("F.dtPago"));
}
