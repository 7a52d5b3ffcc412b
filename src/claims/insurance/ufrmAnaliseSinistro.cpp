/*
 * Lists the claims of the branches the user may see and lets an analyst give one of them a new
 * status with a description. The list is always loaded from the filter stored by the last
 * "Atualizar", not from what the filter fields hold now. Attending a claim copies it into
 * emAtendimento and locks the filters and the list until the change is saved or cancelled. The
 * buttons that act on a claim get it from exigeSelecionada, which prefers that copy.
 */
#include "claims/insurance/ufrmAnaliseSinistro.h"

#include "claims/insurance/sinistros.h"
#include "core/documents/ufrmVerArquivosNaNuvem_Sinistro.h"
#include "core/forms/legenda.h"
#include "core/ufrmPrincipal.h"
#include "service_orders/ufrmCadOS.h"

using namespace StatusSinistro;

namespace {

constexpr int direitoDeRevisar = 114000083, direitoDeAtender = 114000084;

// One table gives the rows their icons and is also drawn as the key under the list, so the two
// cannot disagree.
const Legenda legenda = {{"Não Atendida", "chronometer", {NaoAtendida}},
                         {"Seguro Pago", "wallet-open", {SeguroPago}},
                         {"Na Seguradora", "emblem-information", {NaSeguradora}},
                         {"Com Pendência", "emblem-warning", {ComPendencia}},
                         {"Finalizado", "emblem-success", {Finalizado}},
                         {"Cartão Enviado", "mail-send", {CartaoEnviado}},
                         {"Revisada", "view-refresh", {Revisada}},
                         {"Encerrado", "object-locked", {Encerrado}}};

FilterList visiveis(const char* columns)
{
    // The column names become part of the SQL text, so they must be constants from the code, while
    // the user is a bound value. Without distinct, a regional would be offered once for each of
    // its visible branches.
    return {Sql(R"(select distinct ? from vwVisibilidadeFilialUsuario
                   where idUsuario = ? and not flFilialDesativada and not flEmpresaDesativada)",
                Sql(columns), Geral.idUsuario)};
}

} // namespace

TfrmAnaliseSinistro::TfrmAnaliseSinistro()
    : TfrmSimples("Ordens de Serviço em Análise"),
      cbbStatus(comboFilter("Status", "--TODOS OS STATUS",
                            {Sql("select idStatus, nmStatus from funSinistroStatus where true"), Sql("1")})),
      cbbRegional(comboFilter("Regional", "--TODAS AS REGIONAIS", visiveis("idRegional, nmRegional"))),
      cbbFilial(comboFilter("Filial", "--TODAS AS FILIAIS", visiveis("idFilial, nmFilial")))
{
    // Choosing a regional narrows the branches on offer, which is why the branch query also
    // selects by idRegional.
    cbbFilial->follows(cbbRegional, "idRegional");
    periodo->messages("A Data Inicial Informada é Invalida", "A Data Final Informada é Invalida");
    lvAnalise->styledBy([](const Record& row) { return RowStyle{.icon = iconeDe(legenda, row.integer("idStatus"))}; });
    // These values pair by position with the captions given to rgOpcoes in the header: index 0,
    // "Com Pendência", yields ComPendencia and index 4, "Encerrado", yields Encerrado. Reordering
    // one list alone would save the wrong status. Index -1 starts with nothing chosen, which
    // btnGravarClick refuses.
    rgOpcoes->storing({ComPendencia, NaSeguradora, CartaoEnviado, SeguroPago, Encerrado})->setIndex(-1);

    pnlFiltros = panel(Column{
        Row{cbbStatus, periodo, edtCodOs, share(1, edtNome)},
        Row{cbbRegional, cbbFilial, button("Atualizar", "view-refresh", [this] { btnAtualizarClick(); })},
    });
    pnlAtendimento = panel(Row{Column{lblOS, rgOpcoes}, edtObs,
                               Column{button("Gravar", "document-save", [this] { btnGravarClick(); }),
                                      button("Ver Anexos", "mail-attachment", [this] { btnAnexosClick(); })}});
    QPushButton* btnAbrirOS = button("Revisar OS", "document-open", [this] {
        const Record sinistro = exigeSelecionada();
        AbreOS(sinistro.integer("idOS")).preenchePesquisa(sinistro.text("cdOS"));
    });
    setContents(Column{
        pnlFiltros,
        share(1, lvAnalise),
        Row{mostraLegenda(legenda), stretch(), tagged(direitoDeRevisar, btnAbrirOS),
            tagged(direitoDeAtender, btnAtendimento)},
        pnlAtendimento,
    });
    preferredSize = {1180, 560};
}

void TfrmAnaliseSinistro::FormShow()
{
    openFilters(this);
    // Closing the panel also sets the caption and icon of btnAtendimento, so this must run before
    // the form is first used. On the first showing filtroDaLista is still empty, and the list is
    // limited by branch alone.
    ExibeAtendimento(false);
    MontaLista();
}

void TfrmAnaliseSinistro::btnAtualizarClick()
{
    // The period is checked before filtroDaLista is replaced, so a refused date leaves the former
    // filter in force.
    periodo->check();
    // Each piece continues the where clause left open by selecaoDeSinistros and relies on its
    // aliases A, F, O and P. An order code of 0 or a blank name adds no condition.
    filtroDaLista = Sql()
                        .add(cbbStatus->where("A.idStatus"))
                        .add(cbbRegional->where("F.idRegional"))
                        .add(cbbFilial->where("F.idFilial"))
                        .add(periodo->where("O.dtOS"))
                        .addIf(edtCodOs->Valor() > 0, "and O.cdOS = ?", edtCodOs->Valor())
                        .addIf(!edtNome->isBlank(), "and P.nmPessoa ilike ?", containing(edtNome->text().trimmed()));
    MontaLista();
}

/// Unfiltered, a large firm's list holds every claim of its branches: the first rows are shown while the rest come.
void TfrmAnaliseSinistro::MontaLista()
{
    // The branch restriction is added at every load, apart from the user's filter, so emptying the
    // filters cannot widen what the user sees. The claims untouched for longest come first, and
    // the key settles ties.
    lvAnalise->load(db, selecaoDeSinistros()
                            .add("and ?", filialVisivel("O.idFilialCadastro"))
                            .add(filtroDaLista)
                            .add("order by A.dtAtualizado, A.idAnaliseSinistro"));
}

Record TfrmAnaliseSinistro::exigeSelecionada() const
{
    // Saving and opening attachments thus act on the claim named in the panel's heading, whatever
    // the list holds by then.
    if (emAtendimento)
        return emAtendimento;
    require(bool(lvAnalise->current()), "Selecione a OS que deseja Fazer o Atendimento!", lvAnalise);
    return lvAnalise->current();
}

/// While a claim is being attended, nothing may take the selection from it, nor the rest of the list, which may no
/// longer hold it.
void TfrmAnaliseSinistro::ExibeAtendimento(bool exibir)
{
    // The record is copied before the selection is touched, because the heading below reads the
    // order code from the copy.
    emAtendimento = exibir ? lvAnalise->current() : Record();
    pnlAtendimento->setVisible(exibir);
    pnlFiltros->setEnabled(!exibir);
    lvAnalise->setEnabled(!exibir);
    if (!exibir)
        lvAnalise->select({});
    lblOS->setText(exibir ? "Atendimento OS: " + emAtendimento.text("cdOS") : "");
    btnAtendimento->setText(exibir ? "Cancelar" : "Atendimento");
    btnAtendimento->setIcon(QIcon::fromTheme(exibir ? "dialog-cancel" : "document-edit"));
    btnAtendimento->setToolTip(QString(exibir ? "Cancelar" : "Iniciar") + " Atendimento de Análise de Sinistro");
}

void TfrmAnaliseSinistro::btnAtendimentoClick()
{
    // One button opens and cancels. When opening, this demands a selected row; when cancelling,
    // emAtendimento is already set and the check passes.
    exigeSelecionada();
    ExibeAtendimento(pnlAtendimento->isHidden());
}

void TfrmAnaliseSinistro::btnGravarClick()
{
    require(rgOpcoes->index() >= 0, "Selecione o Novo Status!", rgOpcoes);
    require(!edtObs->isBlank(), "Informe uma breve Descrição!", edtObs);
    // The claim must be read before ExibeAtendimento(false) empties emAtendimento. If the change
    // is refused, the panel stays open with what was typed.
    MudaStatusDoSinistro(exigeSelecionada().integer("idAnaliseSinistro"), rgOpcoes->value().integer(), edtObs->text());
    ExibeAtendimento(false);
    // The status is already committed here, so a failure to reload the list has to be told apart
    // from a failure to save.
    guardedAfterCommit([this] { MontaLista(); }, "O novo status do sinistro foi gravado.", "atualizar a lista");
}

void TfrmAnaliseSinistro::btnAnexosClick()
{
    // Referente joins the holder and the document type: with flAssegurado true and a type named
    // "Certidão" it reads "Segurado - Certidão". Sorting by it puts the beneficiary's documents
    // before the insured person's.
    const Rows rows = db.query(R"(
        select D.idDocumentoSinistro, D.nmArquivo, S.nmStatus,
               case when SD.flAssegurado then 'Segurado' else 'Beneficiário' end || ' - ' || T.nmDocumento as Referente
        from funDocumentoSinistro D
        join cntServicoDocumento SD on SD.idServicoDocumento = D.idServicoDocumento
        join tbgDocumento T on T.idDocumento = SD.idDocumento
        join funStatusDocumentoSinistro S on S.idStatusDocumentoSinistro = D.idStatusDocumentoSinistro
        where D.idOS = ?
        order by Referente, D.idDocumentoSinistro)",
                               exigeSelecionada()["idOS"]);
    require(!rows.isEmpty(), "Não existem anexos na OS em atendimento!", Refusal::information);

    QList<TfrmVerArquivosNaNuvem_Sinistro::Documento> documents;
    for (const Record& row : rows)
        documents.append(
            {row.integer("idDocumentoSinistro"), row.text("nmArquivo"), row.text("Referente"), row.text("nmStatus")});
    TfrmPrincipal::instance().showChild(std::make_unique<TfrmVerArquivosNaNuvem_Sinistro>(documents));
}
