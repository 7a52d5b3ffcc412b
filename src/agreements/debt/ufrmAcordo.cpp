/*
 * Lists the agreements of one order and lets the user open or delete them. BtnOutraOSClick sets
 * idOS, which MontaAcordos reads to fill the list and btnExcluirAcordoClick passes on with the
 * selected key. The rules of deletion and its transaction lie in ExigeAcordoExcluivel and
 * ExcluiAcordo; the form adds the rights, the confirmation and the refresh.
 */
#include "agreements/debt/ufrmAcordo.h"

#include "agreements/debt/acordo.h"
#include "agreements/debt/ufrmLocalizaOSResgate.h"
#include "agreements/debt/ufrmPropAcordo.h"

namespace {

namespace Direito {
enum : int { Visualiza = 103040000, Exclui = 104230003 };
}

} // namespace

TfrmAcordo::TfrmAcordo() : TfrmSimples("Acordos Efetuados")
{
    placement = Qt::AlignTop | Qt::AlignLeft;
    LSV->keyedBy("idAcordo")->onActivated([this] { LSVDblClick(); });
    setContents(Column{
        Row{heading("OS:"), LblCdOS, stretch()},
        label("Abaixo estão listados os acordos que já foram feitos para esta OS:"),
        LSV,
        Row{button("&Outra OS", "edit-find", [this] { BtnOutraOSClick(); }), stretch(),
            button("&Excluir Acordo", "edit-delete", [this] { btnExcluirAcordoClick(); })},
    });
}

void TfrmAcordo::BtnOutraOSClick()
{
    TfrmLocalizaOSResgate finder;
    // An abandoned search goes through the same steps with an empty Record, so the key, the number
    // shown and the list change together.
    const Record os = finder.ShowModal() ? finder.qry() : Record();
    idOS = os.integer("idOS");
    LblCdOS->setText(os.text("cdOS"));
    MontaAcordos();
}

void TfrmAcordo::MontaAcordos()
{
    // The left joins keep agreements that have no executor or status. An executor is looked up
    // among the people first and then among the employees, and a missing status reads "Ativo".
    LSV->setRows(db.query(R"(
        select A.idAcordo, A.dtAcordo, coalesce(PE.nmPessoa, FE.nmFuncionario) as nmExecutante,
               PC.nmPessoa as nmCadastro, coalesce(SA.dsStatus, 'Ativo') as dsStatus
        from funAcordoOS A
        join tbgPessoa PC on PC.idPessoa = A.idUsuario
        left join funStatusAcordo SA on SA.idStatusAcordo = A.idStatusAcordo
        left join tbgPessoa PE on PE.idPessoa = A.idUsuarioExecutante
        left join dbFolha.folFuncionario FE on FE.idFuncionario = A.idFuncionarioExecutante
        where A.idOS = ?
        order by A.dtAcordo, A.idAcordo)",
                          idOS));
}

void TfrmAcordo::LSVDblClick()
{
    require(Geral.Permitido(Direito::Visualiza), "Seu usuário não tem permissões para visualizar acordos!",
            Refusal::information);
    if (LSV->current())
        TfrmPropAcordo(LSV->currentKey()).ShowModal();
}

void TfrmAcordo::btnExcluirAcordoClick()
{
    const int idAcordo =
        LSV->requireCurrent("Você deve primeiramente selecionar um acordo", Refusal::information).integer("idAcordo");
    // Checked before the question, so the user is not asked to confirm a deletion that would be
    // refused. ExcluiAcordo checks again under its locks, and that second check is the one that
    // counts.
    ExigeAcordoExcluivel(idAcordo);
    require(Geral.Permitido(Direito::Exclui), "Seu usuário não tem permissão para excluir acordos!",
            Refusal::information);
    confirm("Se este acordo for excluído não será possível recuperá-lo.\rDeseja realmente excluir este acordo?");

    // The list is shown anew after a refusal too: another workstation may have deleted or replaced it meanwhile.
    if (actAndRefresh([&] { ExcluiAcordo(idOS, idAcordo); }, [this] { MontaAcordos(); }))
        showInformation("Acordo Excluído!");
}
