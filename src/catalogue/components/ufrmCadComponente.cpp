/*
 * Edits components, each tied to one item or one service, with further tabs for the component's
 * links. The constructor builds the search, grid, pages and toolbar; after that registroMostrado
 * settles the fields for the record on screen and records their values, from which SetUpdate later
 * words the history entry. ValidaCampos checks the fields and parametros turns them into procedure
 * arguments, deciding which are sent as null. The toolbar prints, copies the current component,
 * shows its history and opens the windows that work on many components at once.
 */
#include "catalogue/components/ufrmCadComponente.h"

#include "catalogue/components/listas.h"
#include "catalogue/components/paginas.h"
#include "catalogue/components/ufrmCadComponenteMultiplo.h"
#include "catalogue/components/ufrmCadDescontoPlanoMultiplo.h"
#include "catalogue/components/ufrmDuplicarComponente.h"
#include "catalogue/components/ufrmImportarDescontos.h"
#include "core/relatorios.h"

namespace {

constexpr int direitoDeImprimir = 113052076;
constexpr int direitoDeDuplicar = 113052079;
constexpr int direitoDeCriarVarios = 113052222;
constexpr int direitoDeImportarDescontos = 113052262;
constexpr int direitoAoDescontoDePlanoEmVarios = 113052341;

} // namespace

TfrmCadComponente::TfrmCadComponente() : TfrmCad_SPMestreDetalhe("Cadastro de Componente", "idComponente")
{
    setTable("funComponente");
    setRights(102040901, 102040902, 102040905);
    addSearch(contem("Items e Serviços", "C.nmComponente"));
    addSearch(contem("Item", "C.nmItem"));
    addSearch(contem("Serviço", "C.dsServico"));
    chkSomenteAtivos->setChecked(true);
    Item(chkSomenteAtivos).addTo(searchBar);
    dbg->setColumns({{"nmComponente", "Componente", 350},
                     {"vlComponente", "Valor", 100, Format::money},
                     {"ComponenteDesativado", "Desativado", 100, Format::yesNo}});

    addPage("Componente", paginaPrincipal());
    addDetailPage("SubComponentes", PaginasDoComponente::subComponentes(*this));
    addDetailPage("Descontos", PaginasDoComponente::descontos(*this));
    addDetailPage("2º Componente", PaginasDoComponente::segundosComponentes(*this));
    addDetailPage("Desconto parceiros", PaginasDoComponente::descontosDeParceiros(*this));
    addDetailPage("Imagens", PaginasDoComponente::imagens(*this));
    montaBarra();
    // Must follow the addPage calls: it looks for the option boxes among the form's descendants,
    // and those boxes are created by paginaPrincipal.
    MontaCamposHistorico();
    preferredSize = {1000, 540};
}

Item TfrmCadComponente::paginaPrincipal()
{
    using namespace OpcoesDoComponente;
    std::vector<QWidget*> caixas;
    for (const auto* opcao :
         {&desativado, &pacote, &salaVelorio, &plano, &unico, &notificaNAFE, &descontoLiberado, &descontoValor,
          &valorLivre, &naoComissionar, &custoComissao, &possuiSegundo, &atualizaValor})
        caixas.push_back(new CaixaDeOpcao(*opcao));
    // This box alone is a member, because MontaComponente shows it for items and hides it for
    // services.
    caixas.push_back(chkItemOs);

    rdgTipo->onChosen([this] { MontaComponente(); });
    chkLimitaTraslado->onClicked([this] { habilitaLimites(); });
    return Column{
        Row{rdgTipo, share(1, cmbComponente), edtQtdDias},
        Group{"Opções", Table(3, caixas)},
        Group{"Quantidade por lançamento", Row{chkLimitaTraslado, edtDe, edtAte, stretch()}},
    };
}

void TfrmCadComponente::montaBarra()
{
    tagged(direitoDeImprimir, addToolButton("Imprimir", "document-print", [this] { imprime(); }));

    auto* opcoes = new QMenu;
    // Ties an entry to the right that governs it. The history entry goes in by the plain call, as
    // it is given no right here.
    const auto opcao = [opcoes](const QString& caption, int direito, Handler handler) {
        return tagged(direito, ::addAction(opcoes, caption, std::move(handler)));
    };
    opcao("Duplicar", direitoDeDuplicar, [this] { duplica(); });
    opcao("Múltiplo", direitoDeCriarVarios, [] { TfrmCadComponenteMultiplo().ShowModal(); });
    opcao("Importar Descontos", direitoDeImportarDescontos, [] { TfrmImportarDescontos().ShowModal(); });
    opcao("Desconto Plano Por Componentes", direitoAoDescontoDePlanoEmVarios,
          [] { TfrmCadDescontoPlanoMultiplo().ShowModal(); });
    ::addAction(opcoes, "Histórico", [this] { mostraHistorico(); });
    addToolButton("Opções", "configure", opcoes);
}

void TfrmCadComponente::MontaCamposHistorico()
{
    alteracoes.acompanha(cmbComponente, "Componente");
    alteracoes.acompanha(edtQtdDias, "Qtd. Dias Restante Aviso");
    for (const CaixaDeOpcao* marcada : descendants<CaixaDeOpcao>(this))
        alteracoes.acompanha(marcada->caixa, marcada->opcao.rotulo);
    alteracoes.acompanha(chkLimitaTraslado, "Limita Translado");
    alteracoes.acompanha(edtDe, "Limite Inicial Translado");
    alteracoes.acompanha(edtAte, "Limite Final Translado");
}

/// The record that has just been saved or copied is shown even when it is deactivated.
Sql TfrmCadComponente::MontaQry(bool PreencherCampos) const
{
    // The condition "true" lets every later one be appended with a leading "and".
    Sql select("select C.*, C.flComponenteUnico as flUnico from vwComponente C where true");
    select.addIf(chkSomenteAtivos->isChecked() && !PreencherCampos, "and not C.ComponenteDesativado");
    return Geral.SalvaTextoSQL(
        lista(select, PreencherCampos, "C.idComponente", "C.nmComponente nulls first, C.vlComponente", 30),
        "Componente_MontaQRY.sql");
}

// The order matters. The type is set first because MontaComponente reads it to choose the list,
// and the values are recorded only after the combo and the limits have settled; recorded earlier,
// the form's own adjustments would look like changes by the user.
void TfrmCadComponente::registroMostrado()
{
    // Without a current key the form starts as an item, and the test on ChaveID keeps the query
    // from being read. For a saved record a filled idServico means service.
    rdgTipo->setIndex(ChaveID > 0 && !QRY().isNull("idServico") ? servico : item);
    // The lines already sold take their names from the item or service, so a component never changes it.
    cmbComponente->setEnabled(Op == TOperacao::i);
    MontaComponente();
    habilitaLimites();
    alteracoes.GravaInformacoesAtuais();
    TfrmCad_SPMestreDetalhe::registroMostrado();
}

// Runs when a record is shown and again when the user switches the type. The record's own key goes
// both to the list and to the selection; 0 stands for no record, and ValidaCampos refuses a key of
// 0.
void TfrmCadComponente::MontaComponente()
{
    const bool deItem = rdgTipo->index() == item;
    const int idItemServico = ChaveID > 0 ? QRY().integer(deItem ? "idItem" : "idServico") : 0;
    if (deItem)
        cmbComponente->fill(ListasDeComponentes::itens(idItemServico), "--SELECIONE UM ITEM ");
    else
        cmbComponente->fill(ListasDeComponentes::servicos(idItemServico), "--SELECIONE UM SERVIÇO");
    cmbComponente->selectKey(idItemServico);
    chkItemOs->setVisible(deItem);
}

// Clearing the tick puts both limits at 0 on screen, so a range typed before is dropped at once;
// parametros then sends nulls for them.
void TfrmCadComponente::habilitaLimites()
{
    for (TIntegerEdt* limite : {edtDe, edtAte}) {
        limite->setEnabled(chkLimitaTraslado->isChecked());
        if (!chkLimitaTraslado->isChecked())
            limite->setValor(0);
    }
}

void TfrmCadComponente::ValidaCampos()
{
    require(cmbComponente->key() > 0, "O Item/Serviço é Obrigatório", cmbComponente);
    if (!chkLimitaTraslado->isChecked())
        return;
    // With the box ticked, 0 to 5 and 5 to 5 pass. 0 to 0 fails because the upper limit must be
    // above zero, and 6 to 5 fails on the last check.
    require(edtDe->Valor() >= 0, R"(O Valor de Limite "De" não pode ser Negativo!)", edtDe);
    require(edtAte->Valor() > 0, R"(O Valor de Limite "Até" é Obrigatório!)", edtAte);
    require(edtAte->Valor() >= edtDe->Valor(), R"(O Valor de Limite "Até" Não pode Ser Menor que o Valor "De"!)",
            edtAte);
}

// Exactly one of @idItem and @idServico carries a key and the other is set to null.
// registroMostrado relies on this to tell the type of a saved record.
Params TfrmCadComponente::parametros() const
{
    Params componente = TfrmCad_SP::parametros();
    // A service always sends @flItemOS as false, so a tick left in the hidden box is not stored.
    if (rdgTipo->index() == item)
        componente.set({{"@idItem", cmbComponente->key()}, {"@idServico", Null}});
    else
        componente.set({{"@idItem", Null}, {"@idServico", cmbComponente->key()}, {"@flItemOS", false}});
    // Null means no limit; the zeros on screen are not sent as a range.
    if (!chkLimitaTraslado->isChecked())
        componente.set({{"@nnQtdDe", Null}, {"@nnQtdAte", Null}});
    return componente;
}

void TfrmCadComponente::SetInsert()
{
    // Comes first because the history entry needs the key of the new component in ChaveID.
    TfrmCad_SP::SetInsert();
    GravaHistoricoComponente(ChaveID, "Novo Componente Criado");
}

void TfrmCadComponente::SetUpdate()
{
    TfrmCad_SP::SetUpdate();
    // Describes the difference from the values recorded when the record was shown, and is reached
    // only if the update did not throw.
    GravaHistoricoComponente(ChaveID, alteracoes.MontaDescricaoAlteracao());
}

void TfrmCadComponente::imprime()
{
    // Prints the rows the grid already holds, so the report follows the current search instead of
    // running a query of its own.
    CriaRelatorio("Componentes.fr3")
        .data("Relatorio", dbg->rows())
        .preview(this, {Export::pdf, Export::rtf, Export::xls});
}

void TfrmCadComponente::duplica()
{
    // The method ends by moving the form to the copy, which cannot be done over a record still
    // being edited.
    require(!editando(), "Grave ou cancele o que está sendo editado antes de duplicar.", Refusal::information);
    const int idOrigem = exigeRegistro().integer("idComponente");
    TfrmDuplicarComponente escolha;
    if (!escolha.ShowModal())
        return;

    const Params copia{
        {"@idComponente", idOrigem}, {"@idItemServico", escolha.idItemServico()}, {"@flServico", escolha.flServico()}};
    // Filled inside the callback from the procedure's output and used after the save to find the
    // copy.
    int idNovo = 0;
    gravaTudo([&] { idNovo = db.call("SPI_DuplicaComponente", copia).integer("@idNovoCampo"); },
              "Tentativa de Inserir falhou!");
    showInformation("Componente Duplicado com Sucesso!\rVocê Será Direcioando para o Novo Componente!");
    // The copy is already committed here. Opening it is a separate step with its own description,
    // so that a failure to show it is not taken for a failure to copy.
    guardedAfterCommit(
        [&] {
            Localiza(idNovo);
            mostraDados();
        },
        "Componente Duplicado com Sucesso!", "mostrar o novo componente");
}

void TfrmCadComponente::mostraHistorico()
{
    const Record componente = exigeRegistro();
    TfrmHistoricoComponente(componente.integer("idComponente"), componente.text("nmComponente")).ShowModal();
}
