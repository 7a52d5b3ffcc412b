/*
 * Replaces the requester of a saved order with a person or a firm, whichever sheet is in front
 * when the user confirms. The lookups fill the fields of one kind and empty those of the other,
 * and a person's row versions are kept for the save. Confirming checks the fields first; the save
 * then locks the order, looks at its status again and writes the change and its history line in
 * one transaction. A refusal at any of these steps leaves the dialog open.
 */
#include "service_orders/requester/ufrmAlterarSolicitanteOS.h"

#include "registries/ufrmCadParentesco.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "service_orders/contrato/avisos.h"
#include "service_orders/editor/PaginaMestre.h"
#include "service_orders/ordem.h"
#include "service_orders/requester/gravacao.h"

// Raises a refusal for a closed order and otherwise does nothing, so it has to come ahead of what
// it guards: the menu calls it before opening the dialog, the save before its write.
void ExigeSolicitanteAlteravel(int idStatusOS)
{
    require(!StatusOS::encerrada(idStatusOS),
            "Não é possível alterar o Solicitante da OS quando esta estiver com o status definido como 'EXECUTADA' ou "
            "'CONCLUÍDA'.",
            Refusal::information);
}

TfrmAlterarSolicitanteOS::TfrmAlterarSolicitanteOS(int idOS) : TfrmSimples("Alterar Solicitante da OS"), idOS(idOS)
{
    // Created before the sheets, because the member starts null and the person's sheet takes the
    // pointer as it is laid out.
    cmbParentesco = named("cmbParentesco",
                          (new ListaDeEscolha("Parentesco (em relação ao falecido)*", {},
                                              "select idParentesco, dsParentesco from tbgParentesco order by 2, 1"))
                              ->comCadastro<TfrmCadParentesco>());
    cmbParentesco->monta();
    // The sheets must stand in the order of TipoDePessoa: pessoaFisica compares the index in front
    // with Fisica, which is 0, and that answer decides the checks and the values written.
    PgcPessoa = pages({
        {"Pessoa &Física", Column{Row{share(3, edtNmSolicitante), edtCPFSolicitante, share(1, edtRGSolicitante)},
                                  Row{share(3, edtNmMaeSolicitante), share(2, cmbParentesco), share(2, edtTelefone)}}},
        {"Pessoa &Jurídica", Column{Row{share(3, EdtPessoaJuridica), EdtCNPJ}, EdtRazaoSocial}},
    });
    // The address lies outside the sheets and serves both kinds of requester, which is why its
    // checks in btnAlterarClick run for a firm too.
    setContents(Column{
        PgcPessoa,
        Group{"Endereço do Solicitante", endereco,
              Row{sized(10, EdtNnEndereco), share(1, EdtDsComplemento), share(1, edtPontoRef)}},
        okCancel([this] { btnAlterarClick(); }, "Alterar"),
    });
    preferredSize = {800, 0};
}

void TfrmAlterarSolicitanteOS::btnSolicitanteClick()
{
    const Record escolhida = escolhePessoa<TfrmCadPessoaFisica>(edtNmSolicitante);
    if (!escolhida)
        return;
    // Its versions before the person as shown: another workstation's correction since then refuses the write.
    const int idPessoa = escolhida.integer("idPessoa");
    versaoDaPessoa.le(
        {linhaGravada("tbgPessoa", "idPessoa", idPessoa), linhaGravada("tbgPessoaFisica", "idPessoa", idPessoa)});
    const Record pessoa = pessoaDaOS(idPessoa);
    // Emptied before the check that follows, so that if it raises no earlier person is left
    // behind: the key is then 0 and btnAlterarClick refuses to save.
    RetornaSolicitante({});
    recusaFalecida(pessoa);
    RetornaSolicitante(pessoa);
    VerificaFaturasAbertasSolicitante(edtNmSolicitante->key());
    edtNmSolicitante->setFocus();
    RetornaPessoaJuridica({});
}

/// A firm has no mother or natural-person documents; nor is it asked whether it has died or owes. The kinship stays
/// as it was chosen.
void TfrmAlterarSolicitanteOS::BtnPessoaJuridicaClick()
{
    const Record firma = escolhePessoa<TfrmCadPessoaJuridica>(EdtPessoaJuridica);
    if (!firma)
        return;
    RetornaPessoaJuridica(firma);
    RetornaSolicitante({});
    RetornaMaeSolicitante({});
}

// The mother goes through neither recusaFalecida nor the check of open invoices, and no versions
// are read for her: just her key and name are used.
void TfrmAlterarSolicitanteOS::btnMaeSolicitanteClick()
{
    if (const Record mae = escolhePessoa<TfrmCadPessoaFisica>(edtNmMaeSolicitante)) {
        RetornaMaeSolicitante(mae);
        edtNmMaeSolicitante->setFocus();
    }
}

// Also called with an empty record to clear the fields. RG and phones are trimmed, so a stored
// value of blanks alone counts as missing when btnAlterarClick tests for empty text.
void TfrmAlterarSolicitanteOS::RetornaSolicitante(const Record& pessoa)
{
    edtNmSolicitante->set(pessoa.integer("idPessoa"), pessoa.text("nmPessoa"));
    edtCPFSolicitante->setValue(pessoa["cdCPF"]);
    edtRGSolicitante->setValue(pessoa.text("cdRG").trimmed());
    edtTelefone->setValue(pessoa.text("cdTelefones").trimmed());
}

// Of these fields the save sends the key alone; the other two are for display.
void TfrmAlterarSolicitanteOS::RetornaPessoaJuridica(const Record& firma)
{
    EdtPessoaJuridica->set(firma.integer("idPessoa"), firma.text("nmPessoa"));
    EdtRazaoSocial->setValue(firma["nmRazaoSocial"]);
    EdtCNPJ->setValue(firma["documento"]);
}

void TfrmAlterarSolicitanteOS::RetornaMaeSolicitante(const Record& mae)
{
    edtNmMaeSolicitante->set(mae.integer("idPessoa"), mae.text("nmPessoa"));
}

/// The first check that fails is told, and its field is focused; those of a person bring the person's sheet forward.
void TfrmAlterarSolicitanteOS::btnAlterarClick()
{
    const bool fisica = pessoaFisica();
    const auto exige = [this](bool condicao, const QString& mensagem, QWidget* campo, Refusal::Icon icon,
                              bool daPessoa) {
        if (condicao)
            return;
        if (daPessoa)
            PgcPessoa->setCurrentIndex(Fisica);
        // Raises here, so neither the later checks nor the write are reached.
        require(false, mensagem, campo, icon);
    };
    // The sheet in front decides, not the last lookup used: with a person chosen and the firm's
    // sheet in front, the firm's key is 0 and the save is refused.
    const int idSolicitante = fisica ? edtNmSolicitante->key() : EdtPessoaJuridica->key();
    // Marked ahead of the check, which would leave the method before the caption could change; a
    // firm takes the mark off.
    edtNmSolicitante->markCaption(idSolicitante == 0 && fisica);
    exige(idSolicitante > 0, "O Campo 'Nome do Solicitante' é obrigatório!",
          fisica ? edtNmSolicitante : EdtPessoaJuridica, Refusal::information, fisica);
    if (fisica) {
        edtNmMaeSolicitante->markCaption(edtNmMaeSolicitante->key() == 0);
        exige(edtNmMaeSolicitante->key() > 0, "O Campo 'Nome da Mãe do Solicitante' é obrigatório!",
              edtNmMaeSolicitante, Refusal::information, true);
        exige(!edtCPFSolicitante->isBlank() && TGeral::ValidaCPF(edtCPFSolicitante->digits()),
              "O CPF do Solicitante é Obrigatório E/OU foi Informado Errado!", edtCPFSolicitante, Refusal::information,
              true);
        exige(!edtRGSolicitante->text().isEmpty(), "O RG  do Solicitante é Obrigatório!", edtRGSolicitante,
              Refusal::information, true);
        exige(!edtTelefone->text().isEmpty(), "O Telefone do Solicitante é Obrigatório!", edtTelefone,
              Refusal::information, true);
    }
    exige(endereco->value().integer() > 0, "ERRO: É obrigatório a escolha do Logradouro do endereço do solicitante.",
          endereco, Refusal::error, false);
    exige(!EdtNnEndereco->text().isEmpty(), "ERRO: É obrigatório o número Logradouro do endereço do solicitante.",
          EdtNnEndereco, Refusal::error, false);
    exige(!EdtDsComplemento->text().isEmpty(),
          "ERRO: É obrigatório o Complemento Logradouro do endereço do solicitante.", EdtDsComplemento, Refusal::error,
          false);
    // A refusal raised in here skips the message and accept, so the caller does not reload the
    // order.
    AlteraSolicitante();
    showInformation("Solicitante Alterado com Sucesso");
    accept();
}

/// A firm keeps the kinship of the hidden sheet, as chosen before the firm was picked.
void TfrmAlterarSolicitanteOS::AlteraSolicitante()
{
    const bool fisica = pessoaFisica();
    Transaction transaction(db);
    // The order may have been carried out at another desk while the dialog was open.
    ExigeSolicitanteAlteravel(TravaOS(idOS).integer("idStatusOS"));
    // A firm skips this, since versions left from a person picked earlier have no bearing on it.
    if (fisica)
        versaoDaPessoa.exige();
    // Failures of this call alone are reworded by gravaOuAvisa; a database error from the lock or
    // the history keeps its own message. For a firm the mother goes as null, while the documents
    // and phone count on BtnPessoaJuridicaClick having emptied them.
    gravaOuAvisa("SPUfunOS_Solicitante2",
                 {{"@idOS", idOS},
                  {"@idUsuario", Geral.idUsuario},
                  {"@idPessoaSolicitante", fisica ? edtNmSolicitante->key() : EdtPessoaJuridica->key()},
                  {"@idLogradouroSolicitante", endereco->value()},
                  {"@nnEnderecoSolicitante", TGeral::RetornaNulo(EdtNnEndereco->text())},
                  {"@dsComplementoEndereco", TGeral::RetornaNulo(EdtDsComplemento->text())},
                  {"@dsPontoRefEndereco", TGeral::RetornaNulo(edtPontoRef->text())},
                  {"@idMaeSolicitante", fisica ? edtNmMaeSolicitante->value() : Null},
                  {"@idParentescoSolicitante", cmbParentesco->key()},
                  {"@cdCPFSolicitante", TGeral::RetornaNulo(edtCPFSolicitante->digits())},
                  {"@cdRGSolicitante", TGeral::RetornaNulo(edtRGSolicitante->text())},
                  {"@cdTelefoneSolicitante", TGeral::RetornaNulo(edtTelefone->text())},
                  {"@nmLogin", Geral.nmLogin},
                  {"@flPessoaFisica", fisica}},
                 "Erro Ao Alterar o Solicitante!");
    // Written before the commit, so the order does not change requester without its history line.
    InsereHistoricoOS(idOS, "ALTERADO SOLICITANTE DA OS");
    transaction.commit();
}
