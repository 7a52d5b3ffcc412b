/*
 * Picks the deceased, the contract and the requester of a budget, and shows them with the totals.
 * The picks go into contexto.estado and are not written to the budget here; GravaOrcamento stores
 * them from that state. The contract comes first, since it decides where the deceased is looked
 * for: among its members, which also sets the type and the credits, or in the registry of persons,
 * which sets neither. Whenever the context signals a change, the fields are filled again from the
 * stored record.
 */
#include "service_orders/budget/PaginaOrcamento.h"

#include "registries/ufrmCadPessoaFisica.h"
#include "service_orders/contrato/ufrmLocalizaCliente.h"
#include "service_orders/editor/PaginaMestre.h"
#include "service_orders/finders/ufrmLocalizaContrato.h"

namespace {

// Builds a field with two handlers, one that picks and one, behind the added button, that clears.
LookupEdit* escolha(const QString& caption, Handler escolhe, Handler limpa)
{
    LookupEdit* edit = lookup(caption, {}, {}, std::move(escolhe));
    edit->addButton("Limpar", std::move(limpa), "edit-clear");
    return edit;
}

} // namespace

// estado is the context's own state and not a copy, so a pick made here is at once what the
// components page works with.
PaginaOrcamento::PaginaOrcamento(ContextoOrcamento& contexto) : contexto(contexto), estado(contexto.estado)
{
    edtNmFalecido = named("edtNmFalecido",
                          escolha(
                              "Nome do Falecido", [this] { btnFalecidoClick(); }, [this] { btnLimpaAvalistaClick(); }));
    edtCdContrato = named(
        "edtCdContrato", escolha(
                             "Contrato", [this] { btnLocalizarContratoClick(); }, [this] { btnLimpaContratoClick(); }));
    edtNmSolicitante = named("edtNmSolicitante", escolha(
                                                     "Nome do Solicitante", [this] { btnSolicitanteClick(); },
                                                     [this] { btnLimpaSolicitanteClick(); }));
    Row{share(1, Group{"Dados do Orçamento", Row{share(1, edtNmFalecido), edtCPFFalecido, edtDtNascFalecido},
                       Row{share(1, edtCdContrato)},
                       Row{share(1, edtNmSolicitante), edtCPFSolicitante, edtDtNascSolicitante}, stretch()}),
        totais}
        .fill(this, 0);
    contexto.mudou.listen([this] { mostra(); });
}

// Reads the stored record and not estado, so the fields lose a pick that has not been saved. The
// totals are redrawn even when there is no budget.
void PaginaOrcamento::mostra()
{
    const Record& orcamento = contexto.orcamento();
    if (!orcamento) {
        clearFields(this);
    } else {
        edtNmFalecido->set(orcamento.integer("idFalecido"), orcamento.text("nmFalecido"));
        edtCPFFalecido->setValue(orcamento["cdCPF"]);
        edtDtNascFalecido->setValue(orcamento["dtNascimento"]);
        edtCdContrato->set(orcamento.integer("idContrato"), orcamento.text("dsContrato"));
        edtNmSolicitante->set(orcamento.integer("idSolicitante"), orcamento.text("nmSolicitante"));
        edtCPFSolicitante->setValue(orcamento["cdCPFSolicitante"]);
        edtDtNascSolicitante->setValue(orcamento["dtNascimentoSolicitante"]);
    }
    mudou();
}

// Redraws this page's totals and no more. It is not the context's signal of the same name, and
// other pages are not told.
void PaginaOrcamento::mudou()
{
    totais->mostra(contexto.totais());
}

// Expects the columns of pessoaDaOS, where the document is "documento"; the budget's record, read
// in mostra, calls it "cdCPF".
void PaginaOrcamento::mostraPessoa(const Record& pessoa, LookupEdit* nome, DisplayField* cpf, DisplayField* nascimento)
{
    nome->set(pessoa.integer("idPessoa"), pessoa.text("nmPessoa"));
    cpf->setValue(pessoa["documento"]);
    nascimento->setValue(pessoa["dtNascimento"]);
}

void PaginaOrcamento::MontaFalecido()
{
    mostraPessoa(pessoaDaOS(estado.idPessoaFalecida), edtNmFalecido, edtCPFFalecido, edtDtNascFalecido);
}

void PaginaOrcamento::MontaSolicitante()
{
    mostraPessoa(pessoaDaOS(estado.idPessoaSolicitante), edtNmSolicitante, edtCPFSolicitante, edtDtNascSolicitante);
}

void PaginaOrcamento::btnFalecidoClick()
{
    if (estado.idContrato > 0)
        falecidoDoContrato();
    else
        falecidoParticular();
    // Runs after a cancelled pick too, which only draws the same totals again.
    mudou();
}

void PaginaOrcamento::falecidoParticular()
{
    TfrmCadPessoaFisica cadastro;
    // A new budget opens the registry on no person (key 0). A stored one opens it on its present
    // deceased, with the identification locked.
    cadastro.Inclui = incluindo;
    if (!incluindo)
        cadastro.travaIdentificacao();
    const Record pessoa =
        pessoaDaOS(cadastro.EscolheAPartirDe(incluindo ? 0 : estado.idPessoaFalecida).integer("idPessoa"));
    if (!pessoa)
        return;
    // Comes before the assignments, so that a refusal leaves the previous deceased in the state.
    recusaFalecida(pessoa);
    estado.idPessoaFalecida = pessoa.integer("idPessoa");
    estado.falecidoEscolhido = true;
    MontaFalecido();
}

/// The member's type and credits are worked out before anything of the budget changes.
void PaginaOrcamento::falecidoDoContrato()
{
    TfrmLocalizaCliente finder(estado.cdContrato);
    if (!finder.ShowModal())
        return;
    const Record membro = finder.qry();
    // A member with a date of death already recorded cannot be picked again.
    require(membro.isNull("dtFalecimento"), "Esta Pessoa Já Está Falecida.");
    const Beneficiario falecido{estado.idContrato, membro.integer("idPessoa"), membro.flag("isAssociado")};
    const int tipo = TipoOSDoOrcamento(falecido, membro.dateTime("dtCarencia"), membro.flag("flCarenciaVelurna"));
    // A type of 0 means that the member has no valid waiting date or that no type covers the days
    // counted. Either way it stops here, with the state still untouched.
    require(tipo > 0, "ERRO: Não foi possível carregar as informações do contrato para o falecido");

    estado.idPessoaFalecida = falecido.idPessoa;
    estado.falecidoEscolhido = true;
    // Both flags come from isAssociado. flAssociado later decides whether a fee may pay for a
    // line: for a deceased without it, creditaTaxa looks for no fee.
    estado.titularFalecido = estado.flAssociado = falecido.titular;
    estado.idTipoOS = tipo;
    estado.vlCredito = CreditoDoOrcamento(falecido, tipo);
    // Without this flag, saving a stored budget would leave its old plan credit in place.
    estado.creditoRecalculado = true;
    showInformation(QString("Informações definidas automaticamente:\r\r- Tipo de OS:  '%1'\r- Valor do crédito:  %2")
                        .arg(tipo)
                        .arg(formatReais(estado.vlCredito)));
    if (db.exists("select from tbgUltimoDesejo where idPessoa = ?", falecido.idPessoa))
        showInformation("O falecido registrou os seus Últimos Desejos\r\rPara imprimir, termine de cadastrar a OS e "
                        "salve-a,\rdepois clique no botão 'Imprimir' e depois em 'Últimos Desejos'");
    MontaFalecido();
    estado.creditoDeTaxasDoContrato = CalculaCreditoTaxa(estado.idContrato);
    // The lines' share counts only while the stored budget has this same contract, as saving under
    // another one gives it back. It goes into the amount shown but not into
    // creditoDeTaxasDoContrato, because GravaOrcamento adds it again from the stored lines and
    // would otherwise count it twice.
    const bool mesmoContrato = contexto.orcamento().integer("idContrato") == estado.idContrato;
    estado.vlCreditoTaxaDoExequor = *estado.creditoDeTaxasDoContrato +
                                    (mesmoContrato ? contexto.linhas().sum("vlCreditoTaxaConcedido") : Decimal(0));
}

// The registry opens on the present requester, for new and stored budgets alike. The totals are
// not redrawn, as they do not depend on the requester.
void PaginaOrcamento::btnSolicitanteClick()
{
    TfrmCadPessoaFisica cadastro;
    const Record pessoa = pessoaDaOS(cadastro.EscolheAPartirDe(estado.idPessoaSolicitante).integer("idPessoa"));
    if (!pessoa)
        return;
    recusaFalecida(pessoa);
    estado.idPessoaSolicitante = pessoa.integer("idPessoa");
    MontaSolicitante();
    AvisaFaturasAbertas(estado.idPessoaSolicitante);
    focusOn(edtNmSolicitante);
}

void PaginaOrcamento::AvisaFaturasAbertas(int idPessoa)
{
    // Gives one row for each order that this person requested and that still has an unpaid invoice
    // not marked as deleted. An order with three of them gives one message saying 3; a requester
    // with none gets no message.
    const Rows abertas = db.query(R"(
        select O.cdOS, count(*) as qtd
        from funOS O
        join funFaturaOS V on V.idOS = O.idOS
        join cntFatura F on F.idFatura = V.idFatura and F.dtPago is null and not F.flExcluida
        where O.idPessoaSolicitante = ?
        group by O.cdOS
        order by O.cdOS)",
                                  idPessoa);
    for (const Record& os : abertas)
        showInformation(
            QString("O Solicitante possui %1 Faturas Abertas da OS %2\r\n").arg(os.text("qtd"), os.text("cdOS")));
}

void PaginaOrcamento::btnLocalizarContratoClick()
{
    TfrmLocalizaContrato finder;
    if (!finder.ShowModal())
        return;
    const Record contrato = finder.qry();
    // Must run before the field is filled, since the text below is made from the number that it
    // leaves in estado.
    contexto.escolheContrato(contrato.integer("idContrato"), contrato.text("cdContrato").trimmed());
    edtCdContrato->set(estado.idContrato, estado.cdContrato + " - " + contrato.text("Titular").trimmed());
    mudou();
}

// Clears the deceased, whatever the name says: the constructor ties it to the clear button of
// edtNmFalecido. Key 0 stands for nobody.
void PaginaOrcamento::btnLimpaAvalistaClick()
{
    estado.idPessoaFalecida = 0;
    MontaFalecido();
}

void PaginaOrcamento::btnLimpaContratoClick()
{
    // Contract 0 stands for none, and sends the next pick of the deceased to the registry of
    // persons.
    contexto.escolheContrato(0, {});
    edtCdContrato->set(0, "");
    mudou();
}

void PaginaOrcamento::btnLimpaSolicitanteClick()
{
    estado.idPessoaSolicitante = 0;
    MontaSolicitante();
}
