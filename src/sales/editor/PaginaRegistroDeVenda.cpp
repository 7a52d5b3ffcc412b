/*
 * Builds and fills the sale's registration form, and turns it into parameters for a new sale. A
 * stored sale enters through mostra; a new one through inicia, which clears the form with an empty
 * record and then switches on `incluindo`. Client and street are each shown by one method, used
 * both for loading and for a user's choice, but only the choice is also passed on to the
 * recipient. ValidaCampos should pass before parametros is used, because parametros checks nothing
 * itself.
 */
#include "sales/editor/PaginaRegistroDeVenda.h"

#include "registries/ufrmCadLogradouro.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "service_orders/finders/ufrmLocalizaContrato.h"
#include "service_orders/finders/ufrmLocalizaOS.h"

PaginaRegistroDeVenda::PaginaRegistroDeVenda()
{
    // Both lookups must exist before the tabs below are laid out with them.
    EdtCliente =
        lookup("Nome do Cliente", {}, {}, [this] { escolheuCliente(escolhePessoa<TfrmCadPessoaFisica>(EdtCliente)); });
    EdtPessoaJuridica = lookup("Nome da Empresa", {}, {},
                               [this] { escolheuCliente(escolhePessoa<TfrmCadPessoaJuridica>(EdtPessoaJuridica)); });
    for (const LookupEdit* nome : {EdtCliente, EdtPessoaJuridica})
        nome->buttons().front()->setToolTip("Localizar/cadastrar solicitante");
    PgcPessoa = pages({
        {"Pessoa &Física", Row{share(4, EdtCliente), share(1, edtRG), edtCPF, share(2, edtTelefone)}},
        {"Pessoa &Jurídica", Row{share(1, EdtPessoaJuridica), share(1, EdtRazaoSocial), EdtCNPJ}},
    });
    PgcPessoa->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    Column{dadosDaVenda(), PgcPessoa, Row{share(1, endereco()), share(1, destinatario.grpNFSe)}}.fill(this, 0);
    // The recipient receives a function rather than a value, so it sees the state of `incluindo`
    // at the moment it asks.
    destinatario.espelha(EdtNnReside, EdtDsComplementoReside, edtPontoReferencia, [this] { return incluindo; });
}

Item PaginaRegistroDeVenda::dadosDaVenda()
{
    EdtDtVenda->setReadOnly(true);
    for (LookupEdit* edit : {EdtCdOS, edtCodContrato})
        edit->optional()->addButton(
            "Limpar", [edit] { edit->reset(); }, "edit-clear");
    chkUsoFuturo->onClicked([this] { chkUsoFuturoClick(); });
    return Column{Row{EdtDtVenda, EdtCodVenda, share(2, edtFilialVenda), share(1, EdtCdOS), chkUsoFuturo,
                      share(1, edtCodContrato)},
                  textoDaOS("Observação da Venda:", "dsObservacao", 200)};
}

Item PaginaRegistroDeVenda::endereco()
{
    return Group{"Endereço", Row{share(1, EdtLogradouroReside), EdtNnReside, edtCEP},
                 Row{share(1, edtBairro), share(1, edtCidade), edtEstado},
                 Row{EdtDsComplementoReside, edtPontoReferencia}};
}

void PaginaRegistroDeVenda::mostra(const Record& venda)
{
    // Cleared before the fields are filled, so that loading a stored sale is not taken for typing
    // in a new one.
    incluindo = false;
    // A field whose column the row lacks is set to null, which also means an empty record clears
    // the whole form.
    for (Field* field : fieldsOf(this))
        field->setValue(venda.has(field->column) ? venda[field->column] : Null);
    EdtCdOS->load(venda);
    edtCodContrato->load(venda);
    // Run after the flag and the contract are loaded, since it enables or empties the contract
    // according to the flag.
    chkUsoFuturoClick();

    // A company's sale shows only the company tab and a person's only the personal one. With no
    // sale both tabs are visible, starting on the personal one, so that either kind of client can
    // be chosen.
    const bool firma = venda && !venda.flag("flPessoaFisica");
    PgcPessoa->setTabVisible(Fisica, !firma);
    PgcPessoa->setTabVisible(Juridica, firma || !venda);
    PgcPessoa->setCurrentIndex(firma ? Juridica : Fisica);
    // Qt forgets a pending layout of the tabs when a later call changes nothing.
    PgcPessoa->setIconSize(PgcPessoa->iconSize());

    MontaCliente(pessoaDaOS(venda.integer("idPessoa")));
    RetornaLogradouroReside(venda.integer("idLogradouroReside"));
    destinatario.mostra(venda);
}

void PaginaRegistroDeVenda::inicia()
{
    mostra({});
    // Has to follow mostra, which switches it off.
    incluindo = true;
    // Taken from the server, so a wrong workstation clock does not date the sale.
    EdtDtVenda->setDate(Geral.DataServidor().date());
    edtFilialVenda->setValue(Geral.nmFilial);
}

void PaginaRegistroDeVenda::ValidaCampos() const
{
    require(EdtDtVenda->date().isValid(), "O Campo 'Data da Venda' é obrigatório!\rVerifique se a data é válida.",
            EdtDtVenda, Refusal::information);
    // The focus goes to the lookup on the visible tab, as the other one could not be seen.
    require(idPessoa() > 0, "O Campo 'Nome do Cliente' é obrigatório!",
            PgcPessoa->currentIndex() == Fisica ? EdtCliente : EdtPessoaJuridica, Refusal::information);
    require(destinatario.edtDestinatario->key() > 0, "O Campo 'Nome do Beneficário' é obrigatório!",
            destinatario.edtDestinatario, Refusal::information);
    require(destinatario.edtEnderecoNFSe->key() > 0, "O Campo 'Endereço do Beneficário' é obrigatório!",
            destinatario.edtEnderecoNFSe, Refusal::information);
}

Params PaginaRegistroDeVenda::parametros() const
{
    return parametersOf(this).set(
        {{"@idPessoa", idPessoa()}, {"@idUsuarioVende", Geral.idUsuario}, {"@idFilialVende", Geral.idFilialUsuario}});
}

void PaginaRegistroDeVenda::escolheuCliente(const Record& pessoa)
{
    // An empty record means that nothing was chosen, and the present client stays.
    if (!pessoa)
        return;
    MontaCliente(pessoa);
    destinatario.RetornaDestinatario(pessoa);
}

/// A sale has one client, so the sheet of the other kind is emptied.
void PaginaRegistroDeVenda::MontaCliente(const Record& pessoa)
{
    // At most one of the two records is filled. For company 57, EdtCliente gets key 0 and
    // EdtPessoaJuridica gets 57, which is what lets idPessoa() take the larger key. An empty
    // `pessoa` clears both sheets.
    const Record fisica = pessoa.flag("flPessoaFisica") ? pessoa : Record();
    EdtCliente->set(fisica.integer("idPessoa"), fisica.text("nmPessoa"));
    edtRG->setValue(fisica["cdRG"]);
    edtCPF->setValue(fisica["documento"]);
    edtTelefone->setValue(formatPhone(fisica.text("cdTelefones")));

    const Record firma = fisica ? Record() : pessoa;
    EdtPessoaJuridica->set(firma.integer("idPessoa"), firma.text("nmPessoa"));
    EdtRazaoSocial->setValue(firma["nmRazaoSocial"]);
    EdtCNPJ->setValue(firma["documento"]);
}

void PaginaRegistroDeVenda::BtnLogradouroResideClick()
{
    const int idLogradouro = Geral.CriaFormSP<TfrmCadLogradouro>().integer("idLogradouro");
    if (idLogradouro < 1)
        return;
    // The chosen street goes to the recipient's address as well; the focus then moves to the
    // number, which the street does not supply.
    RetornaLogradouroReside(idLogradouro);
    destinatario.RetornaEnderecoNFSe(idLogradouro);
    focusOn(EdtNnReside);
}

void PaginaRegistroDeVenda::RetornaLogradouroReside(int idLogradouro)
{
    // If the street is not found, for instance with id 0, the record is empty and the address
    // fields are cleared.
    const Record rua = db.first("select * from vwEndereco where idLogradouro = ?", idLogradouro);
    EdtLogradouroReside->set(idLogradouro, rua.text("nmLogradouro"));
    edtCEP->setValue(rua["cdCEP"]);
    edtBairro->setValue(rua["nmBairro"]);
    edtCidade->setValue(rua["nmCidade"]);
    edtEstado->setValue(rua["sgEstado"]);
}

void PaginaRegistroDeVenda::EdtCdOSRightButtonClick()
{
    TfrmLocalizaOS finder(TfrmLocalizaOS::SomenteOS);
    if (finder.ShowModal())
        EdtCdOS->load(finder.qry());
}

void PaginaRegistroDeVenda::edtCodContratoRightButtonClick()
{
    TfrmLocalizaContrato finder;
    if (finder.ShowModal())
        edtCodContrato->load(finder.qry());
}

/// Only a credit for later use belongs to a contract.
void PaginaRegistroDeVenda::chkUsoFuturoClick()
{
    const bool credito = chkUsoFuturo->isChecked();
    // Emptied as well as disabled, so a contract chosen earlier does not stay behind when the
    // credit option is unticked.
    if (!credito)
        edtCodContrato->reset();
    edtCodContrato->setEnabled(credito);
    for (QToolButton* button : edtCodContrato->buttons())
        button->setVisible(credito);
}
