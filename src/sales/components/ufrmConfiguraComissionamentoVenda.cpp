/*
 * Lets the user choose who is commissioned for one sold line and with what amount. FormShow notes
 * the line's version and fills the fields; BtnOKClick checks that version and reads the line again
 * before it writes, so the limits apply to stored values, not to those on screen. The flag
 * flCustoComissao decides what the typed amount means: the commission itself, or a cost that is
 * subtracted from the line's total.
 */
#include "sales/components/ufrmConfiguraComissionamentoVenda.h"

#include "sales/components/linhasDaVenda.h"
#include "sales/venda.h"

TfrmConfiguraComissionamentoVenda::TfrmConfiguraComissionamentoVenda(int idVenda, int idComponenteVenda)
    : TfrmSimples("Comissionar Componente Venda"), idVenda(idVenda), idComponenteVenda(idComponenteVenda)
{
    setContents(Column{lblComponente, cmbUsuario, Row{share(1, edtValor), edtComissao},
                       okCancel([this] { BtnOKClick(); }, "Confirmar")});
    preferredSize = {460, 0};
}

void TfrmConfiguraComissionamentoVenda::FormShow()
{
    // Before the line, whose commission the dialog shows and writes back.
    versao.le({linhaGravada("funComponenteVenda", "idComponenteVenda", idComponenteVenda)});
    const Record linha = ExigeLinhaDaVenda(idVenda, idComponenteVenda);
    if (!linha.isNull("vlComissao"))
        confirm("ESTE COMPONENTE JÁ FOI COMISSIONADO! DESEJA COMISSIONAR NOVAMENTE?");

    lblComponente->setText(linha.text("nmComponente"));
    MontaUsuario();
    // The list has to be filled first, or there would be no entry to select.
    cmbUsuario->selectKey(linha.integer("idUsuarioComissiona"));

    const bool peloCusto = linha.flag("flCustoComissao");
    if (peloCusto)
        edtValor->setCaption("Valor do Custo (R$):");
    // Shows the stored value of the same kind as the user will type: the cost for components
    // commissioned by cost, else the commission. The separate commission field appears only in the
    // first case, where it differs from the typed amount.
    edtValor->setValue(linha[peloCusto ? "vlCusto" : "vlComissao"]);
    edtComissao->setValue(linha.decimal("vlComissao"));
    edtComissao->setHidden(!peloCusto);
}

void TfrmConfiguraComissionamentoVenda::MontaUsuario()
{
    cmbUsuario->fill(db.query(R"(
        select idPessoa, btrim(Usuario) as Usuario, idFilial
        from vwUsuario
        where dtInativo is null
        order by nmLogin)"),
                     "-- ESCOLHA UM USUÁRIO --");
}

void TfrmConfiguraComissionamentoVenda::BtnOKClick()
{
    const Record usuario = cmbUsuario->record();
    require(bool(usuario), "Selecione um usuário para comisssionar!", cmbUsuario);
    // Rounded before the comparisons, so the amount tested is the amount stored: 10.005 becomes
    // 10.01.
    const Decimal valor = edtValor->Valor().rounded(2, Rounding::halfAway);

    Transaction transaction(db);
    // The sale is locked before the version check and the new read of the line, and the lock also
    // yields the sale's total for the second limit.
    const Decimal valorTotalOS = TravaVenda(idVenda).decimal("vlTotal");
    versao.exige();
    const Record linha = ExigeLinhaDaVenda(idVenda, idComponenteVenda);
    const Decimal valorTotal = linha.decimal("vlTotal");
    const bool peloCusto = linha.flag("flCustoComissao");
    require(valor <= valorTotal, "O VALOR A COMISSIONAR NÃO PODER SER MAIOR QUE O VALOR TOTAL DO COMPONENTE!",
            edtValor);
    require(valor <= valorTotalOS, "O VALOR A COMISSIONAR NÃO PODER SER MAIOR QUE O VALOR TOTAL DA OS!", edtValor);
    // A cost must be above zero, while a commission typed directly may be zero.
    require(!peloCusto || valor > 0, "INFORME O VALOR DE CUSTO DO COMPONENTE!", edtValor);
    require(valor >= 0, "O valor digitado não pode ser negativo.", edtValor);

    // With a line total of 200.00, a typed cost of 150.00 sends a commission of 50.00 and stores
    // the cost along with the current user. Typed directly, 150.00 is itself the commission, and
    // both cost fields are sent as null. The chosen user is sent both as the one commissioned and
    // as the seller, with that user's branch.
    db.call("SPUfunComponenteVendaComissiona", {{"@idComponenteVenda", idComponenteVenda},
                                                {"@vlComissiona", peloCusto ? valorTotal - valor : valor},
                                                {"@idUsuarioComissiona", usuario["idPessoa"]},
                                                {"@idUsuarioVenda", usuario["idPessoa"]},
                                                {"@idFilialVenda", usuario["idFilial"]},
                                                {"@vlCusto", peloCusto ? valor : Null},
                                                {"@idUsuarioCusto", peloCusto ? Geral.idUsuario : Null}});
    transaction.commit();
    showInformation("Comissão efetuada para o componente: " + linha.text("nmComponente") + "!");
    accept();
}
