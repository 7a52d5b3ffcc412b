/*
 * Lists the requests of the user's branch and, on a double click, takes the step that the
 * analyst's decision allows. A refused request opens its order for correction; twelve instalments
 * lead to a receipt and an exemption to its form, both after the payment has been released and the
 * user has confirmed. The receipt and the exemption each leave a line in the order's history. The
 * list comes from the shared select, but the double click reads the request afresh.
 */
#include "claims/analyses/ufrmSolicitacoesUsuario.h"

#include "billing/invoices/faturas.h"
#include "claims/analyses/analises.h"
#include "claims/exemptions/ufrmCadDispensa.h"
#include "core/relatorios.h"
#include "core/ufrmPrincipal.h"
#include "reports/frame/listas.h"
#include "service_orders/ufrmCadOS.h"
#include "service_orders/ufrmOpcaoAnalise.h"

namespace {

/// The family is paid twelve times the monthly fee of the month of the death.
Rows MontaRecibo(int idOS)
{
    // The fee is that of the first monthly invoice, by id, due in the month of the death: with a
    // death on 17 March and 80.00 due on 5 March, the receipt shows 960.00. No such invoice, or no
    // date of death, gives 0. Address, logo and personal data are left joins, so the receipt comes
    // out without them. The parameters follow the order of the question marks: attendant, invoice
    // type, order.
    return db.query(R"(
        select concat(E.nmLogradouro, ', ' || F.nnEndereco, ' - ' || E.nmBairro) as Endereco, E.nmCidadeUF as Cidade,
               F.cdTelefones as Telefone, formatarCNPJ(F.cdCNPJ) as cdCNPJ, I.Imagem as ImagemEmpresa, EM.nmRazaoSocial,
               S.nmPessoa as nmSolicitante, O.cdOS, getdate() as dtAtual, ?::text as nmAtendente,
               coalesce((select 12 * vlFatura from cntFatura
                         where idContrato = O.idContrato and idTipoFatura = ? and not flExcluida
                           and date_trunc('month', dtVencimento) = date_trunc('month', PF.dtFalecimento)
                         order by idFatura limit 1), 0) as vlFatura
        from funOS O
        join tbgFilial F on F.idFilial = O.idFilialDestino
        join tbgEmpresa EM on EM.idEmpresa = F.idEmpresa
        join tbgPessoa S on S.idPessoa = O.idPessoaSolicitante
        left join tbgPessoaFisica PF on PF.idPessoa = O.idPessoaFalecida
        left join tbgImagem I on I.idImagem = EM.idImagemLogomarca
        left join lateral (select * from vwEndereco where idLogradouro = F.idLogradouro limit 1) E on true
        where O.idOS = ?)",
                    Geral.Nome, TipoFatura::Mensalidade, idOS);
}

/// The option was decided by the analyst, and the user only agrees to go on with it.
bool confirmaOpcao(TfrmOpcaoAnalise::Opcao opcao)
{
    TfrmOpcaoAnalise dialog;
    dialog.lbl7->setText(
        "Escolher a Forma que será Feita o Atendimento desta OS Dispensa de 12 Parcelas Pagar Valor equivalente a mensalidade vigente");
    // The enum value serves as the index of the radio button, so the order of Opcao must match the
    // dialog's captions. The group is then disabled, which leaves the user just to accept or
    // cancel.
    dialog.rgOpcoes->setIndex(opcao);
    dialog.rgOpcoes->setEnabled(false);
    return dialog.ShowModal();
}

} // namespace

TfrmSolicitacoesUsuario::TfrmSolicitacoesUsuario() : TfrmSimples("Solicitações Enviadas do Usuário")
{
    cbbFiltrarPor->onChosen([this] { cbbFiltrarPorClick(); });
    onKey(medtFiltro, Qt::Key_Return, [this] { MontaLista(); });
    LSV->onActivated([this] { LSVDblClick(); });
    setContents(Column{
        boldLabel(
            "Realize um duplo clique no item selecionado para corrigir ou finalizar o que foi liberado para a Solicitação selecionada."),
        Row{cbbFiltrarPor, medtFiltro},
        LSV,
    });
}

void TfrmSolicitacoesUsuario::cbbFiltrarPorClick()
{
    medtFiltro->setVisible(cbbFiltrarPor->key() == PorOS);
    // The other filters need no input and fill the list at once. By order number the field is
    // emptied and the old rows stay until Return is pressed.
    if (cbbFiltrarPor->key() != PorOS)
        return MontaLista();
    medtFiltro->clear();
    medtFiltro->setFocus();
}

void TfrmSolicitacoesUsuario::MontaLista()
{
    const int filtro = cbbFiltrarPor->key();
    // Restricted by the branch that registered the order. "Atendidas" takes any request with an
    // answer date, rejected ones included, which the analyst's list keeps apart. The newest
    // requests come first within each priority.
    LSV->setRows(db.query(selecaoDeAnalises()
                              .add("and ?", filialVisivel("O.idFilialCadastro"))
                              .addIf(filtro == NaoAtendidas, "and A.dtAtendida is null")
                              .addIf(filtro == Atendidas, "and A.dtAtendida is not null")
                              .addIf(filtro == PorOS, "and O.cdOS = ?", parseInteger(medtFiltro->text()))
                              .add("order by A.flPrioridade desc, A.dtSolicitacao desc, A.idAnalise")));
}

void TfrmSolicitacoesUsuario::LSVDblClick()
{
    // Read again by key, because the decision or the financial status may have changed since the
    // list was filled.
    const Record analise = db.first("select * from funAnaliseOS where idAnalise = ?", LSV->currentKey());
    const int idOS = analise.integer("idOS"), idStatus = analise.integer("idStatus");
    // Comes before the checks on payment, since correcting a refused order involves none.
    if (idStatus == StatusAnalise::Indeferido) {
        AbreOS(idOS);
        return;
    }
    // Just two statuses get past this line, which is why the last branch below can take Dispensa
    // for granted.
    require(idStatus == StatusAnalise::DozeParcelas || idStatus == StatusAnalise::Dispensa,
            "Status da Dispensa: Não Precisa de Atendimento Opcional", Refusal::information);
    require(analise.integer("idStatusFinanceiro") == pagamentoLiberado, "Pagamento Ainda Não Liberado pelo Financeiro!",
            Refusal::information);

    if (idStatus == StatusAnalise::DozeParcelas) {
        if (confirmaOpcao(TfrmOpcaoAnalise::Recibo))
            ImprimeRecibo(idOS);
    } else if (confirmaOpcao(TfrmOpcaoAnalise::Dispensa)) {
        // Always a new window: one that is open may hold another family's request.
        TfrmPrincipal::instance().showChild(std::make_unique<TfrmCadDispensa>());
        InsereHistoricoOS(idOS, "SOLICITADO DISPENSA: OS FORA DE ATUAÇÃO.");
    }
}

void TfrmSolicitacoesUsuario::ImprimeRecibo(int idOS)
{
    CriaRelatorio("ReciboOSForaAtuacao.fr3").data("frxDBDataset1", MontaRecibo(idOS)).preview(this);
    // Reached if the preview raised nothing, so a report that fails leaves no line in the history.
    InsereHistoricoOS(idOS, "IMPRESSO RECIBO: OS FORA DE ATUAÇÃO.");
}
