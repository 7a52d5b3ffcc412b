/*
 * Adds four actions to the order editor: printing the deceased's last wishes, printing the wake's
 * messages, recording who received the wishes, and putting an order back in the obituary. Each
 * handler takes its keys from the editor's shared context when it is clicked, and refuses when
 * there is nothing to act on. The printing handlers only read. The other two ask the user first,
 * then open a transaction, lock the row and write.
 */
#include "service_orders/family/familia.h"

#include "core/forms/versoes.h"
#include "core/relatorios.h"
#include "platform/widgets/ownWords.h"
#include "service_orders/editor/EditorOS.h"

namespace {

namespace Direito {
enum : int { MensagensVelorio = 114000072, ReativaObituario = 113053356 };
}

constexpr char semDesejos[] = "O falecido não registrou os seus Últimos Desejos!";

/// One row for each order of the deceased that has a contract, with the logo of the company that receives the order.
Rows qryUltimosDesejos(int idPessoa)
{
    // The inner join on tbgUltimoDesejo gives no rows for a deceased without wishes, and both
    // callers read an empty result that way. The logo is a left join, so a company without one
    // still prints. A deceased with two contract orders gives two rows with the same wishes, which
    // is why callers needing the wishes alone take the first.
    return db.query(R"(
        select P.nmPessoa, C.cdContrato, formatarCPF(PF.cdCPF) as cdCPF, PF.cdRG, I.Imagem as ImagemEmpresa,
               E.nmFantasia, E.nmRazaoSocial, OS.cdOS, UD.*
        from funOS OS
        join cntContrato C on C.idContrato = OS.idContrato
        join tbgPessoa P on P.idPessoa = OS.idPessoaFalecida
        join tbgPessoaFisica PF on PF.idPessoa = OS.idPessoaFalecida
        join tbgUltimoDesejo UD on UD.idPessoa = OS.idPessoaFalecida
        join tbgFilial F on F.idFilial = OS.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        where OS.idPessoaFalecida = ?
        order by OS.idOS)",
                    idPessoa);
}

// The name of the person told marks the wishes as handed over, not the date; a name of blanks
// counts as none.
bool entregue(const Record& desejos)
{
    return !desejos.text("nmPessoaAvisada").trimmed().isEmpty();
}

void UltimosDesejosClick(const ContextoOS& contexto)
{
    const Rows desejos = qryUltimosDesejos(contexto.os().integer("idPessoaFalecida"));
    require(!desejos.isEmpty(), semDesejos, Refusal::information);
    // Only a reminder: the preview opens either way, and printing does not itself record the
    // handing over.
    if (!entregue(desejos.first()))
        showInformation("Após imprimir e entregar o registro dos Últimos Desejos, dê baixa clicando no botão "
                        "'Opções' e depois em 'Registrar aviso de Últimos Desejos'");
    CriaDocumento("UltimosDesejos.fr3").data("frxDBDataset1", desejos).preview(topWindow());
}

/// Without wishes there is nothing to have handed over, and nothing is written. Only the handing over is: the
/// wishes themselves may have been corrected at another workstation while the name was being typed.
void RegistrarAvisoClick(const ContextoOS& contexto)
{
    const Rows desejos = qryUltimosDesejos(contexto.os().integer("idPessoaFalecida"));
    require(!desejos.isEmpty(), semDesejos, Refusal::information);
    const Record desejo = desejos.first();
    // Used twice, on the row read before the question and on the row read under the lock, so both
    // refusals name the recipient and the day found in that row.
    const auto exigeNaoEntregue = [](const Record& desejo) {
        require(!entregue(desejo),
                "A lista dos últimos desejos já foi entregue para '" + desejo.text("nmPessoaAvisada").trimmed() +
                    "' no dia " + formatDate(desejo.date("dtAviso")) + ".",
                Refusal::information);
    };
    exigeNaoEntregue(desejo);
    const auto avisada =
        Geral.InputBox("Pessoa Avisada", "Digite o nome da pessoa que recebeu a lista dos Últimos Desejos:");
    if (!avisada)
        return;
    // Opened only after the name has been typed, so no lock is held while the dialog waits.
    Transaction transaction(db);
    const Record agora = travaLinha(linhaGravada("tbgUltimoDesejo", "idPessoa", desejo["idPessoa"]));
    // The wishes may have been deleted since the first reading, in which case the locked row comes
    // back empty.
    require(bool(agora), semDesejos, Refusal::information);
    exigeNaoEntregue(agora);
    db.call("SPUtbgUltimoDesejo",
            {{"@idPessoa", desejo["idPessoa"]}, {"@dtAviso", Geral.DataServidor()}, {"@nmPessoaAvisada", *avisada}},
            "Tentativa de Alterar falhou!");
    transaction.commit();
}

void ReativarObituarioClick(ContextoOS& contexto)
{
    // The flag is negative: set means hidden from the obituary. Only a hidden order can be put
    // back, and it is put back by writing false.
    require(contexto.os().flag("flNaoExibirObtuario"), "OS Já definida para Exibir no Obtuário", Refusal::information);
    confirm("Deseja Realmente Definir a OS: " + QString::number(contexto.cdOS()) + " para Exibir no Obtuário ?");
    inOwnWords(
        db,
        [&] {
            Transaction transaction(db);
            // The lock comes before the write, and the history line goes into the same
            // transaction, so neither is kept without the other.
            contexto.trava();
            db.call("SPUfunOS_Obtuario",
                    {{"@idOS", contexto.idOS()}, {"@flNaoExibirObtuario", false}, {"@nmLogin", Geral.nmLogin}});
            contexto.InsereHistoricoOS("Alterado OS: Exibir no Obtuário");
            transaction.commit();
        },
        "ERRO ao Definir OS como Exibir Obtuário");
    const QString definida = "OS Definida Para Exibir Obtuário";
    // The change is already committed here, so a failed reload must not pass for a failed write.
    // The plain success message is shown only when the reload went well.
    if (guardedAfterCommit([&] { contexto.recarrega(); }, definida, "mostrar a OS"))
        showInformation(definida);
}

void MensagensVelorioClick(const ContextoOS& contexto)
{
    // concat_ws skips null parts, so a message without a formatted contact shows its date and time
    // with no dangling separator. The left join on tbgPessoaFisica keeps messages whose deceased
    // has no birth or death dates.
    const Rows mensagens = db.query(R"(
        select M.*, O.cdOS, P.nmPessoa, to_char(PF.dtNascimento, 'DD/MM/YYYY') as dtNascimento,
               to_char(PF.dtFalecimento, 'DD/MM/YYYY') as dtFalecimento,
               coalesce(formatarCelular(M.dsContato), '') as dsCelular,
               concat_ws(' · ', to_char(M.dtMensagem, 'DD/MM/YYYY HH24:MI'), formatarCelular(M.dsContato)) as dsQuando,
               I.Imagem as ImagemEmpresa, E.nmFantasia
        from funMensagemVelorio M
        join funOS O on O.idOS = M.idOS
        join vwPessoa P on P.idPessoa = O.idPessoaFalecida
        left join tbgPessoaFisica PF on PF.idPessoa = O.idPessoaFalecida
        join tbgFilial F on F.idFilial = O.idFilialDestino
        join tbgEmpresa E on E.idEmpresa = F.idEmpresa
        left join tbgImagem I on I.idImagem = E.idImagemLogomarca
        where M.idOS = ?
        order by M.idMensagem)",
                                    contexto.idOS());
    require(!mensagens.isEmpty(), "OS Não Possui Mensagens");
    CriaDocumento("MensagensVelorio.fr3").data("Mensagens", mensagens).preview(topWindow());
}

} // namespace

void instalaFamilia(EditorOS& editor)
{
    // The actions hold a reference to the editor's own context, not a copy, so each click works on
    // the order loaded at that moment, and the editor must outlive them.
    ContextoOS& contexto = editor.contexto;
    editor.addAcao(MenuOS::Imprimir, "Últimos Desejos", [&] { UltimosDesejosClick(contexto); });
    tagged(Direito::MensagensVelorio,
           editor.addAcao(MenuOS::Imprimir, "Mensagens Velório", [&] { MensagensVelorioClick(contexto); }));
    editor.addAcao(MenuOS::Opcoes, "Registrar aviso de \"Últimos Desejos\"", [&] { RegistrarAvisoClick(contexto); });
    tagged(Direito::ReativaObituario,
           editor.addAcao(MenuOS::Opcoes, "Reativar Exibir no Obtuário", [&] { ReativarObituarioClick(contexto); }));
}
