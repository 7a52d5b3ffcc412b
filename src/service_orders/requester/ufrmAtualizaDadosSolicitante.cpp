/*
 * Loads the phones and address of an order's requester into a dialog and writes back the groups
 * whose boxes are ticked. FormShow notes the versions of the two rows, fills the fields and sets
 * what can be edited; the street picker then reports a choice into idLogradouroNovo, which the
 * save uses instead of the street on show. btnAtualizarClick checks the input, then compares
 * versions, writes and adds the history line in one transaction, and closes the dialog only after
 * the commit.
 */
#include "service_orders/requester/ufrmAtualizaDadosSolicitante.h"

#include "service_orders/ordem.h"
#include "service_orders/requester/gravacao.h"

TfrmAtualizaDadosSolicitante::TfrmAtualizaDadosSolicitante(int idPessoaSolicitante, int idOS)
    : TfrmSimples("Atualiza Dados Solicitante"), idPessoaSolicitante(idPessoaSolicitante), idOS(idOS)
{
    endereco->escolhido.listen([this](int idLogradouro) { idLogradouroNovo = idLogradouro; });
    // A street that is no longer in view is not written.
    endereco->ruasRefeitas().listen([this] { idLogradouroNovo = 0; });
    setContents(Column{
        Group{"Contatos", chkContatos, edtTelefone},
        Group{"Endereço", chkEndereco, endereco,
              Row{sized(10, EdtNnEndereco), share(1, EdtDsComplemento), share(1, edtPontoRef)}},
        okCancel([this] { btnAtualizarClick(); }, "Atualizar"),
    });
    preferredSize = {760, 0};
}

void TfrmAtualizaDadosSolicitante::FormShow()
{
    RetornaDadosSolicitante();
    habilita();
}

void TfrmAtualizaDadosSolicitante::RetornaDadosSolicitante()
{
    // Both versions are read before the data. A change that lands between the two reads then
    // leaves an old version here, so the save is refused; the other way round it would pass and
    // overwrite values that were never shown.
    versaoDoContato.le({linhaGravada("tbgPessoa", "idPessoa", idPessoaSolicitante)});
    versaoDoEndereco.le({linhaGravada("funOS", "idOS", idOS)});
    const Record dados = db.first(R"(
        select O.idLogradouroSolicitante, O.nnEnderecoSolicitante, O.dsComplementoEndereco, O.dsPontoRefEndereco,
               P.cdTelefones
        from funOS O
        join tbgPessoa P on P.idPessoa = ?
        where O.idOS = ?)",
                                  idPessoaSolicitante, idOS);
    EdtNnEndereco->setText(dados.text("nnEnderecoSolicitante").trimmed());
    EdtDsComplemento->setText(dados.text("dsComplementoEndereco").trimmed());
    edtPontoRef->setText(dados.text("dsPontoRefEndereco").trimmed());
    edtTelefone->setText(dados.text("cdTelefones").trimmed());
    endereco->setValue(dados.integer("idLogradouroSolicitante"));
}

/// The street lookup and the reference point stay at hand: a street looked up first counts once the address is
/// ticked.
void TfrmAtualizaDadosSolicitante::habilita()
{
    edtTelefone->setEnabled(chkContatos->isChecked());
    endereco->habilitaListas(chkEndereco->isChecked());
    for (QWidget* campo : std::initializer_list<QWidget*>{EdtNnEndereco, EdtDsComplemento})
        campo->setEnabled(chkEndereco->isChecked());
}

/// Each group is written only when its box is ticked.
void TfrmAtualizaDadosSolicitante::btnAtualizarClick()
{
    require(!chkContatos->isChecked() || !edtTelefone->isBlank(), "informe o Número de Contato do Solicitante!",
            edtTelefone);
    // A street already on the order does not satisfy this: idLogradouroNovo stays 0 until one is
    // chosen here, so even a new house number needs the street picked again.
    require(!chkEndereco->isChecked() || idLogradouroNovo > 0, "informe o Endereço de Contato do Solicitante!",
            endereco);
    require(chkContatos->isChecked() || chkEndereco->isChecked(),
            "Não Foi feito Nenhuma Alteração de Dados, clique em Cancelar se deseja Sair!", Refusal::information);
    {
        Transaction transaction(db);
        TravaOS(idOS);
        if (chkContatos->isChecked())
            versaoDoContato.exige();
        if (chkEndereco->isChecked())
            versaoDoEndereco.exige();
        // The values of both groups go in one call, ticked or not, and the two flags tell the
        // groups apart. With only the phones ticked, the street may go as 0 beside a false
        // @flAlteraEndereco.
        gravaOuAvisa("SPUfunOS_DadosSolicitante2",
                     {{"@idPessoa", idPessoaSolicitante},
                      {"@flAlteraTelefone", chkContatos->isChecked()},
                      {"@cdTelefones", TGeral::RetornaNulo(edtTelefone->text())},
                      {"@idOS", idOS},
                      {"@flAlteraEndereco", chkEndereco->isChecked()},
                      {"@idLogradouroSolicitante", idLogradouroNovo},
                      {"@nnEnderecoSolicitante", EdtNnEndereco->text()},
                      {"@dsComplementoEndereco", TGeral::RetornaNulo(EdtDsComplemento->text())},
                      {"@nmLogin", Geral.nmLogin},
                      {"@dsPontoRefEndereco", TGeral::RetornaNulo(edtPontoRef->text())}},
                     "Erro ao Alterar os Dados!");
        InsereHistoricoOS(idOS, "ALTERADO DADOS DO SOLICITANTE.");
        transaction.commit();
    }
    // Shown after the block has ended, so that the transaction is not held open while the message
    // waits for the user.
    showInformation("Dados Atualizados com Sucesso!");
    accept();
}
