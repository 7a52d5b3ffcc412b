/*
 * Loads the recipient of a service invoice, lets the user pick another person or address and edit
 * the number, complement and reference point, and writes the result through GravaDestinatario.
 * FormShow first notes the version of the row and then reads it; the same version goes along with
 * the save, which is how a change made elsewhere is noticed. The chosen person and street live in
 * idPessoa and idLogradouro, which mostraPessoa and mostraEndereco set together with the fields on
 * screen, so these two must be used for every change of either.
 */
#include "sales/invoices/ufrmEditarDadosDestinatario.h"

#include "registries/ufrmCadLogradouro.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "service_orders/editor/PaginaMestre.h"

TfrmEditarDadosDestinatario::TfrmEditarDadosDestinatario(const NFSeMarcada& marcada)
    : TfrmSimples("Editar Dados Destinatário"), marcada(marcada)
{
    // The lookups are built here and not in the header, as each needs its own callback; they must
    // exist before the pages that hold them.
    edtNome = lookup("Nome", {}, {}, [this] { escolhePessoa(); });
    edtNomeEmpresa = lookup("Nome da Empresa", {}, {}, [this] { escolhePessoa(); });
    edtEndereco = lookup("Endereço Destinatário", {}, {}, [this] { escolheEndereco(); });
    pgcPessoa = pages({
        {"Pessoa &Física", Column{edtNome, Row{edtCPF, share(1, edtRG), share(1, edtCelular)}}},
        {"Pessoa &Jurídica", Column{edtNomeEmpresa, Row{share(1, edtRazaoSocial), edtCNPJ}}},
    });
    setContents(Column{pgcPessoa, edtEndereco, Row{edtNumero, share(1, edtComplemento), share(1, edtPontoRef)},
                       okCancel([this] { btnGravarClick(); }, "Salvar")});
    preferredSize = {720, 0};
}

void TfrmEditarDadosDestinatario::FormShow()
{
    // Read before the recipient, so that an order's save or another correction in between refuses this one.
    versao.le({linhaGravada("fisDestinatarioNFSe", "idDestinatarioNFSe", marcada.idDestinatarioNFSe)});
    const Record destinatario =
        db.first("select * from fisDestinatarioNFSe where idDestinatarioNFSe = ?", marcada.idDestinatarioNFSe);
    // The row may have been deleted since the list that led here was loaded.
    require(bool(destinatario), "Este destinatário não existe mais.");
    const Record pessoa = pessoaDaOS(destinatario.integer("idPessoaNFSe"));
    const bool fisica = pessoa.flag("flPessoaFisica");
    pgcPessoa->setTabVisible(Fisica, fisica);
    pgcPessoa->setTabVisible(Juridica, !fisica);
    // Must be set before mostraPessoa: from here on the current tab is what tells a person from a
    // firm, there and in escolhePessoa. The other tab is hidden, so the user cannot switch it.
    pgcPessoa->setCurrentIndex(fisica ? Fisica : Juridica);
    mostraPessoa(pessoa);
    mostraEndereco(destinatario.integer("idLogradouroNFSe"));
    edtNumero->setText(destinatario.text("nnEnderecoNFSe").trimmed());
    edtComplemento->setText(destinatario.text("dsComplementoNFSe").trimmed());
    edtPontoRef->setText(destinatario.text("dsPontoRefNFSe").trimmed());
}

void TfrmEditarDadosDestinatario::mostraPessoa(const Record& pessoa)
{
    idPessoa = pessoa.integer("idPessoa");
    const bool fisica = pgcPessoa->currentIndex() == Fisica;
    (fisica ? edtNome : edtNomeEmpresa)->set(idPessoa, pessoa.text("nmPessoa"));
    // The document fills both the CPF and the CNPJ field without a check of the kind, since only
    // one of them is on the visible tab.
    edtCPF->setValue(pessoa["documento"]);
    edtRG->setValue(pessoa["cdRG"]);
    edtCelular->setValue(db.value("select formatarCelular(?)", pessoa.text("cdFoneSMS")));
    edtRazaoSocial->setValue(pessoa["nmRazaoSocial"]);
    edtCNPJ->setValue(pessoa["documento"]);
}

void TfrmEditarDadosDestinatario::mostraEndereco(int chave)
{
    // Stores the key that will be saved; the text below is for display only.
    idLogradouro = chave;
    const Record rua = db.first(R"(
        select nmLogradouro || ', ' || nmBairro || ', ' || nmCidade || ' - ' || sgEstado as endereco
        from vwEndereco
        where idLogradouro = ?)",
                                chave);
    edtEndereco->set(chave, rua.text("endereco"));
}

/// The recipient's kind cannot change, so the registry of its kind is asked.
void TfrmEditarDadosDestinatario::escolhePessoa()
{
    const bool fisica = pgcPessoa->currentIndex() == Fisica;
    // The leading :: reaches the global template, which the member of the same name would
    // otherwise hide.
    const Record pessoa =
        fisica ? ::escolhePessoa<TfrmCadPessoaFisica>(edtNome) : ::escolhePessoa<TfrmCadPessoaJuridica>(edtNomeEmpresa);
    // An empty record means that nobody was chosen, and the present recipient stays.
    if (pessoa)
        mostraPessoa(pessoa);
}

void TfrmEditarDadosDestinatario::escolheEndereco()
{
    // Without a choice the key is not above zero, and the present address stays.
    const int chave = Geral.CriaFormSP<TfrmCadLogradouro>().integer("idLogradouro");
    if (chave > 0)
        mostraEndereco(chave);
}

void TfrmEditarDadosDestinatario::btnGravarClick()
{
    require(idPessoa > 0, "O Destinatário é Obrigatório");
    // Also stops a recipient that was stored without a street, until one is picked. The complement
    // and the reference point may stay blank.
    require(idLogradouro > 0, "O endereço Destinatário é Obrigatório", edtEndereco);
    require(!edtNumero->isBlank(), "O Nº Endereço Destinatário é Obrigatório", edtNumero);
    // On failure the window stays open with what was typed, so the user can see the error and
    // still copy or correct the data.
    const bool gravou = guarded(
        [&] {
            // versao still holds what FormShow read. Reading it again here would hide a change
            // made while the window was open.
            GravaDestinatario(marcada, versao,
                              {{"@idPessoaNFSe", idPessoa},
                               {"@idLogradouroNFSe", idLogradouro},
                               {"@nnEnderecoNFSe", edtNumero->text().trimmed()},
                               {"@dsComplementoNFSe", edtComplemento->text().trimmed()},
                               {"@dsPontoRefNFSe", edtPontoRef->text().trimmed()}});
        },
        "Erro ao Atualizar\r");
    if (!gravou)
        return;
    showInformation("Atualizado com Sucesso!");
    accept();
}
