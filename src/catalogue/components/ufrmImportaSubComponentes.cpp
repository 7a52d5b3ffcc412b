/*
 * Dialog that copies chosen sub-component links from service packages to the component given at
 * construction. The combo narrows the grid through `MontaComponentes`, and `importa` hands the
 * ticked link keys to `InsereSubcomponentes` within one save. What is inserted is decided by a
 * second query there, not by the rows on screen, so the grid may list parts that the target
 * already has.
 */
#include "catalogue/components/ufrmImportaSubComponentes.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/components/listas.h"
#include "catalogue/components/ufrmHistoricoComponente.h"

TfrmImportaSubComponentes::TfrmImportaSubComponentes(int idComponenteNovo)
    : TfrmSimples("Importação de SubComponentes"), idComponenteNovo(idComponenteNovo)
{
    // Only components tied to a service count as packages, and the target is not offered as a
    // source for itself.
    const Sql pacotes("C.idServico is not null and C.idComponente <> ?", idComponenteNovo);
    cbbComponentes
        ->fill(ListasDeComponentes::ativos(pacotes, "ImportaSubcomponentes_MontaComponentesPai.SQL"),
               " -- TODOS OS COMPONENTES --")
        ->onChosen([this] { MontaComponentes(); });
    lvComponentes->keyedBy("idChaveSubComponente")->checkable()->lines(14);
    chbMarcarTodos->onClicked([this] { lvComponentes->checkAll(chbMarcarTodos->isChecked()); });
    setContents(Column{
        heading("Pacotes de Serviços para Importação de SubComponentes"),
        cbbComponentes,
        lvComponentes,
        Row{chbMarcarTodos, stretch(), boldLabel("Subcomponentes que já existem não serão importados")},
        okCancel([this] { importa(); }, "Importar"),
    });
    MontaComponentes();
}

void TfrmImportaSubComponentes::MontaComponentes()
{
    // The left joins keep a link whose item is deactivated or whose service is inactive: it is
    // still listed, but that name is missing. The last condition keeps the target from being
    // offered as a part of itself.
    Sql query(R"(select SC.idChaveSubComponente, CP.nmComponente as ComponentePai,
                        coalesce(I.nmItem, S.dsServico) as SubComponente
                 from funSubComponente SC
                 join vwComponente CP on CP.idComponente = SC.idComponente
                 join funComponente C on C.idComponente = SC.idSubComponente
                 left join estItem I on I.idItem = C.idItem and not I.flDesativado
                 left join cntServico S on S.idServico = C.idServico and S.flAtivo
                 where CP.idServico is not null and not CP.flDesativado and not CP.ComponenteDesativado
                   and not C.flDesativado and C.idComponente <> ?)",
              idComponenteNovo);
    // The entry for all components has no positive key, so it adds no filter.
    query.addIf(cbbComponentes->key() > 0, "and CP.idComponente = ?", cbbComponentes->key());
    query.add("order by 2 nulls first, 3 nulls first, 1");
    lvComponentes->setRows(db.query(Geral.SalvaTextoSQL(query, "ImportaSubcomponentes_MontaComponentes.SQL")));
    chbMarcarTodos->setChecked(false);
}

void TfrmImportaSubComponentes::importa()
{
    // These are keys of links, not of components: one part listed under two packages has two keys.
    const QList<int> vinculos = lvComponentes->checkedKeys();
    require(!vinculos.isEmpty(), "Selecione pelo menos um Componente que será importado!", lvComponentes,
            Refusal::information);
    // The message and `accept` come after the save, so an error thrown by it leaves the dialog
    // open.
    comoErro([&] { gravaTudo([&] { InsereSubcomponentes(vinculos); }); }, "Erro Ao Gerar a Importação \r");
    showInformation("Importação Finalizada com Sucesso!");
    accept();
}

// Must run inside the save's transaction: the row lock lasts only as long as that transaction, and
// it has to cover both the reading of the existing parts and the inserts.
void TfrmImportaSubComponentes::InsereSubcomponentes(const QList<int>& vinculos) const
{
    // The parts already there are read again under the component's lock, so that two workstations never add one twice.
    travaLinha(linhaGravada("funComponente", "idComponente", idComponenteNovo), "for no key update");
    // Deactivation is tested again, because the grid may have been read some time before.
    // `distinct` merges equal links: a part ticked under two packages with the same group,
    // obligation and quantity comes back once.
    const Sql novos(R"(select distinct trim(C.nmComponente) as nmComponente, S.idSubComponente, S.idGrupoComponente,
                              S.flObrigatorio, S.qtSubComponente
                       from funSubComponente S
                       join vwComponente C on C.idComponente = S.idSubComponente
                       where S.idChaveSubComponente = any(?) and not C.flDesativado and not C.ComponenteDesativado
                         and S.idSubComponente not in (select idSubComponente from funSubComponente
                                                       where idComponente = ?)
                       order by 1, 2, 3, 4, 5)",
                    vinculos, idComponenteNovo);
    for (const Record& novo : db.query(Geral.SalvaTextoSQL(novos, "ImportaSubcomponentes_InsereSubcomponentes.SQL"))) {
        db.call("SPIfunSubComponente", {{"@idComponente", idComponenteNovo},
                                        {"@idSubComponente", novo["idSubComponente"]},
                                        {"@idGrupoComponente", novo["idGrupoComponente"]},
                                        {"@flObrigatorio", novo["flObrigatorio"]},
                                        {"@qtSubComponente", novo["qtSubComponente"]}});
        // Written in the same save as the insert, so that neither stays without the other.
        GravaHistoricoComponente(idComponenteNovo, "INCLUSÃO SUB-COMPONENTE IMPORTAÇÃO: " + novo.text("nmComponente"));
    }
}
