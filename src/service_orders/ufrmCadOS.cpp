#include "service_orders/ufrmCadOS.h"

#include "service_orders/contrato/avisos.h"
#include "service_orders/editor/PaginaEmPartes.h"

namespace {

namespace Direito {
enum : int { Inclui = 103110001, Altera = 103110002, SolicitaExclusao = 103110005 };
}

constexpr int ordensRecentes = 25;

Pesquisa soDigitos(Pesquisa pesquisa)
{
    pesquisa.digitsOnly = true;
    return pesquisa;
}

Sql usouCreditoDaVenda(const QString& typed)
{
    return Sql("OS.idOS in (select idOS from funVendaOSCreditoFuturo where idVenda = ?)", parseInteger(typed));
}

/// A person's rows as the order's save writes them, in the order in which a person's save locks them.
template <class Key>
std::vector<Sql> linhasDaPessoa(const Key& idPessoa, bool falecido)
{
    std::vector<Sql> linhas{linhaGravada("tbgPessoaFisica", "idPessoa", idPessoa)};
    if (!falecido)
        linhas.push_back(linhaGravada("tbgPessoa", "idPessoa", idPessoa));
    return linhas;
}

} // namespace

TfrmCadOS::TfrmCadOS() : TfrmCad_SPMestreDetalhe("Cadastro de Ordens de Serviço", "idOS")
{
    setRights(Direito::Inclui, Direito::Altera, Direito::SolicitaExclusao);
    placement = Qt::AlignTop | Qt::AlignLeft;
    preferredSize = {1300, 580};
    montaLista();
    montaBarra();
    montaPaginasMestres();

    // A write made beside the fields, such as a new observation, must not wipe what is being typed in them.
    contexto.carregada.listen([this] {
        if (!editando())
            mostraFicha();
    });
    contexto.recarregada.listen([this] { mostraRecarregada(); });
    // Whom the user takes from the registry, perhaps just saved there, is read as the window shows it now.
    ficha.rascunho.tomouPessoa.listen([this](int idPessoa) { releuLinhas(linhasDaPessoa(Value(idPessoa), false)); });

    instalaAssuntos(*this);
}

void TfrmCadOS::montaLista()
{
    addSearch(soDigitos(porNumero("Nº da OS", "OS.cdOS")));
    addSearch(comecaCom("Nome do Solicitante", "PS.nmPessoa"));
    addSearch(comecaCom("Nome do Falecido", "PF.nmPessoa"));
    addSearch(soDigitos(porNumero("Código do Contrato", "C.cdContrato")));
    addSearch(porDia("Data da OS", "OS.dtOS"));
    addSearch(comecaCom("Filial de Destino", "FL.nmFilial"));
    addSearch({"Nº Venda Futura", usouCreditoDaVenda});
    dbg->setColumns({{"cdOS", "Nº da OS", 50},
                     {"dtOS", "Data da OS", 110, Format::dateTime},
                     {"cdContrato", "Contrato", 60},
                     {"nmSolicitante", "Solicitante", 200},
                     {"Falecido", "Falecido", 200},
                     {"dtFalecimento", "Falecimento", 110, Format::dateTime},
                     {"Servicos", "Serviços", 250}});
}

Sql TfrmCadOS::MontaQry(bool PreencherCampos) const
{
    const Sql select(R"(
        select OS.idOS, OS.cdOS, OS.dtOS, OS.idStatusOS, C.cdContrato, PS.nmPessoa as nmSolicitante, PF.nmPessoa as Falecido,
               PFF.dtFalecimento, fnServicosContrato(OS.idContrato) as Servicos
        from funOS OS
        left join tbgPessoa PS on PS.idPessoa = OS.idPessoaSolicitante
        left join tbgPessoa PF on PF.idPessoa = OS.idPessoaFalecida
        left join tbgPessoaFisica PFF on PFF.idPessoa = OS.idPessoaFalecida
        left join tbgFilial FL on FL.idFilial = OS.idFilialDestino
        left join cntContrato C on C.idContrato = OS.idContrato
        where true)");
    return Geral.SalvaTextoSQL(lista(select, PreencherCampos, "OS.idOS", "OS.dtOS desc", ordensRecentes),
                               "OS - MontaQry.sql");
}

/// An order is never deleted from here: the place of that button goes to the requests for its deletion.
void TfrmCadOS::montaBarra()
{
    tbtExclui->hide();
    QToolButton* tbtSolicitacao =
        hinted("Solicita Exclusão do Cadastro Selecionado", addToolButton("S&olicitação", "edit-delete", new QMenu));
    menus = {{MenuOS::Solicitacao, tagged(Direito::SolicitaExclusao, tbtSolicitacao)},
             {MenuOS::Imprimir, addToolButton("Imprimir", "document-print", new QMenu)},
             {MenuOS::Opcoes, addToolButton("Opções", "configure", new QMenu)}};
    for (const auto& [menu, button] : menus) {
        button->hide();
        botoes.push_back(button);
    }
    tbtMembro =
        hinted("Caso a OS seja de Membro", addToolButton("Membro", "user-identity", [this] { tbtMembroClick(); }));
}

void TfrmCadOS::montaPaginasMestres()
{
    auto* primeira = static_cast<QScrollArea*>(addPage("Ordem de Servico", ficha.principal));
    addPage("Solicitante", ficha.solicitante);
    addPage("Registro de Óbito", ficha.obito);

    // The panels of other subjects lie outside the fields, which are disabled while the order is only looked at.
    QWidget* campos = primeira->takeWidget();
    campos->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    paineis->setContentsMargins(6, 0, 6, 6);
    primeira->setWidget(panel(Column{campos, paineis}));
}

void TfrmCadOS::addAba(AbaOS aba, const QString& caption, DetailPage* page)
{
    const auto [place, nova] = abas.try_emplace(aba, page);
    const int tab = QtdAbasFixas() + int(std::distance(abas.begin(), place));
    if (nova) {
        pgcDados->insertTab(tab, page, caption);
        return;
    }
    auto* partes = dynamic_cast<PaginaEmPartes*>(place->second);
    if (!partes) {
        partes = new PaginaEmPartes;
        const QString primeira = pgcDados->tabText(tab);
        pgcDados->removeTab(tab);
        partes->addParte(place->second);
        pgcDados->insertTab(tab, partes, primeira);
        place->second = partes;
    }
    partes->addParte(page);
}

QAction* TfrmCadOS::addAcao(MenuOS menu, const QString& caption, Handler handler, const QString& icon)
{
    menus.at(menu)->show();
    return ::addAction(menus.at(menu)->menu(), caption, comOSAtual(std::move(handler)), icon);
}

QToolButton* TfrmCadOS::addBotao(const QString& caption, const QString& icon, Handler handler)
{
    return botoes.emplace_back(addToolButton(caption, icon, comOSAtual(std::move(handler))));
}

void TfrmCadOS::addPainel(QWidget* panel)
{
    paineis->addWidget(panel);
}

Handler TfrmCadOS::comOSAtual(Handler handler)
{
    return [this, handler = std::move(handler)] {
        if (!QRY())
            return;
        contexto.carrega(QRY().integer("idOS"));
        ChaveID = contexto.idOS();
        require(ChaveID > 0, "Esta OS não existe mais.");
        handler();
    };
}

/// Besides the order, its save writes the recipient of its service invoice while that is not issued, which the
/// invoices' own form also corrects. One issued meanwhile counts as gone: the save leaves it as it was issued.
std::vector<Sql> TfrmCadOS::linhasGravadas() const
{
    return {linhaGravada("funOS", "idOS", ChaveID),
            Sql("fisDestinatarioNFSe where idDestinatarioNFSe = (select max(idDestinatarioNFSe) "
                "from fisDestinatarioNFSe where idOS = ?) and not flEmitida",
                ChaveID)};
}

/// The save writes of its requester and its deceased only what this window changed (`FichaOS::altera`). They are the
/// people that the order names as the versions are read, whatever this window showed before; one taken from the
/// registry meanwhile is read anew then (`tomouPessoa`). A body member's living person is not written.
std::vector<Sql> TfrmCadOS::linhasAlheias() const
{
    std::vector<Sql> linhas =
        linhasDaPessoa(Sql("select idPessoaSolicitante from funOS where idOS = ?", ChaveID), false);
    std::ranges::move(
        linhasDaPessoa(Sql("select idPessoaFalecida from funOS where idOS = ? and not flOSDeMembro", ChaveID), true),
        std::back_inserter(linhas));
    return linhas;
}

void TfrmCadOS::Limpa()
{
    contexto.carrega(0);
    if (editando()) {
        ficha.RetornaDados();
        mostraFicha();
    }
}

void TfrmCadOS::SetFields()
{
    contexto.carrega(ChaveID);
    ChaveID = contexto.idOS();
    if (editando())
        mostraFicha();
}

void TfrmCadOS::mostraFicha()
{
    ficha.mostra(contexto.os(), Op == TOperacao::i, Op == TOperacao::u);
}

/// What the user has searched for stays listed, unless its row for this order no longer tells the truth.
void TfrmCadOS::mostraRecarregada()
{
    ChaveID = contexto.idOS();
    if (QRY()["nmSolicitante"] != contexto.os()["nmSolicitante"])
        abreLista(true);
    registroMostrado();
}

void TfrmCadOS::Operacao(TOperacao op)
{
    contexto.op = op;
    TfrmCad_SPMestreDetalhe::Operacao(op);
    for (QToolButton* button : botoes)
        button->setEnabled(!editando());
    tbtMembro->setVisible(op == TOperacao::i);
    contexto.mudouOperacao();
}

/// A closed order is refused on its list row before the right is asked for, and again on the order as it is now.
void TfrmCadOS::tbtAlteraClick()
{
    exigeAlteravel(exigeRegistro());
    TfrmCad_SPMestreDetalhe::tbtAlteraClick();
}

void TfrmCadOS::exigeAlteravel(const Record& lido)
{
    require(!StatusOS::encerrada(lido.integer("idStatusOS")),
            "Não é possível alterar uma OS quando esta estiver com o status definido como 'EXECUTADA' ou 'CONCLUÍDA'.",
            Refusal::information);
}

void TfrmCadOS::tbtCancelaClick()
{
    TfrmCad_SPMestreDetalhe::tbtCancelaClick();
    PGC->setCurrentWidget(tbsLista);
}

void TfrmCadOS::tbtMembroClick()
{
    confirm("Deseja mudar para OS de Membro?");
    ficha.viraMembro();
}

void TfrmCadOS::ValidaCampos()
{
    ficha.ValidaCampos();
    ficha.enviaCertidao();
}

void TfrmCadOS::DepoisDeGravar(bool incluiu)
{
    const Record os = contexto.os();
    if (!incluiu && !os.flag("flPessoaFisica"))
        showInformation("O.S de SEGURADORA.");
    reveal(ficha.obito);
    VerificaDepoisDeGravar(os);
    contexto.gravada(incluiu);
    if (incluiu)
        VerificaDPVAT(os);
}

bool TfrmCadOS::FormCloseQuery()
{
    return Secundaria || askYesNo("Deseja fechar a tela do Cadastro de OS?");
}

void TfrmCadOS::preenchePesquisa(const QString& cdOS)
{
    cmbLocalizaPor->setCurrentIndex(0);
    EdtTextoLocaliza->setText(cdOS);
}

TfrmCadOS& AbreOS(int idOS)
{
    // A new window lists only this order, in place of the recent ones that it would read first.
    bool nova = false;
    auto& form = Geral.CriaForm<TfrmCadOS>([&](TfrmCadOS& janela) {
        janela.ChaveID = idOS;
        janela.LocalizaID = nova = true;
    });
    if (!nova)
        form.Localiza(idOS);
    return form;
}
