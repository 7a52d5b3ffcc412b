/*
 * The page of the components that make up a package. Unlike pages that write the chosen rows
 * themselves, this one leaves adding and importing to two modal dialogs, which get only the
 * package's key. Removal follows the common path of the base classes: question, deletion, then a
 * line in the component's history.
 */
#include "catalogue/components/paginas.h"
#include "catalogue/components/ufrmCadSubComponente.h"
#include "catalogue/components/ufrmImportaSubComponentes.h"

namespace {

class SubComponentesDoPacote : public VinculosDoComponente {
public:
    // `idChaveSubComponente` is the key of the link, not of the component linked; the query must
    // return it for removal to work.
    explicit SubComponentesDoPacote(const TfrmCad_SP& cadastro) : VinculosDoComponente(cadastro, "idChaveSubComponente")
    {
        lista->setColumns({{"Obrigatorio", "Obrigatório", 80},
                           {"Componente", "SubComponente", 300},
                           {"nmGrupoComponente", "Grupo", 140},
                           {"qtSubComponente", "Quantidade", 80},
                           {"Automatico", "Lanc. Automático", 100},
                           {"nnQtdAutomatico", "Qt. Automático", 100}});
        vinculos = {.tabela = "funSubComponente", .dono = "idComponente"};
        remocao = {.procedure = "SPDfunSubComponente",
                   .seNenhum = "Selecione um SubComponente antes de excluir.",
                   .iconeSeNenhum = Refusal::information,
                   .sucesso = "Sub Componente Removido com Sucesso!",
                   .seFalhar = "Erro ao remover sub Componente!"};
        // The import button is made with `botao`, so the list is shown again once its dialog
        // closes.
        monta("SubComponentes", {}, {botao("Importar de Pacotes", "document-import", [this] { importa(); })});
    }

private:
    Sql consulta() const override
    {
        // A link without a group is kept by the left join and, with `nulls last`, comes after the
        // grouped ones, whose groups run from Z to A. The flags are turned into SIM and NÃO here,
        // so the list shows them as plain text.
        const Sql query(R"(select SC.idChaveSubComponente, SC.qtSubComponente, SC.nnQtdAutomatico,
                                  trim(C.nmComponente) as Componente, trim(G.nmGrupoComponente) as nmGrupoComponente,
                                  case when SC.flObrigatorio then 'SIM' else 'NÃO' end as Obrigatorio,
                                  case when SC.flLancamentoAutomatico then 'SIM' else 'NÃO' end as Automatico
                           from funSubComponente SC
                           join vwComponente C on C.idComponente = SC.idSubComponente
                           left join funGrupoComponente G on G.idGrupoComponente = SC.idGrupoComponente
                           where SC.idComponente = ?
                           order by G.nmGrupoComponente desc nulls last, C.nmComponente nulls first,
                                    SC.idChaveSubComponente)",
                        dono());
        return Geral.SalvaTextoSQL(query, "Componente_MontaSubComponente.SQL");
    }

    // The dialog's answer is not needed: whether it stored something or was cancelled, the list is
    // read again afterwards.
    void adiciona() override { TfrmCadSubComponente(dono()).ShowModal(); }

    void importa() { TfrmImportaSubComponentes(dono()).ShowModal(); }

    // Names the component in the question, which is why `remocao` sets no fixed `pergunta`.
    QString pergunta(const Record& vinculo) const override
    {
        return "Deseja realmente remover o Sub Componente " + vinculo.text("Componente") + " ?";
    }

    // Called right after the deletion, in the same transaction. The name comes from the listed
    // row, which is still in memory when the stored one is gone.
    void registraExclusao(const Record& vinculo) const override
    {
        registra("EXCLUSÃO SUB-COMPONENTE", {vinculo.text("Componente")});
    }
};

} // namespace

DetailPage* PaginasDoComponente::subComponentes(const TfrmCad_SP& cadastro)
{
    return new SubComponentesDoPacote(cadastro);
}
