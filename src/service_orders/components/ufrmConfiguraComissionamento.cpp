/*
 * Lets a user assign the help cost of a component line, or its cost when the component is marked
 * flCustoComissao, and say who receives it. The button's handler first refuses lines that cannot
 * have one, then opens the dialog. FormShow notes the line's version before reading it, and
 * BtnOKClick locks the order, demands that same version and judges the limits on freshly read
 * values before it writes. The figures on screen are therefore only a preview of what gets stored.
 */
#include "service_orders/components/ufrmConfiguraComissionamento.h"

#include "service_orders/components/PaginaComponentes.h"
#include "service_orders/ordem.h"

namespace {

namespace Direito {
enum : int { AjudaDeCusto = 104260000, CustoPremiacao = 113052257 };
}

/// A package's limit is its value less the credit that the contract's plan gives for a full-credit order.
Record LeValorComponente(int idOS, int idComponenteOs)
{
    // vlTotal is the ceiling for the help cost. A package of 5000.00 under a plan that credits
    // 3000.00 has 2000.00, and its own discount is not counted; another component, 2 x 100.00 with
    // 20.00 off, has 180.00. The lateral join takes the contract's first unique service and keeps
    // the line when there is none, leaving dsServico null.
    return db.first(R"(
        select CO.vlComponente, CO.vlComissao, coalesce(CO.vlCusto, 0) as vlCusto, btrim(TOS.nmTipoOS) as nmTipoOS,
               btrim(VC.nmComponente) as nmComponente, VC.flCustoComissao, VC.flNaoComissionar,
               coalesce(OS.vlCredito, 0) as vlCredito, CO.idUsuarioComissiona, P.dsServico, P.vlServico,
               CO.qtComponente * CO.vlComponente
                   - case when VC.flPacote then coalesce(P.vlCreditoIntegral, 0) else CO.vlDesconto end as vlTotal
        from funOS OS
        join funComponenteOS CO on CO.idOS = OS.idOS
        join funTipoOS TOS on TOS.idTipoOS = OS.idTipoOS
        join vwComponente VC on VC.idComponente = CO.idComponente
        left join lateral (
            select S.dsServico, S.vlServico,
                   (select STO.vlCredito from funServicoTipoOS STO
                    where STO.idServico = S.idServico and STO.idTipoOS = ?
                    order by STO.idServicoTipoOS limit 1) as vlCreditoIntegral
            from cntServicoContrato SC
            join cntServico S on S.idServico = SC.idServico and S.flUnico
            where SC.idContrato = OS.idContrato
            order by SC.idServicoContrato limit 1) P on true
        where OS.idOS = ? and CO.idComponenteOS = ?)",
                    TipoOS::CreditoIntegral, idOS, idComponenteOs);
}

void btnComissionarClick(ContextoOS& contexto, PaginaComponentes& componentes)
{
    Grid* lista = componentes.lista();
    const Record linha = lista->current();
    require(bool(linha), "VOCÊ DEVE SELECIONAR UM COMPONENTE", lista, Refusal::information);
    // Read from the database again, since the row in the list may be older than what is stored.
    const Record componente = LeValorComponente(contexto.idOS(), linha.integer("idComponenteOS"));
    require(bool(componente), "VOCÊ DEVE SELECIONAR UM COMPONENTE", lista, Refusal::information);
    require(!componente.flag("flNaoComissionar"), "ESSE COMPONENTE NÃO PODE TER AJUDA DE CUSTO", lista,
            Refusal::information);
    // The right is needed only for components marked as cost or premium; others go on without it.
    require(!componente.flag("flCustoComissao") || Geral.Permitido(Direito::CustoPremiacao),
            "SEM PERMISSÃO\rComponente Definido Como Custo/Premiação. Tratar Com a Gerência Tramonte!", lista,
            Refusal::information);
    // The dialog writes the history line with the help cost.
    TfrmConfiguraComissionamento(contexto.idOS(), linha.integer("idComponenteOS")).ShowModal();
}

} // namespace

void instalaAjudaDeCusto(EditorOS& editor, PaginaComponentes& componentes)
{
    // The handler keeps references to the context and to the page, so both must live as long as
    // the button does.
    tagged(Direito::AjudaDeCusto,
           componentes.addBotao("Ajuda de Custo", "taxes-finances", [&contexto = editor.contexto, &componentes] {
               btnComissionarClick(contexto, componentes);
           }));
}

TfrmConfiguraComissionamento::TfrmConfiguraComissionamento(int idOS, int idComponenteOs)
    : TfrmSimples("Ajuda de Custo Componente"), idOS(idOS), idComponenteOs(idComponenteOs)
{
    auto* dados = new QFormLayout;
    dados->addRow(label("Componente:"), lblnmComponente);
    dados->addRow(label("Tipo de Serviço:"), lblTipoServico);
    dados->addRow(label("Plano:"), lblPlano);
    dados->addRow(label("Valor do Plano:"), lblvlPlano);
    dados->addRow(label("Valor do Crédito:"), lblCredito);
    // Connected before FormShow fills the field, so loading a value can also run edtValorChange.
    // FormShow has to set its members in an order that allows for that.
    on(edtValor, &QLineEdit::textChanged, [this] { edtValorChange(); });
    setContents(Column{dados, cmbUsuario, Row{share(1, edtValor), edtComissao},
                       okCancel([this] { BtnOKClick(); }, "Confirmar")});
    preferredSize = {460, 0};
}

void TfrmConfiguraComissionamento::FormShow()
{
    // Before the line, whose help cost the dialog shows and writes back.
    versao.le({linhaGravada("funComponenteOS", "idComponenteOS", idComponenteOs)});
    const Record componente = MontaValorComponente();
    // The list must be filled before selectKey below can find the line's user in it.
    MontaUsuario();
    if (!componente.isNull("vlComissao"))
        confirm("ESTE COMPONENTE JÁ POSSUI AJUDA DE CUSTO! DESEJA CADASTRAR NOVAMENTE?");

    // A plan's credit can exceed the value of the package: 2000.00 less 3000.00 would give
    // -1000.00, and the limit is then 0.
    valorTotal = std::max(componente.decimal("vlTotal"), Decimal(0));
    const bool particular = componente.isNull("dsServico");
    lblPlano->setText(particular ? "Particular" : componente.text("dsServico").trimmed());
    lblvlPlano->setText(particular ? "Particular" : formatMoney(componente.decimal("vlServico")));
    nmComponente = componente.text("nmComponente");
    lblnmComponente->setText(nmComponente);
    lblTipoServico->setText(componente.text("nmTipoOS"));
    lblCredito->setText(formatMoney(componente.decimal("vlCredito")));
    // Set before the value is loaded, because edtValorChange reads it to decide whether to work
    // out the commission.
    flCustoComissao = componente.flag("flCustoComissao");
    cmbUsuario->selectKey(componente.integer("idUsuarioComissiona"));

    // The commission field shows only for a cost, where it is what the total leaves. Otherwise the
    // user types the help cost itself in edtValor.
    edtComissao->setHidden(!flCustoComissao);
    if (flCustoComissao) {
        edtValor->setCaption("Valor do Custo (R$):");
        edtValor->setValor(componente.decimal("vlCusto"));
        // What is stored, until a cost is typed: the line may have changed since.
        edtComissao->setValue(componente.decimal("vlComissao"));
    } else {
        edtValor->setValor(componente.decimal("vlComissao"));
    }
}

// Unlike the check behind the button, this one refuses a line that went away while the dialog was
// open or about to open.
Record TfrmConfiguraComissionamento::MontaValorComponente() const
{
    const Record componente = LeValorComponente(idOS, idComponenteOs);
    require(bool(componente), "Este componente não está mais na OS.");
    return componente;
}

void TfrmConfiguraComissionamento::MontaUsuario()
{
    // Inactive users are left out, so a line credited to one of them finds no entry for that user
    // here. idFilial comes along because BtnOKClick stores it as the branch of the sale.
    cmbUsuario->fill(db.query(R"(
        select idPessoa, btrim(Usuario) as Usuario, idFilial
        from vwUsuario
        where dtInativo is null
        order by nmLogin)"),
                     "-- ESCOLHA UM USUÁRIO --");
}

void TfrmConfiguraComissionamento::edtValorChange()
{
    // With a total of 500.00, typing a cost of 120.00 shows a commission of 380.00. This is for
    // display only: the stored amount is worked out again in BtnOKClick.
    if (flCustoComissao)
        edtComissao->setValue(valorTotal - edtValor->Valor());
}

/// The limits are checked again on what is stored, under the order's lock.
void TfrmConfiguraComissionamento::BtnOKClick()
{
    require(cmbUsuario->key() > 0, "Selecione um usuário para a ajuda de custo!", cmbUsuario);
    const Record usuario = cmbUsuario->record();
    // Rounded before any limit is tested, so that the amount judged is the amount stored: 10.005
    // becomes 10.01.
    const Decimal valor = edtValor->Valor().rounded(2, Rounding::halfAway);
    require(valor >= 0, "O valor digitado não pode ser negativo.", edtValor);

    Transaction transaction(db);
    // The order is locked first, then the version of the line is checked and the line is read, so
    // the limits below rest on values read under that lock.
    const Decimal valorTotalOS = totaisDe(TravaOS(idOS)).valorTotalOS();
    versao.exige();
    const Record componente = MontaValorComponente();
    const Decimal total = std::max(componente.decimal("vlTotal"), Decimal(0));
    // Taken from the record just read and not from the member that FormShow set, as the
    // component's flag decides what the typed amount means.
    const bool peloCusto = componente.flag("flCustoComissao");
    require(valor <= total, "O VALOR DO ITEM NÃO PODER SER MAIOR QUE O VALOR TOTAL DO COMPONENTE!", edtValor,
            Refusal::information);
    require(valor <= valorTotalOS, "O VALOR DO ITEM NÃO PODER SER MAIOR QUE O VALOR TOTAL DA OS!", edtValor,
            Refusal::information);
    // A plain help cost may be 0, but a cost must be above it. A cost equal to the total is
    // accepted and leaves a commission of 0.
    require(!peloCusto || valor > 0, "INFORME O VALOR DE CUSTO DO COMPONENTE!", edtValor, Refusal::information);

    // For a cost of 120.00 on a total of 500.00, 380.00 is stored as the commission, with 120.00
    // as the cost and the current user as the one who entered it. Without a cost, the typed amount
    // is the commission and both cost columns get null. The chosen user receives the commission
    // and also becomes the seller.
    db.call("SPUfunComponenteOSComissiona", {{"@idComponenteOS", idComponenteOs},
                                             {"@vlComissiona", peloCusto ? total - valor : valor},
                                             {"@idUsuarioComissiona", usuario["idPessoa"]},
                                             {"@idUsuarioVenda", usuario["idPessoa"]},
                                             {"@idFilialVenda", usuario["idFilial"]},
                                             {"@vlCusto", peloCusto ? Value(valor) : Null},
                                             {"@idUsuarioCusto", peloCusto ? Value(Geral.idUsuario) : Null}});
    InsereHistoricoOS(idOS, "ALTERADO AJUDA DE CUSTO COMPONENTE " + componente.text("nmComponente"));
    transaction.commit();
    // Shown after the commit, so the order is not kept locked while the message waits for the
    // user.
    showInformation("Ajuda de custo efetuada para o componente: " + nmComponente + "!");
    accept();
}
