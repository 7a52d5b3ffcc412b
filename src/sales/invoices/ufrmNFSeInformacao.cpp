/*
 * Lists the recipients of service invoices of orders and sales, and lets the user mark them as
 * issued or not issued, correct them, or open the record behind them. MontaListaNFSe builds one
 * query from parteDasOS and parteDasVendas, according to the chosen type. Each row carries flTipo
 * and idRegistro, from which marcadaDe makes the key that the writing functions take, and by which
 * a double click picks the window to open. The actions check the flag as listed, the marking
 * functions check it again under a lock, and the list is reloaded after a change.
 */
#include "sales/invoices/ufrmNFSeInformacao.h"

#include "sales/invoices/ufrmEditarDadosDestinatario.h"
#include "sales/ufrmCadVenda.h"
#include "service_orders/ufrmCadOS.h"

namespace {

namespace Direito {
enum : int { MarcaEmitidas = 113053352, MarcaNaoEmitida = 113053353, EditaDestinatario = 113053354 };
}

// Compared with the index of rgTipo, so the values must keep the order of its choices.
enum Tipo { Todos, SoOS, SoVendas };
// Compared with the index of rgStatus in the same way.
enum Status { TodosOsStatus, Emitidas, Pendentes };

/// What every part of the list shows of a recipient row D, its person P and its street E.
constexpr char colunasDoDestinatario[] = R"(
    D.idDestinatarioNFSe, D.flEmitida, P.nmPessoa as Destinatario,
    case when P.flPessoaFisica then formatarCPF(P.cdCPF) else formatarCNPJ(P.cdCNPJ) end as Documento,
    formatarCelular(P.cdFoneSMS) as Contato, P.dsEmail,
    E.nmLogradouro || ', ' || E.nmBairro || ', ' || E.nmCidadeUF as Endereco)";

// Blanks the amount and leaves the column in place. The value is formatted here, so the cell
// receives text and not a number.
Value dinheiroOuNada(const Record& linha, const char* coluna, const CheckBox* ocultar)
{
    return ocultar->isChecked() ? Value(QString()) : Value(formatMoney(linha.decimal(coluna)));
}

} // namespace

TfrmNFSeInformacao::TfrmNFSeInformacao() : TfrmImpPAI("Informação Nota Fiscal de Serviço")
{
    periodo->messages("A data inicial digitada é inválida!", "A data Final Digitada é inválida!");
    clbFilialAdm->follows(clbRegional, "F.idRegional");
    clbFilial->follows(clbRegional, "idRegional");
    // The branches are narrowed by both lists, the region and the administrative branch.
    clbFilial->follows(clbFilialAdm, "idFilialAdministrativa");
    rgTipo->setIndex(Todos);
    rgStatus->setIndex(TodosOsStatus);

    lsvNFSe->styledBy([](const Record& linha) {
        return RowStyle{.icon = linha.flag("flEmitida") ? "emblem-success" : "chronometer"};
    });
    lsvNFSe->setColumns(
        {{"Tipo", "Tipo", 90},
         {"Codigo", "Código", 70},
         {"Data", "Data", 80, Format::date},
         {"Destinatario", "Destinatário", 200},
         {"Documento", "Documento", 120},
         {"Contato", "Contato", 110},
         {"dsEmail", "E-mail", 160},
         {"Endereco", "Endereço", 260},
         {"Prestadora", "Prestadora", 120},
         {"Recebedora", "Recebedora", 120},
         {{},
          "Valor Crédito",
          90,
          Format::money,
          [this](const Record& linha) { return dinheiroOuNada(linha, "vlCredito", chkOcultarCredito); }},
         {{}, "Valor Adicional", 90, Format::money, [this](const Record& linha) {
              return dinheiroOuNada(linha, "vlAdicional", chkOcultarAdicional);
          }}});
    lsvNFSe->onActivated([this] { lsvNFSeDblClick(); });
    QMenu* menu = contextMenu(lsvNFSe);
    tagged(Direito::EditaDestinatario,
           ::addAction(
               menu, "Editar Dados Destinatário", [this] { mniEditarClick(); }, "document-edit"));
    tagged(Direito::MarcaNaoEmitida,
           ::addAction(
               menu, "Marcar como Não Emitida", [this] { mniNaoEmitidaClick(); }, "edit-undo"));
    // This may also tick rows already issued; MarcaComoEmitida leaves those out.
    chkMarcarTodos->onClicked([this] { lsvNFSe->checkAll(chkMarcarTodos->isChecked()); });
    onKey(edtFiltrarCodigo, Qt::Key_Return, [this] { LocalizaNaLista(); });

    setPages("Filtros:",
             Column{Row{share(1, clbRegional), share(1, clbFilialAdm), share(1, clbFilial), share(1, clbTipoOS)},
                    Row{periodo, stretch()}, Row{rgTipo, rgStatus, rgFiltroOS, rgTipoAtendimento, stretch()},
                    Row{chkSeguradora, chkOcultarAdicional, chkOcultarCredito, stretch()}},
             Column{share(1, lsvNFSe), Row{edtFiltrarCodigo, chkMarcarTodos, stretch(),
                                           tagged(Direito::MarcaEmitidas, button("Marcar Emitidas", "emblem-success",
                                                                                 [this] { MarcaComoEmitida(); }))}});
    preferredSize = {1200, 560};
}

void TfrmNFSeInformacao::FormShow()
{
    openFilters(this);
}

void TfrmNFSeInformacao::btnVisualizarClick()
{
    // Invalid filters stop here, before the query. The base class's step comes last, when the list
    // is already filled.
    checkFilters(this);
    MontaListaNFSe();
    TfrmImpPAI::btnVisualizarClick();
}

void TfrmNFSeInformacao::MontaListaNFSe()
{
    const auto loading = Geral.MSG_Carregando("Carregando...");
    const int tipo = rgTipo->index();
    std::vector<Sql> partes;
    if (tipo != SoVendas)
        partes.push_back(parteDasOS());
    if (tipo != SoOS)
        partes.push_back(parteDasVendas());
    Sql query = partes.size() == 2 ? Sql("? union all ?", partes[0], partes[1]) : partes[0];
    // The union is wrapped so that one ordering covers both parts. The recipient's key comes last
    // to give rows of the same branch and date a fixed order.
    lsvNFSe->setRows(db.query(Geral.SalvaTextoSQL(
        Sql("select * from (?) L order by Prestadora, Data, idDestinatarioNFSe", query), "NFSeInformacao.SQL")));
    // The tick referred to the rows just replaced.
    chkMarcarTodos->setChecked(false);
}

/// An order's recipient is its newest row. The branches that a user sees, and the filters of branches, are those
/// of the branch that registered it. Its credits come off what its lines are worth.
Sql TfrmNFSeInformacao::parteDasOS() const
{
    // The placeholders take, in order, the shared columns, the branch filter and the two dates. A
    // period of 1 to 31 March becomes from 1 March to before 1 April, so times on the 31st count.
    // Lines worth 500.00 with credits of 80.00 and 20.00 give a vlCredito of 100.00 and a
    // vlAdicional of 400.00. An order without a recipient drops out through the inner join, while
    // one without a street or lines stays, thanks to the left joins.
    Sql parte(R"(
        select 'OS' as Tipo, O.cdOS as Codigo, O.dtOS as Data, ?, FC.nmFilial as Prestadora, FD.nmFilial as Recebedora,
               coalesce(O.vlCredito, 0) + coalesce(O.vlCreditoTaxaDoExequor, 0) as vlCredito,
               coalesce(L.vlLinhas, 0) - coalesce(O.vlCredito, 0) - coalesce(O.vlCreditoTaxaDoExequor, 0) as vlAdicional,
               0 as flTipo, O.idOS as idRegistro
        from funOS O
        join lateral (select * from fisDestinatarioNFSe where idOS = O.idOS
                      order by idDestinatarioNFSe desc limit 1) D on true
        join tbgFilial F on F.idFilial = O.idFilialCadastro
        join tbgFilial FC on FC.idFilial = O.idFilialCadastro
        join tbgFilial FD on FD.idFilial = O.idFilialDestino
        join vwPessoa P on P.idPessoa = D.idPessoaNFSe
        left join vwEndereco E on E.idLogradouro = D.idLogradouroNFSe
        left join lateral (select sum(qtComponente * vlComponente - vlDesconto) as vlLinhas
                           from funComponenteOS where idOS = O.idOS) L on true
        where ? and O.dtOS >= ? and O.dtOS < ?)",
              Sql(colunasDoDestinatario), filialVisivel("O.idFilialCadastro"), periodo->first(),
              periodo->last().addDays(1));
    // Each filter is appended as a further condition, so the text above must end inside its where
    // clause.
    return parte.add(clbRegional->where("F.idRegional"))
        .add(clbFilialAdm->where("F.idFilialAdministrativa"))
        .add(clbFilial->where("F.idFilial"))
        .add(clbTipoOS->where("O.idTipoOS"))
        .addIf(rgStatus->index() != TodosOsStatus, "and D.flEmitida = ?", rgStatus->index() == Emitidas)
        .add(rgFiltroOS->where("O.flOSDeMembro"))
        .add(rgTipoAtendimento->where("O.flAtendimentoPorTelefone"))
        .addIf(chkSeguradora->isChecked(), "and not P.flPessoaFisica");
}

/// A sale's recipient is its newest row; the selling branch provides and receives. The order filters are not its.
Sql TfrmNFSeInformacao::parteDasVendas() const
{
    // The columns must match those of parteDasOS in number, order and type, since the union pairs
    // them by position; hence the numeric zero for the credit that a sale does not have. With both
    // types listed, choosing an order type narrows the orders alone and the sales remain. The
    // constant 1 is TipoNFSe::Venda.
    Sql parte(R"(
        select 'VENDA' as Tipo, V.cdVenda as Codigo, V.dtVenda as Data, ?, F.nmFilial as Prestadora,
               F.nmFilial as Recebedora, 0::numeric as vlCredito, coalesce(L.vlLinhas, 0) as vlAdicional,
               1 as flTipo, V.idVenda as idRegistro
        from funVenda V
        join lateral (select * from fisDestinatarioNFSe where idVenda = V.idVenda
                      order by idDestinatarioNFSe desc limit 1) D on true
        join tbgFilial F on F.idFilial = V.idFilialVende
        join vwPessoa P on P.idPessoa = D.idPessoaNFSe
        left join vwEndereco E on E.idLogradouro = D.idLogradouroNFSe
        left join lateral (select sum(qtComponente * vlComponente - vlDesconto) as vlLinhas
                           from funComponenteVenda where idVenda = V.idVenda) L on true
        where ? and V.dtVenda >= ? and V.dtVenda < ?)",
              Sql(colunasDoDestinatario), filialVisivel("V.idFilialVende"), periodo->first(),
              periodo->last().addDays(1));
    return parte.add(clbRegional->where("F.idRegional"))
        .add(clbFilialAdm->where("F.idFilialAdministrativa"))
        .add(clbFilial->where("F.idFilial"))
        .addIf(rgStatus->index() != TodosOsStatus, "and D.flEmitida = ?", rgStatus->index() == Emitidas)
        .addIf(chkSeguradora->isChecked(), "and not P.flPessoaFisica");
}

// The row must come from this window's query, which names these three columns alike in both parts.
NFSeMarcada TfrmNFSeInformacao::marcadaDe(const Record& linha)
{
    return {.idDestinatarioNFSe = linha.integer("idDestinatarioNFSe"),
            .flTipo = linha.integer("flTipo"),
            .idRegistro = linha.integer("idRegistro")};
}

/// All the ticked ones at once, or none.
void TfrmNFSeInformacao::MarcaComoEmitida()
{
    std::vector<NFSeMarcada> pendentes;
    // Ticked rows that the list shows as issued are skipped silently; the refusal below appears
    // only if nothing pending remains. Of those passed on, MarcaComoEmitidas skips the ones issued
    // since the list was loaded.
    for (const Record& linha : lsvNFSe->checked())
        if (!linha.flag("flEmitida"))
            pendentes.push_back(marcadaDe(linha));
    require(!pendentes.empty(), "Não Foi Selecionado nenhum Registro Válido para Marcar como Emitida");
    if (!guarded([&] { MarcaComoEmitidas(pendentes); }, "Erro ao marcar Registro como Emitido\r"))
        return;
    showInformation("Registros atualizados com Sucesso!");
    // The reload stands outside the guarded write, so a failure in it is not reported as a failure
    // to mark: by then the marks are committed.
    guardedAfterCommit([this] { MontaListaNFSe(); }, "Registros atualizados com Sucesso!", "atualizar a lista");
}

void TfrmNFSeInformacao::mniNaoEmitidaClick()
{
    const Record linha = lsvNFSe->current();
    require(bool(linha), "Selecine o Registro que Deseja Desmarcar como Emitida!");
    // Judged by the flag as listed. MarcaComoNaoEmitida reads the stored one under a lock and
    // refuses too, if another user was quicker.
    require(linha.flag("flEmitida"), "Registro Já se Encontra como Não Emitido!");
    if (!guarded([&] { MarcaComoNaoEmitida(marcadaDe(linha)); }, "Erro ao Atualizar Registro\r"))
        return;
    showInformation("Registro Atualizado com Sucesso");
    guardedAfterCommit([this] { MontaListaNFSe(); }, "Registro Atualizado com Sucesso", "atualizar a lista");
}

void TfrmNFSeInformacao::mniEditarClick()
{
    const Record linha = lsvNFSe->current();
    require(bool(linha), "Selecine o Registro que Deseja Editar!");
    // An issued recipient must first be marked as not issued before it can be corrected.
    require(!linha.flag("flEmitida"), "Registro Já se Encontra como Emitido!");
    // The list is reloaded only when the window was closed by a successful save; cancelling leaves
    // it as it was.
    if (TfrmEditarDadosDestinatario(marcadaDe(linha)).ShowModal())
        guardedAfterCommit([this] { MontaListaNFSe(); }, "O destinatário foi gravado.", "atualizar a lista");
}

void TfrmNFSeInformacao::lsvNFSeDblClick()
{
    const Record linha = lsvNFSe->current();
    require(bool(linha), "Selecione o Registro que Desejar Abrir a Tela");
    // The code shown in the list does not identify the record, as orders and sales have separate
    // ones; the type and the key do.
    if (linha.integer("flTipo") == TipoNFSe::Venda)
        AbreVenda(linha.integer("idRegistro"));
    else
        AbreOS(linha.integer("idRegistro"));
}

void TfrmNFSeInformacao::LocalizaNaLista()
{
    const int codigo = edtFiltrarCodigo->Valor();
    // Zero or less searches for nothing and shows no message.
    if (codigo <= 0)
        return;
    // The first match wins. If an order and a sale both have code 120, whichever comes first in
    // the rows is selected, and the other is not reached by searching again.
    for (const Record& linha : lsvNFSe->rows())
        if (linha.integer("Codigo") == codigo) {
            lsvNFSe->select(linha);
            lsvNFSe->setFocus();
            return;
        }
    showInformation("Não Encontrou na Lista Selecionada");
}
