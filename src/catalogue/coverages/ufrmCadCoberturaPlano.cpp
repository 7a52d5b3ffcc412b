/*
 * Registry of plan coverages, with a detail page for the services that give each one. The master
 * part reads `funCoberturaPlano`, while `ServicosDaCobertura` works on the link table
 * `funServicoCobertura`. That page supplies its query, its way of adding links and a description
 * of their removal, and leaves the rest to its base class. `dono()` ties both the listing and the
 * inserts to one coverage.
 */
#include "catalogue/coverages/ufrmCadCoberturaPlano.h"

#include "catalogue/PaginaDeVinculos.h"
#include "catalogue/coverages/ufrmSelecionaServico.h"

namespace {

class ServicosDaCobertura : public PaginaDeVinculos {
public:
    explicit ServicosDaCobertura(const TfrmCad_SP& cadastro)
        : PaginaDeVinculos(cadastro, "idServicoCobertura", "Adicionar Serviço", "Remover Serviço")
    {
        lista->setColumns({{"dsServico", "Serviço", 400}, {"vlServico", "Valor", 100, Format::money}});
        comMarcacao("Marcar todos");
        vinculos = {.tabela = "funServicoCobertura", .dono = "idCobertura"};
        remocao = {.procedure = "SPDfunServicoCobertura",
                   .seNenhum = "Selecione os serviços a serem removidos.",
                   .pergunta = "Deseja realmente remover os serviços selecionados?",
                   .sucesso = "Serviços removidos com sucesso!"};
        monta("Serviços que dão esta cobertura");
    }

private:
    Sql consulta() const override
    {
        // Both keys are needed: `idServicoCobertura` is the page's key and identifies the link,
        // while `idServico` tells `adiciona` which services are already linked.
        return Sql(R"(select SC.idServicoCobertura, SC.idServico, S.dsServico, S.vlServico
                      from funServicoCobertura SC
                      join cntServico S on S.idServico = SC.idServico
                      where SC.idCobertura = ?
                      order by S.dsServico nulls first, SC.idServicoCobertura)",
                   dono());
    }

    void adiciona() override
    {
        // The services already listed are passed as those to leave out, so that the dialog does
        // not offer them a second time.
        TfrmSelecionaServico selecao(lista->rows().integers("idServico"));
        if (!selecao.ShowModal())
            return;
        adicionaCada(
            {.escolhidos = selecao.Escolhidos(), .chave = "idServico", .nome = "dsServico", .coluna = "idServico"},
            [this](const Record& servico) {
                // Inserts a single link: the service comes from the chosen record, the coverage
                // from the page's owner.
                db.call("SPIfunServicoCobertura", {{"@idServico", servico["idServico"]}, {"@idCobertura", dono()}});
            });
    }
};

} // namespace

TfrmCadCoberturaPlano::TfrmCadCoberturaPlano()
    : TfrmCAD_SPMestreDetalhe2("Cadastro de Coberturas dos Planos", "idCobertura")
{
    setTable("funCoberturaPlano");
    addSearch(contem("Nome da Cobertura", "nmCobertura"));
    addSearch(contem("Observação", "dsCobertura"));
    dbg->setColumns({{"nmCobertura", "Nome Cobertura", 300}, {"dsCobertura", "Observações", 500}});
    addPage("Cobertura", Column{edtNmCobertura, mmoDsCobertura});
    addDetailPage("Serviços", new ServicosDaCobertura(*this));
}

Sql TfrmCadCoberturaPlano::MontaQry(bool PreencherCampos) const
{
    // `where true` gives a clause to which search conditions can be joined with `and`, and which
    // stays valid without them.
    return lista(Sql("select idCobertura, nmCobertura, dsCobertura from funCoberturaPlano where true"), PreencherCampos,
                 "idCobertura", "nmCobertura nulls first");
}
