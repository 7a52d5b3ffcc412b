/*
 * Runs the main page of a service order, where the contract decides the type of order and its
 * credit. Leaving the contract's number reads the contract into the shared draft, and the type's
 * handler then works out the credit or sets it to zero. The draft signals mudouCredito when a rule
 * has decided, and the page redraws type and credit from it, so the draft holds the truth and the
 * widgets follow. The handlers depend on that order: the draft must be up to date before
 * MontaTipoOS or cmbTipoOSClick reads it. The guarantor and the death certificate are handled
 * apart from this chain.
 */
#include "service_orders/editor/PaginaPrincipal.h"

#include "registries/ufrmCadPessoaFisica.h"
#include "service_orders/chaves.h"
#include "service_orders/contrato/avisos.h"

namespace {

// Whoever holds this right may choose the type freely and may still switch between associate and
// private while altering an order.
constexpr int direitoDeEscolherOTipo = 103110020;
constexpr int statusContratoCancelado = 6;

Record LeContrato(const QString& cdContrato)
{
    // The left join keeps a contract that has no payment status. The subselect gives the unique
    // service with the lowest idServicoContrato, or null when the contract has none.
    return db.first(R"(
        select C.idContrato, C.cdContrato, C.idFilial, C.idStatus,
               btrim(A.nmStatusAdimplencia) as nmStatusAdimplencia, A.flBloqueiaOS, A.flNotificaOS,
               (select S.idServico
                from cntServicoContrato SC
                join cntServico S on S.idServico = SC.idServico
                where SC.idContrato = C.idContrato and S.flUnico
                order by SC.idServicoContrato limit 1) as idServicoUnico
        from cntContrato C
        left join comStatusAdimplencia A on A.idStatusAdimplencia = C.idStatusAdimplenciaComercial
        where C.cdContrato = ?)",
                    parseInteger(cdContrato));
}

// An empty text gives an empty label, so that no caption such as "Filial Prestadora: " is left
// standing alone.
QString comRotulo(const QString& rotulo, const QString& texto)
{
    return texto.isEmpty() ? "" : rotulo + texto;
}

} // namespace

PaginaPrincipal::PaginaPrincipal(RascunhoOS& rascunho) : PaginaMestre(rascunho)
{
    // The user types none of these: for a new order carregou sets the date from the server, and
    // mostraTipoECredito shows the draft's credit.
    for (LineField* edit : std::initializer_list<LineField*>{EdtDtOS->withHour(EdtHhOS), EdtHhOS, EdtVlCredito,
                                                             edtVlCreditoTaxaDoExequor, EdtVlDesconto})
        edit->setReadOnly(true);
    edtNmAvalista->addButton(
        "Clique aqui para deixar o campo \"Avalista\" em branco", [this] { RetornaAvalista(0); }, "edit-clear");
    edtArquivo->addButton(
        "Selecione o Arquivo", [this] { edtArquivoRightButtonClick(); }, "document-open");
    edtArquivo->setFocusPolicy(Qt::StrongFocus);
    montaLayout();

    chbFlAssociado->onClicked([this] { chbFlAssociadoClick(); });
    onExit(edtCdContrato, [this] { edtCdContratoExit(); });
    // Return moves the focus on, and it is leaving the field that reads the contract.
    onKey(edtCdContrato, Qt::Key_Return, [this] { focusNextChild(); });
    cmbTipoOS->onChosen([this] { cmbTipoOSClick(); });
    on(chkOsForaAtuacao, &QCheckBox::toggled, [this] { chkOsForaAtuacaoClick(); });
    // The credit can also be decided away from this page, as when the deceased is chosen, so the
    // redraw hangs on the signal and not on this page's own handlers.
    rascunho.mudouCredito.listen([this] { mostraTipoECredito(); });
    rascunho.faltouContrato.listen([this] { focusOn(edtCdContrato); });
}

void PaginaPrincipal::montaLayout()
{
    Column{
        Row{sized(8, shown("Nº da OS", "cdOS")), EdtDtOS, EdtHhOS, sized(16, shown("Status", "nmStatusOS")),
            sized(20, textoDaOS("Nota Fiscal", "dsNotaFiscal", 30)), share(1, shown("Atendente", "nmAtendente")),
            share(1, Column{lblFilialPrestadora, lblFilialRecebedora}), lblInfroSeguradora},
        Group{"Plano", Row{chbFlAssociado, edtCdContrato, share(2, cmbTipoOS), share(3, edtJustificativa), EdtVlCredito,
                           edtVlCreditoTaxaDoExequor, EdtVlDesconto}},
        Row{rdgTipoAtendimento, rgObtuario,
            Column{flag("OS Prestada por Terceiros", "flOSTerceirizada"),
                   flag("OS com serviço de Traslado Aéreo", "flComTrasladoAereo"), chkOsForaAtuacao},
            sized(34, cbbIntermediador), stretch()},
        Row{share(1, edtNmAvalista), edtCPFAvalista, edtRGAvalista, share(1, edtArquivo)},
        textoDaOS("Comentário", "dsComentario", 500),
    }
        .fill(this, 0);
}

void PaginaPrincipal::carregou(const Record& os)
{
    // The draft needs the date as well: cmbTipoOSClick counts the years from dtOS, which is still
    // empty when a new order starts.
    if (rascunho.incluindo) {
        EdtDtOS->setValue(Geral.DataServidor());
        rascunho.dtOS = EdtDtOS->date();
    }
    // Without a row neither answer is preselected in the two groups.
    if (!os) {
        rdgTipoAtendimento->setIndex(-1);
        rgObtuario->setIndex(-1);
    }
    lblFilialPrestadora->setText(comRotulo("Filial Prestadora: ", os.text("nmFilialPrestadora")));
    lblFilialRecebedora->setText(comRotulo("Filial Recebedora: ", os.text("nmFilialRecebedora")));
    lblInfroSeguradora->setVisible(os && !os.flag("flPessoaFisica"));
    // Called by hand because Qt emits toggled only when the state changes; an order with the same
    // tick as the one before would not bring the combo up to date.
    chkOsForaAtuacaoClick();
    RetornaAvalista(os.integer("idPessoaAvalista"));

    // MontaTipoOS selects this type at the end of the loading, so it must be set before that call.
    idTipoGravado = os.integer("idTipoOS");
    // A cancelled contract counts here only while altering. It makes cmbTipoOSClick treat the
    // order as not covered.
    contratoCancelado = rascunho.alterando && os.integer("idStatusContrato") == statusContratoCancelado;
    chbFlAssociado->setChecked(rascunho.OSAssociado);
    edtCdContrato->setEnabled(rascunho.OSAssociado);
    MontaTipoOS();
}

void PaginaPrincipal::completa(Params& valores) const
{
    // The combo is merely hidden when the box is unticked and may still hold a choice, which must
    // not be saved.
    if (!chkOsForaAtuacao->isChecked())
        valores.set("@idIntermediador", Null);
    valores.set("@flAnexoCertidao", !edtArquivo->isBlank());
}

// The number may have been typed without the field being left. Reading the contract now lets a
// refusal come up before anything is saved, and keeps the draft in step with the text.
void PaginaPrincipal::antesDeGravar()
{
    if (edtCdContrato->text().trimmed() != rascunho.cdContrato)
        edtCdContratoExit();
}

// The contract ------------------------------------------------------------------------------------------------------

void PaginaPrincipal::chbFlAssociadoClick()
{
    // The draft is changed first, since the list of types is filtered by it. The last call then
    // sets the credit to zero for a private order and unlocks the contract's number for an
    // associate.
    rascunho.OSAssociado = chbFlAssociado->isChecked();
    edtCdContrato->clear();
    esqueceContrato();
    MontaTipoOS();
    cmbTipoOSClick();
}

// Puts back the state of an order without a contract, with the user's own branch as destination.
// The deceased person and the credit in the draft are not touched.
void PaginaPrincipal::esqueceContrato()
{
    rascunho.cdContrato.clear();
    rascunho.falecido.idContrato = rascunho.idServicoUnicoOS = 0;
    rascunho.idFilialDestino = Geral.idFilialUsuario;
    contratoCancelado = false;
}

/// Merely passing through the field changes nothing: the credit may have been decided by more than the type.
void PaginaPrincipal::edtCdContratoExit()
{
    const QString typed = edtCdContrato->text().trimmed();
    if (typed == rascunho.cdContrato)
        return;
    // The old contract goes before the new one is read, so a number that fails leaves none behind.
    // The draft's number is then empty, and leaving the field again with the same text tries once
    // more.
    esqueceContrato();
    if (typed.isEmpty())
        return;

    const Record contrato = LeContrato(typed);
    require(bool(contrato), "Contrato inexistente.", edtCdContrato, Refusal::information);
    const QString situacao = "Cliente com Status em: \r" + contrato.text("nmStatusAdimplencia") + '\r';
    // A blocked client turns the order into a private one. The handler is called by hand after the
    // tick is removed, and the refusal is thrown last, when the switch is already complete.
    if (contrato.flag("flBloqueiaOS")) {
        chbFlAssociado->setChecked(false);
        chbFlAssociadoClick();
        throw Refusal(situacao + "Proceda com uma Venda PARTICULAR", Refusal::information);
    }

    const int idContrato = rascunho.falecido.idContrato = contrato.integer("idContrato");
    rascunho.cdContrato = typed;
    rascunho.idFilialDestino = contrato.integer("idFilial");
    rascunho.idServicoUnicoOS = contrato.integer("idServicoUnico");
    contratoCancelado = contrato.integer("idStatus") == statusContratoCancelado;
    // This status only warns; the contract stays in the order.
    if (contrato.flag("flNotificaOS"))
        showInformation(situacao + "Realize o pagamento das parcelas em aberto para que seja dado sequência a abertura "
                                   "da Ordem de Serviço.");
    // Must come after the draft has the contract and contratoCancelado is set, because the credit
    // is worked out from both.
    cmbTipoOSClick();
    VerificaAlteracaoContratual(idContrato);
    ExibeMensagensContrato(idContrato);
}

// The type and the credit -------------------------------------------------------------------------------------------

Sql PaginaPrincipal::tiposDeOS() const
{
    // Deactivated types are left out only for a new order, so that an older one can still show the
    // type it was given.
    Sql tipos("select idTipoOS, nmTipoOS from funTipoOS where flAssociado = ?", rascunho.OSAssociado);
    return tipos.addIf(rascunho.incluindo, "and not flDesativado").add("order by nmTipoOS");
}

// MontaTipoOS looks its list up with the same query, so both must go on taking it from tiposDeOS.
std::vector<Sql> PaginaPrincipal::listasDe(const Record& os) const
{
    std::vector<Sql> listas = PaginaMestre::listasDe(os);
    listas.push_back(tiposDeOS());
    return listas;
}

// Refills the list for the present kind of order, tries to select the stored type, and takes into
// the draft whatever key the combo then has. Without the right to choose, an associate's order
// shows a hint instead, as choosing the deceased decides the type.
void PaginaPrincipal::MontaTipoOS()
{
    const bool automatico = rascunho.OSAssociado && !Geral.Permitido(direitoDeEscolherOTipo);
    cmbTipoOS->fill(consultaDeLista(tiposDeOS()), automatico ? "Digite o contrato e escolha o falecido." : "");
    cmbTipoOS->selectKey(idTipoGravado);
    rascunho.idTipoOS = cmbTipoOS->key();
    mostraTipoECredito();
    AtualizaRotuloTipoOS();
}

// Without the right, the type is free only in a new private order. A new associate's order has it
// defined automatically, and an order being altered has it locked, whether associate or private.
void PaginaPrincipal::AtualizaRotuloTipoOS()
{
    const bool AlteraTipoOs = Geral.Permitido(direitoDeEscolherOTipo);
    const bool livre = AlteraTipoOs || (rascunho.incluindo && !rascunho.OSAssociado);
    chbFlAssociado->setEnabled(AlteraTipoOs || !rascunho.alterando);
    cmbTipoOS->setEnabled(livre);
    cmbTipoOS->setCaption(livre                ? "Tipo de OS"
                          : rascunho.alterando ? "Tipo de OS (Bloqueado para alteração)"
                                               : "Tipo de OS (Definido automaticamente)");
}

void PaginaPrincipal::cmbTipoOSClick()
{
    rascunho.idTipoOS = cmbTipoOS->key();
    // A donation skips the check of the contract's current period.
    const int idContrato = rascunho.falecido.idContrato;
    if (idContrato > 0 && rascunho.idTipoOS != TipoOS::Doacao)
        VerificaCompetenciaAtual(idContrato);

    const bool coberta = rascunho.OSAssociado && !contratoCancelado;
    edtCdContrato->setEnabled(coberta);
    // The plans keep their credits for this year and the last one only.
    const int anos = Geral.DataServidor().date().year() - rascunho.dtOS.year();
    // An order of 2023 seen in 2024 gives 1 and gets its credit worked out; one of 2022 gives 2
    // and keeps the credit that the draft has. Both draft calls signal mudouCredito, which redraws
    // the page, so only the last branch has to redraw by itself.
    if (!coberta)
        rascunho.zeraCredito();
    else if (idContrato > 0 && (anos == 0 || anos == 1))
        rascunho.aplicaCreditoDe(rascunho.idTipoOS);
    else
        mostraTipoECredito();
}

// Shows the draft's type, which may differ from the one the user clicked, since aplicaCreditoDe
// can replace it. The justification is visible for a donation alone.
void PaginaPrincipal::mostraTipoECredito()
{
    cmbTipoOS->setCurrentIndex(cmbTipoOS->findData(rascunho.idTipoOS));
    EdtVlCredito->setValor(rascunho.vlCredito);
    edtJustificativa->setVisible(rascunho.idTipoOS == TipoOS::Doacao);
}

// The rest of the page ----------------------------------------------------------------------------------------------

void PaginaPrincipal::chkOsForaAtuacaoClick()
{
    cbbIntermediador->setVisible(chkOsForaAtuacao->isChecked());
}

void PaginaPrincipal::btnAvalistaClick()
{
    TfrmCadPessoaFisica cadastro;
    // A new person may be registered from here only in a new order that has no guarantor yet.
    cadastro.Inclui = rascunho.incluindo && edtNmAvalista->key() == 0;
    const Record pessoa = cadastro.EscolheAPartirDe(edtNmAvalista->key());
    if (!pessoa)
        return;
    // Emptied before the check, so that a refused person does not leave the former guarantor in
    // the field.
    RetornaAvalista(0);
    recusaFalecida(pessoa);
    RetornaAvalista(pessoa.integer("idPessoa"));
    edtNmAvalista->setFocus();
}

// Reads the person again by id and fills the three fields together. The button that clears the
// guarantor passes 0.
void PaginaPrincipal::RetornaAvalista(int idAvalista)
{
    const Record pessoa = pessoaDaOS(idAvalista);
    edtNmAvalista->set(idAvalista, pessoa.text("nmPessoa"));
    edtCPFAvalista->setValue(pessoa["documento"]);
    edtRGAvalista->setValue(pessoa["cdRG"]);
}

void PaginaPrincipal::edtArquivoRightButtonClick()
{
    const QString file = chooseFileToOpen("Selecione o Arquivo", "Todos os arquivos (*)");
    // If preparing the file fails, the assignment does not take place: the certificate chosen
    // before stays in the draft and the field keeps its text.
    if (!file.isEmpty() && guarded([&] { rascunho.certidao = Anexos::OS.prepare(file); }, "ERRO: "))
        edtArquivo->setValue(rascunho.certidao->storedName);
}
