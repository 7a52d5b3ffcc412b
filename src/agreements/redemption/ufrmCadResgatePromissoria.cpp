/*
 * Registers redemptions of promissory notes, with their client, address and instalments. The
 * client sits on one of two sheets, person or firm, and MontaCliente fills one and empties the
 * other, whether the client comes from a stored row, a lookup or a cleared form. Saving the
 * redemption adds the client and user to the base form's parameters. Instalments are handled apart
 * from that save: their buttons act on the stored redemption through resgate.h and then reread the
 * list.
 */
#include "agreements/redemption/ufrmCadResgatePromissoria.h"

#include "agreements/redemption/resgate.h"
#include "billing/instalments/exclusao.h"
#include "billing/instalments/ufrmEditaParcelas.h"
#include "registries/ufrmCadLogradouro.h"
#include "registries/ufrmCadPessoaFisica.h"
#include "registries/ufrmCadPessoaJuridica.h"
#include "service_orders/editor/PaginaMestre.h"

namespace {

namespace Direito {
enum : int { Inclui = 103130001, Altera = 103130002, Exclui = 103130005 };
// These two tag the instalment buttons and are tested again in their handlers before anything is
// done.
enum : int { IncluiParcela = 103110017, ExcluiParcela = 103110018 };
} // namespace Direito

constexpr int valorMaximoDaParcela = 999999;

} // namespace

TfrmCadResgatePromissoria::TfrmCadResgatePromissoria() : TfrmCad_SPMestreDetalhe("Resgate de Promissórias", "idResgate")
{
    setTable("funResgatePromissoria");
    setRights(Direito::Inclui, Direito::Altera, Direito::Exclui);
    addSearch({"Cód. do Resgate", [](const QString& typed) { return Sql("R.cdResgate = ?", typed.trimmed()); }});
    addSearch(comecaCom("Cliente", "P.nmPessoa"));
    addSearch(comecaCom("Filial", "FL.nmFilial"));
    addSearch(porDia("Data", "R.dtResgate"));
    dbg->setColumns({{"cdResgate", "Código", 80},
                     {"dtResgate", "Data", 100, Format::date},
                     {"nmPessoa", "Cliente", 320},
                     {"nmFilial", "Filial", 220}});

    addPage("Promissória", Column{Row{edtDtResgate, edtCodigo, share(1, cmbFilial)}, cliente(), endereco(),
                                  EdtDsObservacao, stretch()});
    // The instalments are read when this page is shown, not when the redemption is opened.
    addDetailPage("Parcelas",
                  Group{"Parcelas do Resgate",
                        parcelas.comBotoes({
                            tagged(Direito::IncluiParcela,
                                   button("Incluir Parcela", "list-add", [this] { BtnIncluirParcelaClick(); })),
                            tagged(Direito::ExcluiParcela,
                                   button("Excluir Parcela", "list-remove", [this] { BtnExcluirParcelaClick(); })),
                        })},
                  [this] { MontaParcelas(); });
}

Item TfrmCadResgatePromissoria::cliente()
{
    // The callback reads EdtCliente when it is clicked, by which time the assignment has been
    // made; the firm's field below works the same way.
    EdtCliente =
        lookup("Nome do Cliente", {}, {}, [this] { escolheuCliente(escolhePessoa<TfrmCadPessoaFisica>(EdtCliente)); });
    EdtPessoaJuridica =
        lookup("Nome", {}, {}, [this] { escolheuCliente(escolhePessoa<TfrmCadPessoaJuridica>(EdtPessoaJuridica)); });
    for (const LookupEdit* nome : {EdtCliente, EdtPessoaJuridica})
        nome->buttons().front()->setToolTip("Localizar/cadastrar solicitante");
    // The order of the sheets has to match the indexes Fisica and Juridica, which mostraFolhas and
    // ValidaCampos use.
    PgcPessoa = pages({
        {"Pessoa &Física", Row{share(4, EdtCliente), edtCPF, share(1, edtRG), share(2, edtTelefone)}},
        {"Pessoa &Jurídica", Row{share(1, EdtPessoaJuridica), share(1, EdtRazaoSocial), EdtCNPJ}},
    });
    PgcPessoa->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return PgcPessoa;
}

Item TfrmCadResgatePromissoria::endereco()
{
    return Group{"Endereço", Row{share(1, EdtLogradouroReside), EdtNnReside, edtCEP},
                 Row{share(1, edtBairro), share(1, edtCidade), edtEstado}, EdtDsComplementoReside};
}

/// A redemption whose street is gone or was never given is still listed.
Sql TfrmCadResgatePromissoria::MontaQry(bool PreencherCampos) const
{
    // The left joins also keep a redemption without a branch. The client is joined inside, so a
    // redemption needs an existing person to be listed. The searches name R, P and FL, so these
    // aliases have to stay.
    return lista(Sql(R"(select R.*, P.nmPessoa, P.flPessoaFisica, FL.nmFilial, L.nmLogradouro
                        from funResgatePromissoria R
                        join tbgPessoa P on P.idPessoa = R.idPessoa
                        left join tbgLogradouro L on L.idLogradouro = R.idLogradouroReside
                        left join tbgFilial FL on FL.idFilial = R.idFilialResgate
                        where true)"),
                 PreencherCampos, "R.idResgate", "R.dtResgate desc");
}

void TfrmCadResgatePromissoria::RetornaDados()
{
    MontaFilial();
}

void TfrmCadResgatePromissoria::MontaFilial()
{
    cmbFilial->fill(db.query("select idFilial, nmFilial from tbgFilial order by nmFilial, idFilial"));
}

/// A new redemption starts with no client and no street, whatever was looked at before.
void TfrmCadResgatePromissoria::Limpa()
{
    TfrmCad_SPMestreDetalhe::Limpa();
    // An empty record has no person flag and no firm data, so both sheets are emptied.
    MontaCliente({});
    RetornaLogradouroReside(0);
    // Proposes the user's own branch, which can still be changed.
    cmbFilial->selectKey(Geral.idFilialUsuario);
}

void TfrmCadResgatePromissoria::SetFields()
{
    // The branches are read again before the base sets the fields, so that the stored branch is in
    // the list when it is to be selected.
    MontaFilial();
    TfrmCad_SPMestreDetalhe::SetFields();
    const Record resgate = QRY();
    const bool fisica = resgate.flag("flPessoaFisica");
    // A stored redemption shows the sheet of its client's kind alone, so the client cannot be
    // replaced by one of the other kind through the hidden sheet.
    mostraFolhas(fisica, !fisica);
    MontaCliente(pessoaDaOS(resgate.integer("idPessoa")));
    RetornaLogradouroReside(resgate.integer("idLogradouroReside"));
}

// Shows the sheets asked for and opens the person's one whenever it is among them, so a new
// redemption, which shows both, starts there.
void TfrmCadResgatePromissoria::mostraFolhas(bool fisica, bool juridica)
{
    PgcPessoa->setTabVisible(Fisica, fisica);
    PgcPessoa->setTabVisible(Juridica, juridica);
    PgcPessoa->setCurrentIndex(fisica ? Fisica : Juridica);
    // Qt forgets a pending layout of the tabs when a later call changes nothing.
    PgcPessoa->setIconSize(PgcPessoa->iconSize());
}

void TfrmCadResgatePromissoria::tbtIncluiClick()
{
    // The kind of client is not known yet, so both sheets are offered, and the instalments of the
    // redemption seen before are taken off the list.
    mostraFolhas(true, true);
    parcelas.limpa();
    TfrmCad_SPMestreDetalhe::tbtIncluiClick();
}

void TfrmCadResgatePromissoria::ValidaCampos()
{
    require(edtDtResgate->date().isValid(), "O Campo 'Data do Resgate' é obrigatório!\rVerifique se a data é válida.",
            edtDtResgate, Refusal::information);
    // The refusal points at the lookup on the open sheet, as the field on the other one cannot be
    // reached.
    require(idPessoa() > 0, "O Campo 'Cliente' é obrigatório!",
            PgcPessoa->currentIndex() == Fisica ? EdtCliente : EdtPessoaJuridica, Refusal::information);
}

// Adds to the base's parameters what they need from outside the bound fields. On inclusion the
// code is sent as null, whatever the field shows; on alteration the shown code goes back. The user
// is the one saving now, also when altering.
Params TfrmCadResgatePromissoria::parametros() const
{
    return TfrmCad_SPMestreDetalhe::parametros().set({{"@idPessoa", idPessoa()},
                                                      {"@idUsuarioResgate", Geral.idUsuario},
                                                      {"@cdResgate", Op == TOperacao::i ? Null : edtCodigo->value()}});
}

void TfrmCadResgatePromissoria::DepoisDeGravar(bool /*incluiu*/)
{
    // Pages are counted from 0, so the number of fixed pages is the index of the first page after
    // them. Saving thus leads on to the detail pages.
    pgcDados->setCurrentIndex(QtdAbasFixas());
}

/// A redemption has one client, so the sheet of the other kind is emptied.
void TfrmCadResgatePromissoria::MontaCliente(const Record& pessoa)
{
    // One of the two records is the client and the other is empty, and setting the fields from the
    // empty one is what clears its sheet. For a firm, fisica is empty and firma is the record
    // received; for a person it is the reverse.
    const Record fisica = pessoa.flag("flPessoaFisica") ? pessoa : Record();
    EdtCliente->set(fisica.integer("idPessoa"), fisica.text("nmPessoa"));
    edtCPF->setValue(fisica["documento"]);
    edtRG->setValue(fisica["cdRG"]);
    edtTelefone->setValue(formatPhone(fisica.text("cdTelefones")));

    const Record firma = fisica ? Record() : pessoa;
    EdtPessoaJuridica->set(firma.integer("idPessoa"), firma.text("nmPessoa"));
    EdtRazaoSocial->setValue(firma["nmRazaoSocial"]);
    EdtCNPJ->setValue(firma["documento"]);
}

void TfrmCadResgatePromissoria::escolheuCliente(const Record& pessoa)
{
    // Leaving the search without a choice keeps the client already there.
    if (!pessoa)
        return;
    MontaCliente(pessoa);
    focusOn(pessoa.flag("flPessoaFisica") ? EdtCliente : EdtPessoaJuridica);
}

void TfrmCadResgatePromissoria::BtnLogradouroResideClick()
{
    const int idLogradouro = Geral.CriaFormSP<TfrmCadLogradouro>().integer("idLogradouro");
    // A key below 1 means that no street was chosen, and the address stays as it was.
    if (idLogradouro < 1)
        return;
    RetornaLogradouroReside(idLogradouro);
    focusOn(EdtNnReside);
}

void TfrmCadResgatePromissoria::RetornaLogradouroReside(int idLogradouro)
{
    // A key of 0 skips the query, and the empty record clears the street and the fields that
    // depend on it.
    const Record rua =
        idLogradouro > 0 ? db.first("select * from vwEndereco where idLogradouro = ?", idLogradouro) : Record();
    EdtLogradouroReside->set(idLogradouro, rua.text("nmLogradouro"));
    edtCEP->setValue(rua["cdCEP"]);
    edtBairro->setValue(rua["nmBairro"]);
    edtCidade->setValue(rua["nmCidade"]);
    edtEstado->setValue(rua["sgEstado"]);
}

void TfrmCadResgatePromissoria::MontaParcelas()
{
    parcelas.mostra(Parcelamento::doResgate(ChaveID).parcelas());
}

void TfrmCadResgatePromissoria::BtnIncluirParcelaClick()
{
    require(Geral.Permitido(Direito::IncluiParcela), "Usuário sem permissão para incluir parcelas.");
    const Parcelamento parcelamento = Parcelamento::doResgate(ChaveID);
    const Rows lancadas = parcelamento.parcelas();
    // Proposes a month after the last instalment listed, or the server's date for the first one.
    // addMonths keeps within the month: after 31 January comes the last day of February.
    const QDate proposto = lancadas.isEmpty() ? Geral.DataServidor().date()
                                              : lancadas[lancadas.size() - 1].date("dtVencimento").addMonths(1);
    TfrmEditaParcelas editor(valorMaximoDaParcela, edtDtResgate->date().startOfDay(), proposto);
    if (!editor.ShowModal())
        return MontaParcelas();
    // This reference serves the editor's result and the error message. IncluiParcelaDoResgate
    // works it out again under the lock, so the stored one may be later if another workstation
    // added an instalment meanwhile.
    const TParcela parcela = editor.parcela(parcelamento.proximaReferencia());
    actAndRefresh(
        [&] { IncluiParcelaDoResgate(ChaveID, parcela, editor.formaPagamento().flag("flGeraNumeroDocumento")); },
        [this] { MontaParcelas(); }, "Erro ao lançar a parcela " + parcela.cdReferencia + ".\r\r");
}

void TfrmCadResgatePromissoria::BtnExcluirParcelaClick()
{
    require(Geral.Permitido(Direito::ExcluiParcela), "Usuário sem permissão para excluir parcelas.");
    const QList<int> marcadas = parcelas.paraExcluir();
    // Tested first on the rows on screen, so that no confirmation is asked for a selection that
    // would be refused. ExcluiParcelasDoResgate repeats the test on the stored rows, which may
    // have changed.
    ExigeExcluiveis(parcelas.LsvParcelas->rows(), marcadas);
    confirm("Deseja realmente excluir as parcelas marcadas?");
    // Deletion can stop halfway with some instalments already gone, so the list is read again to
    // show those that remain.
    actAndRefresh([&] { ExcluiParcelasDoResgate(ChaveID, marcadas); }, [this] { MontaParcelas(); },
                  "Erro ao excluir a parcela. \r\r");
}
