/*
 * Lists the budgets and lets the user add, alter and delete them in a form with two pages. Both
 * pages work on the one contexto: Limpa empties it, SetFields loads it for ChaveID, and a save
 * checks its estado and hands it to GravaOrcamento. ChaveID ties the steps together, since
 * loading, updating, deleting and the step after a save find the budget by it.
 */
#include "service_orders/budget/ufrmCadOrcamento.h"

#include "reports/frame/listas.h"
#include "service_orders/budget/PaginaComponentesOrcamento.h"
#include "service_orders/budget/PaginaOrcamento.h"

namespace {
constexpr int orcamentosRecentes = 25;
}

TfrmCadOrcamento::TfrmCadOrcamento() : TfrmCad_SPMestreDetalhe("Cadastro de Oçamento", "idOrcamento")
{
    addSearch(porNumero("Nº Orcamento", "O.idOrcamento"));
    addSearch(contem("Falecido", "P.nmPessoa"));
    addSearch(contem("Solicitante", "S.nmPessoa"));
    addSearch(porNumero("Nº Contrato", "C.cdContrato"));
    dbg->setColumns({{"dtOrcamento", "Dt. Orçamento", 120, Format::dateTime},
                     {"nmSolicitante", "Solicitante", 250},
                     {"nmFalecido", "Falecido", 250},
                     {"nmLogin", "Usuário", 100},
                     {"nmFilial", "Filial", 150}});
    orcamento = new PaginaOrcamento(contexto);
    addPage("Orçamento", orcamento);
    componentes = addDetailPage("Componentes", new PaginaComponentesOrcamento(contexto));
    preferredSize = {1100, 520};
}

std::vector<Sql> TfrmCadOrcamento::linhasGravadas() const
{
    return {linhaGravada("funOrcamento", "idOrcamento", ChaveID)};
}

/// The newest first, of the branches that the user may see.
Sql TfrmCadOrcamento::MontaQry(bool PreencherCampos) const
{
    const Sql select = orcamentos().add("and ?", filialVisivel("O.idFilial"));
    return Geral.SalvaTextoSQL(
        lista(select, PreencherCampos, "O.idOrcamento", "O.dtOrcamento desc", orcamentosRecentes),
        "CadOrcamento_MontaQry.sql");
}

void TfrmCadOrcamento::Limpa()
{
    contexto.limpa();
}

void TfrmCadOrcamento::SetFields()
{
    contexto.carrega(ChaveID);
}

void TfrmCadOrcamento::ValidaCampos()
{
    require(contexto.estado.idPessoaFalecida > 0, "Selecione o falecido.", orcamento->campoDoFalecido(),
            Refusal::information);
}

void TfrmCadOrcamento::SetInsert()
{
    // Key 0 stands for a budget not stored yet. The key that comes back goes to ChaveID, which
    // Gravado and linhasGravadas read.
    ChaveID = GravaOrcamento(0, contexto.estado);
}

void TfrmCadOrcamento::SetUpdate()
{
    GravaOrcamento(ChaveID, contexto.estado);
}

void TfrmCadOrcamento::SetDelete()
{
    // Locked as the budget's actions lock it, so that another window holding it takes the deletion for this
    // workstation's.
    travaLinha(Sql("funOrcamento where idOrcamento = ? and flAtivo", ChaveID), "for no key update");
    db.call("SPDfunOrcamento", {{"@idOrcamento", ChaveID}, {"@idUsuario", Geral.idUsuario}});
}

void TfrmCadOrcamento::Gravado(bool)
{
    contexto.gravado(ChaveID);
}

void TfrmCadOrcamento::Operacao(TOperacao op)
{
    // orcamento is null until the constructor has built the page, so a call before that skips the
    // flag. It is set ahead of the base's work so that the page already knows the mode when the
    // base handler runs.
    if (orcamento)
        orcamento->incluindo = op == TOperacao::i;
    TfrmCad_SPMestreDetalhe::Operacao(op);
}
