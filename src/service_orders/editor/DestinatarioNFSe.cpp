/*
 * Fills and shows the recipient fields from three sources: a stored row through mostra, the
 * registry forms opened by a right click, and another address on the same page through espelha.
 * Stored and picked people both end in RetornaDestinatario, which keeps the person-type radio in
 * step with the person shown. The radio in turn decides which registry the next right click opens.
 */
#include "service_orders/editor/DestinatarioNFSe.h"

#include "registries/ufrmCadLogradouro.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "service_orders/editor/PaginaMestre.h"

DestinatarioNFSe::DestinatarioNFSe(const Legendas& legendas)
    : rgTipoPessoaNFSe(named("rgTipoPessoaNFSe", radio(legendas.tipoPessoa, {}, {"Física", "Juridica"}))),
      edtDestinatario(
          lookup("Nome do Destinatário", "idPessoaNFSe", {}, [this] { edtDestinatarioRightButtonClick(); })),
      edtEnderecoNFSe(lookup(legendas.endereco, "idLogradouroNFSe", {}, [this] { edtEnderecoNFSeRightButtonClick(); })),
      edtnnEnderecoNFSe(textoDaOS(legendas.numero, "nnEnderecoNFSe", 10)),
      edtdsComplementoNFSe(textoDaOS("Complemento", "dsComplementoNFSe", 100)),
      edtdsPontoRefNFSe(textoDaOS(legendas.pontoRef, "dsPontoRefNFSe", 100)),
      grpNFSe(group("Destinatário Nota Fiscal de Serviço",
                    Column{Row{rgTipoPessoaNFSe, edtDestinatario}, edtEnderecoNFSe,
                           Row{edtnnEnderecoNFSe, edtdsComplementoNFSe, edtdsPontoRefNFSe}}))
{
    rgTipoPessoaNFSe->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void DestinatarioNFSe::mostra(const Record& row)
{
    RetornaDestinatario(pessoaDaOS(row.integer("idPessoaNFSe")));
    // The order's row names the address already; a sale's does not.
    if (row.has("dsEnderecoNFSe"))
        edtEnderecoNFSe->set(row.integer("idLogradouroNFSe"), row.text("dsEnderecoNFSe"));
    else
        RetornaEnderecoNFSe(row.integer("idLogradouroNFSe"));
    // Set on each row shown, so moving from an invoiced row to one without an invoice unlocks the
    // group again.
    grpNFSe->setEnabled(!row.flag("flEmitida"));
}

void DestinatarioNFSe::espelha(TextEdit* numero, TextEdit* complemento, TextEdit* pontoRef,
                               const std::function<bool()>& incluindo)
{
    const auto copia = [&](TextEdit* origem, TextEdit* destino) {
        // The handler runs long after espelha has returned, so it holds copies of the pointers and
        // of incluindo. That function is asked at each change, because textChanged also fires when
        // code sets the text, as when a stored order is shown.
        on(origem, &QLineEdit::textChanged, [=] {
            if (incluindo())
                destino->setValue(origem->text());
        });
    };
    copia(numero, edtnnEnderecoNFSe);
    copia(complemento, edtdsComplementoNFSe);
    copia(pontoRef, edtdsPontoRefNFSe);
}

void DestinatarioNFSe::edtDestinatarioRightButtonClick()
{
    const Record pessoa = rgTipoPessoaNFSe->index() == Fisica ? escolhePessoa<TfrmCadPessoaFisica>(edtDestinatario)
                                                              : escolhePessoa<TfrmCadPessoaJuridica>(edtDestinatario);
    // An empty record means that nothing was picked, and the present recipient stays.
    if (!pessoa)
        return;
    // Cleared before the check: if exigeDoEscolhido throws, the last line is skipped and neither
    // the old nor the refused person remains.
    RetornaDestinatario({});
    if (exigeDoEscolhido)
        exigeDoEscolhido(pessoa);
    RetornaDestinatario(pessoa);
}

void DestinatarioNFSe::edtEnderecoNFSeRightButtonClick()
{
    if (const Record logradouro = Geral.CriaFormSP<TfrmCadLogradouro>())
        RetornaEnderecoNFSe(logradouro.integer("idLogradouro"));
}

void DestinatarioNFSe::RetornaDestinatario(const Record& pessoa)
{
    // An empty record counts as Fisica, so clearing the recipient also moves the radio back to the
    // first option.
    rgTipoPessoaNFSe->setIndex(pessoa && !pessoa.flag("flPessoaFisica") ? Juridica : Fisica);
    edtDestinatario->set(pessoa.integer("idPessoa"),
                         pessoa ? pessoa.text("nmPessoa") + " | " + pessoa.text("documento") : "");
}

void DestinatarioNFSe::RetornaEnderecoNFSe(int idLogradouro)
{
    // concat_ws skips nulls, so a street without a neighbourhood gets no doubled comma.
    const Value texto =
        db.value("select concat_ws(', ', nmLogradouro, nmBairro, nmCidadeUF) from vwEndereco where idLogradouro = ?",
                 idLogradouro);
    edtEnderecoNFSe->set(idLogradouro, texto.text());
}
