/*
 * Assigns a manager, a supervisor, a coordinator and a set of branches to a regional. Limpa and
 * SetFields fill the combos anew, because the regionals still free depend on ChaveID and on the
 * other records. The ticked branches live in their own table: filiaisMostradas keeps what was
 * stored when the list was shown, and GravaFiliais sets it against the ticks once the record
 * itself is saved.
 */
#include "ceremonial/ufrmCadGerenteServico.h"

#include "core/forms/marcados.h"

TfrmCadGerenteServico::TfrmCadGerenteServico() : TfrmCad_SP("Cadastro de Regional de Serviço", "idGerenteServico")
{
    setTable("cerGerenteServico", "2");
    addSearch(contem("Gerente", "U.nmUsuario"));
    addSearch(contem("Regional", "R.nmRegional"));
    dbg->setColumns({{"Gerente", "Gerente", 200},
                     {"Regional", "Regional", 100},
                     {"dsEmailGerente", "E-mail do Gerente", 180},
                     {"dsEmailSupervisor", "E-mail do Supervisor", 180}});
    setFields(Row{
        share(3, Column{cbbGerente, text("E-mail Gerente de Serviço", "dsEmailGerente", 150)->shownTrimmed(),
                        cbbSupervisor, text("E-mail Supervisor de Serviço:", "dsEmailSupervisor", 150)->shownTrimmed(),
                        cbbCoordenador, cbbRegional}),
        share(2, Column{clbFiliais, chkMostrarTodas}),
    });
}

Sql TfrmCadGerenteServico::MontaQry(bool PreencherCampos) const
{
    // Only the manager's name is shown, so supervisor and coordinator need no join; a record
    // appears only if both are found in vwUsuario.
    const Sql select(R"(
        select G.*, U.nmUsuario as Gerente, R.nmRegional as Regional
        from cerGerenteServico G
        join vwUsuario U on U.idUsuario = G.idUsuario
        join tbgRegional R on R.idRegional = G.idRegional
        where G.idSupervisor in (select idUsuario from vwUsuario)
          and G.idCoordenador in (select idUsuario from vwUsuario))");
    return lista(select, PreencherCampos, "G.idGerenteServico", "G.idGerenteServico", 0);
}

void TfrmCadGerenteServico::MontaGerente()
{
    // One query serves the three combos; the login tells apart users with equal names.
    const Rows users =
        db.query("select idUsuario, rtrim(nmUsuario) || ' - ' || rtrim(nmLogin) from vwUsuario order by 2");
    cbbGerente->fill(users, "- SELECIONE O GERENTE -");
    cbbSupervisor->fill(users, "- SELECIONE O SUPERVISOR -");
    cbbCoordenador->fill(users, "- SELECIONE O COORDENADOR -");
}

/// A regional has one service regional at most.
void TfrmCadGerenteServico::MontaRegional()
{
    // Regionals taken by other records are left out, while the record's own stays because of the
    // comparison with ChaveID.
    cbbRegional->fill(db.query(R"(
        select idRegional, nmRegional from tbgRegional
        where idRegional not in (select idRegional from cerGerenteServico where idGerenteServico <> ?)
        order by nmRegional)",
                               ChaveID),
                      "- SELECIONE A REGIONAL -");
}

/// The branches that this one serves, ticked, and on request those that nobody serves.
void TfrmCadGerenteServico::MontaFiliaisGerente()
{
    // A branch without a service regional gets a null idServida from the left join. With ChaveID 7
    // the list has the branches of 7 and, during an insert or with the box ticked, the free ones;
    // a branch of 8 stays out.
    const Rows branches = db.query(R"(
        select F.idFilial, F.nmFilial, S.idFilial as idServida
        from tbgFilial F
        left join cerGerenteServicoFilial S on S.idFilial = F.idFilial
        where S.idGerenteServico = ? or (S.idFilial is null and ?)
        order by F.nmFilial)",
                                   ChaveID, Op == TOperacao::i || chkMostrarTodas->isChecked());
    filiaisMostradas = branches.integers("idServida");
    // The free branches come out as 0 and must not count as ticked.
    filiaisMostradas.removeAll(0);
    clbFiliais->fill(branches)->setChecked(filiaisMostradas);
}

void TfrmCadGerenteServico::Limpa()
{
    MontaGerente();
    MontaRegional();
    TfrmCad_SP::Limpa();
    filiaisMostradas.clear();
    clbFiliais->fill({});
}

void TfrmCadGerenteServico::SetFields()
{
    // Filled before the base sets the fields, so that each combo has the stored item to select.
    MontaGerente();
    MontaRegional();
    TfrmCad_SP::SetFields();
    // Cleared first, because MontaFiliaisGerente reads the box: a saved record opens with its own
    // branches alone.
    chkMostrarTodas->setChecked(false);
    MontaFiliaisGerente();
}

void TfrmCadGerenteServico::ValidaCampos()
{
    require(cbbRegional->key() > 0, "Informe a Regional!", cbbRegional);
    require(!clbFiliais->checkedKeys().isEmpty(), "Informe as Filiais!", clbFiliais);
    require(cbbGerente->key() > 0, "Informe o Gerente!", cbbGerente);
    require(cbbSupervisor->key() > 0, "Informe o Supervisor!", cbbSupervisor);
    require(cbbCoordenador->key() > 0, "Informe o Coordenador!", cbbCoordenador);
}

void TfrmCadGerenteServico::SetInsert()
{
    // The base goes first, because GravaFiliais needs the key of the new row in ChaveID.
    TfrmCad_SP::SetInsert();
    GravaFiliais();
}

void TfrmCadGerenteServico::SetUpdate()
{
    TfrmCad_SP::SetUpdate();
    GravaFiliais();
}

/// What the clerk ticked and unticked since the regional was shown. A branch belongs to one service regional at most,
/// so one that another regional took meanwhile is refused.
void TfrmCadGerenteServico::GravaFiliais()
{
    static const Vinculos filiais{.tabela = "cerGerenteServicoFilial",
                                  .colunaDoDono = "idGerenteServico",
                                  .colunaDoMembro = "idFilial",
                                  .inclusao = "SPIcerGerenteServicoFilial",
                                  .exclusao = "SPDcerGerenteServicoFilial",
                                  .seRecusar = "Uma das filiais marcadas já pertence a outra Regional de Serviço!"};
    // If 3 and 5 were shown ticked and 5 and 8 are ticked now, 3 is removed, 8 is added and 5 is
    // left alone.
    gravaMarcados(filiais.de(linhaGravada("cerGerenteServico", "idGerenteServico", ChaveID), ChaveID), filiaisMostradas,
                  clbFiliais->checkedKeys());
}
