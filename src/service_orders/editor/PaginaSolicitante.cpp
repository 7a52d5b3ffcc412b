/*
 * Fills and reads the page for the requester, the companions and the recipient of the service
 * invoice. A chosen person or firm is written to its sheet and announced through the draft's
 * tomouPessoa; in a new order it is also proposed as the recipient. The address works alike,
 * passing on to the recipient only while the order is new. The tab in view sets the draft's
 * flPessoaFisica, which in turn tells which sheet is not in use.
 */
#include "service_orders/editor/PaginaSolicitante.h"

#include "registries/ufrmCadParentesco.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "service_orders/contrato/avisos.h"

namespace {

ListaDeEscolha* parentesco(const QString& column)
{
    return (new ListaDeEscolha("Parentesco", column, "select idParentesco, dsParentesco from tbgParentesco order by 2"))
        ->comCadastro<TfrmCadParentesco>();
}

// Called once for each sheet, so there are two combos for the same column; folhaSemUso tells which
// of them does not count.
ListaDeEscolha* convenio()
{
    return new ListaDeEscolha("Convênio", "idConvenio", "select idConvenio, nmConvenio from funConvenio order by 2",
                              "-- SEM CONVÊNIO --");
}

// The number completes the column names: "1" gives nmContato1, cdTelefoneContato1 and
// idParentescoContato1. It must therefore match columns that exist.
Item acompanhante(const QString& numero)
{
    return Row{share(3, textoDaOS("Acompanhante " + numero, "nmContato" + numero, 50)),
               share(2, textoDaOS("Telefone", "cdTelefoneContato" + numero, 200)),
               share(2, parentesco("idParentescoContato" + numero))};
}

} // namespace

PaginaSolicitante::PaginaSolicitante(RascunhoOS& rascunho) : PaginaMestre(rascunho)
{
    // Creates PgcPessoa and cmbParentesco, which are null until then and which carregou and
    // completa use.
    const Item solicitante = montaSolicitante();
    const Group residencia{"Endereço do Solicitante", endereco,
                           Row{EdtNnEndereco, EdtDsComplemento, edtPontoReferencia}};
    const Group acompanhantes{"Acompanhamento do Serviço", acompanhante("1"), acompanhante("2")};
    Column{solicitante, residencia, Row{share(1, acompanhantes), share(1, destinatario.grpNFSe)}}.fill(this, 0);

    // The recipient is mostly the requester, whom the user may just have saved in the registry.
    destinatario.exigeDoEscolhido = [&rascunho](const Record& pessoa) {
        // Comes before the signal, so that a refused person is not announced to the rest of the
        // editor.
        recusaFalecida(pessoa);
        rascunho.tomouPessoa(pessoa.integer("idPessoa"));
    };
    // The condition is a function because the draft can start again with another order; it reads
    // incluindo at the moment it is asked.
    destinatario.espelha(EdtNnEndereco, EdtDsComplemento, edtPontoReferencia,
                         [&rascunho] { return rascunho.incluindo; });
    endereco->escolhido.listen([this](int idLogradouro) {
        if (this->rascunho.incluindo)
            destinatario.RetornaEnderecoNFSe(idLogradouro);
    });
}

Item PaginaSolicitante::montaSolicitante()
{
    cmbParentesco = parentesco("idParentescoSolicitante");
    PgcPessoa = pages({
        {"Pessoa &Física",
         Column{Row{share(2, edtNmSolicitante), edtCPFSolicitante, edtRGSolicitante, share(1, cmbParentesco)},
                Row{share(2, edtNmMaeSolicitante), share(1, edtTelefone), medtFoneSMS, share(1, convenio())}}},
        {"Pessoa &Jurídica",
         Column{Row{share(3, EdtPessoaJuridica), EdtCNPJ}, Row{share(3, EdtRazaoSocial), share(1, convenio())}}},
    });
    PgcPessoa->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Connected after the pages exist. It keeps the draft in step when the user changes tabs in a
    // new order, where both are offered.
    on(PgcPessoa, &QTabWidget::currentChanged,
       [this] { rascunho.flPessoaFisica = PgcPessoa->currentIndex() == Fisica; });
    return PgcPessoa;
}

void PaginaSolicitante::carregou(const Record& os)
{
    // Without a row this is false, which agrees with comeca, where an empty order starts with a
    // person as requester.
    const bool firma = os && !os.flag("flPessoaFisica");
    PgcPessoa->setTabVisible(Fisica, !firma);
    // A stored order shows only the sheet of its own kind, whereas a new one shows both and opens
    // on the person.
    PgcPessoa->setTabVisible(Juridica, firma || !os);
    PgcPessoa->setCurrentIndex(firma ? Juridica : Fisica);
    // Qt forgets a pending layout of the tabs when a later call changes nothing.
    PgcPessoa->setIconSize(PgcPessoa->iconSize());

    const Record solicitante = pessoaDaOS(os.integer("idPessoaSolicitante"));
    // Both sheets stand for the same idPessoaSolicitante. One gets the person read and the other
    // an empty record, so that nothing stays from the order shown before.
    RetornaSolicitante(firma ? Record() : solicitante);
    RetornaPessoaJuridica(firma ? solicitante : Record());
    const int idMae = os.integer("idMaeSolicitante");
    // Filled for a firm too, although its sheet is hidden: completa reads this field on saving and
    // would otherwise lose the stored mother.
    edtNmMaeSolicitante->set(idMae, pessoaDaOS(idMae).text("nmPessoa"));

    destinatario.mostra(os);
}

/// A firm has no kinship or mother on its sheet, but the order keeps those that it has.
void PaginaSolicitante::completa(Params& valores) const
{
    valores.set("@idParentescoSolicitante", cmbParentesco->value())
        .set("@idMaeSolicitante", edtNmMaeSolicitante->value());
}

void PaginaSolicitante::btnSolicitanteClick()
{
    const Record pessoa = escolhePessoa<TfrmCadPessoaFisica>(edtNmSolicitante);
    if (!pessoa)
        return;
    // The sheet is emptied before the check, so a refusal leaves no requester rather than the
    // former one.
    RetornaSolicitante({});
    recusaFalecida(pessoa);
    RetornaSolicitante(pessoa);
    rascunho.tomouPessoa(pessoa.integer("idPessoa"));
    // Runs only once the person has been accepted and shown, since it takes the key from the
    // field.
    VerificaFaturasAbertasSolicitante(edtNmSolicitante->key());
    edtNmSolicitante->setFocus();
    // In a stored order the recipient may have been chosen on its own, so a change of requester
    // does not replace it.
    if (rascunho.incluindo)
        destinatario.RetornaDestinatario(pessoa);
}

// Follows the path of btnSolicitanteClick, but without the check for a deceased person and the
// look at open invoices, neither of which is made for a firm here.
void PaginaSolicitante::BtnPessoaJuridicaClick()
{
    const Record firma = escolhePessoa<TfrmCadPessoaJuridica>(EdtPessoaJuridica);
    if (!firma)
        return;
    RetornaPessoaJuridica(firma);
    rascunho.tomouPessoa(firma.integer("idPessoa"));
    if (rascunho.incluindo)
        destinatario.RetornaDestinatario(firma);
}

// Takes only the id and the name. Unlike the requester, the mother is not put through
// recusaFalecida here.
void PaginaSolicitante::btnMaeSolicitanteClick()
{
    if (const Record mae = escolhePessoa<TfrmCadPessoaFisica>(edtNmMaeSolicitante)) {
        edtNmMaeSolicitante->set(mae.integer("idPessoa"), mae.text("nmPessoa"));
        edtNmMaeSolicitante->setFocus();
    }
}

// An empty record clears the whole sheet, which is how carregou and btnSolicitanteClick use it.
void PaginaSolicitante::RetornaSolicitante(const Record& pessoa)
{
    edtNmSolicitante->set(pessoa.integer("idPessoa"), pessoa.text("nmPessoa"));
    edtCPFSolicitante->setValue(pessoa["cdCPF"]);
    edtRGSolicitante->setValue(pessoa["cdRG"]);
    edtTelefone->setValue(pessoa["cdTelefones"]);
    medtFoneSMS->setValue(pessoa["cdFoneSMS"]);
}

void PaginaSolicitante::RetornaPessoaJuridica(const Record& firma)
{
    EdtPessoaJuridica->set(firma.integer("idPessoa"), firma.text("nmPessoa"));
    EdtRazaoSocial->setValue(firma["nmRazaoSocial"]);
    EdtCNPJ->setValue(firma["documento"]);
}
