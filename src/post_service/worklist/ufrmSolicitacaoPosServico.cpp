/*
 * Drives the work list: two grids, one for each channel, are filled with the same filter, and
 * their orders are opened, altered or printed by double click or context menu. The typed filter is
 * copied to filtro only once it passes its checks, and each reload uses filtro, so a list read
 * again after a call repeats the last accepted search and not what has been typed since. Calls are
 * opened through aberturaDe, which takes the order and script from the row, and atende, which
 * shows the form and reloads.
 */
#include "post_service/worklist/ufrmSolicitacaoPosServico.h"

#include "core/forms/legenda.h"
#include "core/relatorios.h"
#include "post_service/calls/ufrmAtendimentoPosServicoNovo.h"
#include "post_service/chaves.h"
#include "post_service/worklist/ufrmEscolherTipoAtendimentoPosServico.h"

namespace {

constexpr int direitoAlterar = 113052232, direitoAlterarConcluido = 113052237, direitoImprimir = 113052241;
constexpr QRgb corEmAtendimento = 0x0061C0;

const Legenda legenda = {
    {"Não Atendida", "emblem-question", {StatusPosOS::Nenhum}},
    {"Atendida", "emblem-success", {StatusPosOS::Concluido, StatusPosOS::ConcluidoSemQuestionario}},
    {"Pendente", "emblem-warning", {StatusPosOS::Pendente}},
    {"Não Atende / Telefone Inválido / Caixa Postal /  Rejeitado",
     "emblem-error",
     {StatusPosOS::NaoAtende, StatusPosOS::TelefoneInvalido, StatusPosOS::CaixaPostal, StatusPosOS::Rejeitado}},
};

RowStyle estiloDe(const Record& os)
{
    RowStyle estilo{.text = os.flag("flAtendimento") ? QColor(corEmAtendimento) : QColor()};
    estilo.icon = iconeDe(legenda, os.integer("idPosOSStatus"));
    return estilo;
}

std::vector<GridColumn> colunas()
{
    // The telephones and "Consta OS" have no field name in the column list; their text is worked
    // out from the whole record.
    const auto telefones = [](const Record& os) {
        return Value(formatPhone(os.text("dsFoneSMS")) + " | " + formatPhone(os.text("cdTelefones")));
    };
    // SIM means that the order has at least one extra information row for the subject of its call.
    // Without a subject the count is 0, since comparing with null matches nothing.
    const auto constaOS = [](const Record& os) { return Value(os.integer("QtdInforOS") > 0 ? "SIM" : "NÃO"); };
    return {{"dtOS", "Data OS", 95, Format::date},
            {"dtReagendado", "Re-Agendada", 80, Format::date},
            {"cdOS", "OS", 55},
            {"nmCliente", "Cliente", 220},
            {{}, "Telefones", 190, Format::plain, telefones},
            {"nmFilial", "Filial", 150},
            {"nmStatus", "Status", 149},
            {"nmTipoAssunto", "Tipo Reclamação", 130},
            {{}, "Consta OS", 60, Format::plain, constaOS}};
}

TfrmAtendimentoPosServicoNovo::Abertura aberturaDe(const Record& os, CanalPosOS canal)
{
    // idScript comes from the subquery in filaPosOS and is null when no active script covers both
    // the branch and the type of the order.
    require(!os.isNull("idScript"), "Não Identificado um Script pra OS Selecionada!", Refusal::information);
    return {os.integer("idOS"), os.integer("idScript"), canal == CanalPosOS::mensagens};
}

/// Raises nothing, and `mostra` reads the lists again whatever became of the call, as after a commit once the call
/// has stored one.
void atende(const TfrmAtendimentoPosServicoNovo::Abertura& abertura, const Handler& mostra)
{
    actAndRefresh([&] { TfrmAtendimentoPosServicoNovo(abertura).ShowModal(); }, mostra);
}

} // namespace

TfrmSolicitacaoPosServico::TfrmSolicitacaoPosServico() : TfrmSimples("Solicitação Pós-Serviço")
{
    preparaFila(callCenter, mensagens);
    preparaFila(mensagens, callCenter);
    callCenter.lista->onActivated([this] { LSVDblClick(); });
    mensagens.lista->onActivated([this] { lsvKinBoxDblClick(); });
    cbbRegional->onChosen([this] { MontaFiliais(); });
    cbbFiltrarPor->onChosen([this] { cbbFiltrarPorChange(); });
    for (QWidget* edit : std::initializer_list<QWidget*>{edtOS, edtDtFim, edtFiltro})
        onKey(edit, Qt::Key_Return, [this] { btnAtualizarClick(); });

    setContents(Column{
        Row{cbbRegional, cbbFilial, cbbFiltrarPor, edtDtInicio, edtDtFim, edtOS, edtFiltro,
            button("&Atualizar Lista", "view-refresh", [this] { btnAtualizarClick(); })},
        Row{boldLabel("Auditoria Via CallCenter"), stretch(), callCenter.lblQuantidade},
        share(2, callCenter.lista),
        Row{boldLabel("Auditoria Em Atendimento Via WhatsApp"), stretch(), mensagens.lblQuantidade},
        share(1, mensagens.lista),
        Row{mostraLegenda(legenda), boldLabel("Em Atendimento", corEmAtendimento), stretch()},
    });
    preferredSize = {1320, 570};
}

void TfrmSolicitacaoPosServico::preparaFila(Fila& fila, Fila& outra)
{
    fila.lista->setColumns(colunas())->keyedBy("idOS")->styledBy(estiloDe);
    // One row is selected between the two lists, or the menu of one would act on a row of the other.
    fila.lista->onSelected([&fila, &outra] {
        // Clearing a list may report a change of selection there too. The test on the current row
        // stops that list from clearing, in return, the one just chosen.
        if (fila.lista->current())
            outra.lista->clearSelection();
    });
    QMenu* menu = contextMenu(fila.lista);
    tagged(direitoAlterar, ::addAction(
                               menu, "Alterar Solicitação", [this] { AlterarSolicitao1Click(); }, "document-edit"));
    tagged(direitoImprimir,
           ::addAction(
               menu, "Imprimir Atendimento", [this] { ImprimirAtendimento1Click(); }, "document-print"));
}

// The order matters: the branches depend on the regional chosen, and the dates must be filled
// before btnAtualizarClick checks them, or the first search would be refused.
void TfrmSolicitacaoPosServico::FormShow()
{
    cbbRegional->fill(db.query("select idRegional, nmRegional from tbgRegional order by nmRegional, idRegional"),
                      "-- TODAS AS REGIONAIS --");
    MontaFiliais();
    // Both dates start on the server's day, so the list opens on that day's orders whatever the
    // clock of the workstation says.
    edtDtInicio->setDate(Geral.dtServidor().date());
    edtDtFim->setDate(edtDtInicio->date());
    cbbFiltrarPorChange();
    btnAtualizarClick();
}

void TfrmSolicitacaoPosServico::MontaFiliais()
{
    // Key 0 is the entry for all regionals; no where clause is added then, and the branches of all
    // of them are listed. The using clause merges the two idRegional columns, so the name needs no
    // alias.
    cbbFilial->fill(db.query(Sql("select idFilial, nmFilial from tbgFilial join tbgRegional using (idRegional)")
                                 .addIf(cbbRegional->key() > 0, "where idRegional = ?", cbbRegional->key())
                                 .add("order by nmFilial, idFilial")),
                    "-- TODAS AS FILIAIS --");
}

FiltroPosOS TfrmSolicitacaoPosServico::filtroDigitado() const
{
    // The key of cbbFiltrarPor is cast straight to the enum, so the captions in the header must
    // keep the order of FiltroPosOS::Tipo: "OS" is the sixth caption and FiltroPosOS::OS has the
    // value 5. Disabled fields are read as well; porOS, porTexto and porData decide which of them
    // count.
    return {.tipo = FiltroPosOS::Tipo(cbbFiltrarPor->key()),
            .idRegional = cbbRegional->key(),
            .idFilial = cbbFilial->key(),
            .inicio = edtDtInicio->date(),
            .fim = edtDtFim->date(),
            .cdOS = edtOS->Valor(),
            .texto = edtFiltro->text()};
}

void TfrmSolicitacaoPosServico::cbbFiltrarPorChange()
{
    // For any type just one of porData, porOS and porTexto holds, so one group of fields is
    // enabled at a time. ReclamacaoPendente, for example, comes after OS and before Solicitante,
    // and so goes by date.
    const FiltroPosOS escolhido = filtroDigitado();
    edtDtInicio->setEnabled(escolhido.porData());
    edtDtFim->setEnabled(escolhido.porData());
    edtOS->setEnabled(escolhido.porOS());
    edtFiltro->setEnabled(escolhido.porTexto());
}

void TfrmSolicitacaoPosServico::btnAtualizarClick()
{
    // Only the fields that the chosen type uses are checked: a search by name needs no valid
    // dates, and one by date ignores whatever is left in edtOS.
    const FiltroPosOS novo = filtroDigitado();
    if (novo.porOS()) {
        require(novo.cdOS > 0, "Informe o Número da OS", edtOS, Refusal::information);
    } else if (novo.porTexto()) {
        require(!edtFiltro->isBlank(), "Informe o filtro a ser pesquisado", edtFiltro, Refusal::information);
    } else {
        require(novo.inicio.isValid(), "Informe a data Inicial", edtDtInicio, Refusal::information);
        require(novo.fim.isValid(), "Informe a data Final", edtDtFim, Refusal::information);
    }
    filtro = novo;
    montaListas();
}

void TfrmSolicitacaoPosServico::montaListas()
{
    MontaLista(callCenter);
    MontaLista(mensagens);
}

void TfrmSolicitacaoPosServico::MontaLista(const Fila& fila)
{
    fila.lista->setRows(
        db.query(Geral.SalvaTextoSQL(filaPosOS(fila.canal, filtro), "SolicitaçãoPosServico_MontaQRY.SQL")));
    fila.lblQuantidade->setText(QString("Quantidade: %1").arg(fila.lista->count()));
}

void TfrmSolicitacaoPosServico::LSVDblClick()
{
    // Built first, so that an order without a script is refused before the user is asked for a
    // channel.
    auto abertura = aberturaDe(callCenter.lista->current(), callCenter.canal);
    // Under this filter the listed calls are already concluded and lack only their subject, so no
    // channel is asked and the call centre's is kept. The test uses filtro, which is what the rows
    // were read with, and not the combo, which may have changed since.
    if (filtro.tipo != FiltroPosOS::ReclamacaoPendente) {
        TfrmEscolherTipoAtendimentoPosServico escolha;
        if (!escolha.ShowModal())
            return;
        abertura.flAtendimentoKinBox = escolha.flKinBox;
    }
    // Both lists are read again, since choosing messages here may move the order from one to the
    // other.
    atende(abertura, [this] { montaListas(); });
}

void TfrmSolicitacaoPosServico::lsvKinBoxDblClick()
{
    // A call on this list already runs by messages, so no channel is asked and only this list is
    // read again.
    atende(aberturaDe(mensagens.lista->current(), mensagens.canal), [this] { MontaLista(mensagens); });
}

void TfrmSolicitacaoPosServico::AlterarSolicitao1Click()
{
    // The queue is picked once and kept for the reload, because it depends on the current row,
    // which may change meanwhile. With no row selected in the call centre's list this is the
    // messages queue, and requireCurrent then refuses if that has none either.
    const Fila& fila = filaSelecionada();
    const Record os = fila.lista->requireCurrent("Selecione a OS que deseja alterar o Status", Refusal::information);
    // As it is now: a colleague may have concluded it since the list was read.
    const Record atendimento = db.first("select idPosOSStatus from funPosOS where idOS = ?", os["idOS"]);
    // No row in funPosOS means that the order has had no call yet, so there is no status to alter.
    require(bool(atendimento), "Status Não Definido para poder Alterar!", Refusal::information);
    auto abertura = aberturaDe(os, fila.canal);
    // Only Concluido asks for the extra right; any other status, ConcluidoSemQuestionario
    // included, goes on without it.
    require(atendimento.integer("idPosOSStatus") != StatusPosOS::Concluido || Geral.Permitido(direitoAlterarConcluido),
            "Status Concluído Sem Permissão para Alterar!", Refusal::information);
    abertura.Alterando = true;
    atende(abertura, [&] { MontaLista(fila); });
}

void TfrmSolicitacaoPosServico::ImprimirAtendimento1Click()
{
    const Record os =
        filaSelecionada().lista->requireCurrent("Selecione a OS que deseja Imprimir", Refusal::information);
    const Rows respostas = db.query(Geral.SalvaTextoSQL(MontaAtendimento(os.integer("idOS")),
                                                        "SolicitaçãoPosServico_MontaAtendimentoImpressao.SQL"));
    // MontaAtendimento gives rows only for stored answers, so an empty result means there is
    // nothing to print.
    require(!respostas.isEmpty(), "OS com Atendimento Não Concluído!", Refusal::information);
    CriaRelatorio("AtendimentoPosOSImpressao.fr3").data("Atendimento", respostas).preview(this);
}
