/*
 * Builds the pages that tie a service to other services: those that a fee covers, the plans that a
 * reference stands for, and the prices of moving to another plan. The first and the last write
 * each link as it is added, through the shared behaviour of PaginaDeVinculos. The plans of a
 * reference are instead ticked in a list and written together by a save button, which compares the
 * ticks with those that the last refresh read.
 */
#include "catalogue/services/listas.h"
#include "catalogue/services/paginas.h"
#include "core/forms/marcados.h"

namespace {

/// The funeral services that a fee's credit pays for.
class ServicosDaTaxa : public VinculosDoServico {
public:
    explicit ServicosDaTaxa(const TfrmCadServico& cadastro) : VinculosDoServico(cadastro, "idServicoTaxaDoExequor")
    {
        vinculos = {.tabela = "cntServicoTaxaDoExequor", .dono = "idServicoTaxa"};
        lista->setColumns({{"dsServico", "Serviço", 400}, {"vlServico", "Valor", 100, Format::money}});
        remocao = {.procedure = "SPDcntServicoTaxaDoExequor",
                   .seNenhum = "Selecione um serviço para remover.",
                   .pergunta = "Deseja remover o serviço selecionado?"};
        monta("Serviços da Taxa do Exequor");
    }

    // Decides by the service's own flag; consulta asks for the same flag again in its join.
    bool applies() const override { return servico().flag("flTaxaDoExequor"); }

private:
    Sql consulta() const override
    {
        // V is the link, T the fee and S the service it covers. Without its flag the fee finds no
        // T, so the list is empty even where links are stored.
        return Sql(R"(select V.idServicoTaxaDoExequor, S.dsServico, S.vlServico
                      from cntServicoTaxaDoExequor V
                      join cntServico T on T.idServico = V.idServicoTaxa and T.flTaxaDoExequor
                      join cntServico S on S.idServico = V.idServico
                      where V.idServicoTaxa = ?
                      order by S.dsServico nulls first, S.vlServico nulls first, V.idServicoTaxaDoExequor)",
                   dono());
    }

    void adiciona() override
    {
        // A registry closed without a choice gives a record that tests false, and nothing is
        // added.
        if (const Record coberto = Geral.CriaFormSP<TfrmCadServico>(true))
            adicionaUm(coberto.integer("idServico"), coberto.text("dsServico").trimmed(), "idServico", [&] {
                db.call("SPIcntServicoTaxaDoExequor",
                        {{"@idServicoTaxa", dono()}, {"@idServico", coberto["idServico"]}});
            });
    }
};

/// The plans that a reference service stands for. Saving writes what the clerk ticked and unticked since the list was
/// shown, and leaves alone the plans that it did not show, such as one that another workstation gave meanwhile.
class PlanosDeReferencia : public DetailPage {
public:
    explicit PlanosDeReferencia(const TfrmCadServico& cadastro) : cadastro(cadastro)
    {
        // Reads the list again, so ticks that were changed but not saved are lost when this box is
        // clicked.
        chbExibirTodos->onClicked([this] { refresh(); });
        chbMarcarTodas->onClicked([this] { lsvPlanos->checkAll(chbMarcarTodas->isChecked()); });
        setContents(
            Column{heading("Planos Relativos a este Serviço"),
                   Row{button("&Gravar", "document-save",
                              [this] { actAndRefreshUnlessRefused([this] { grava(); }, [this] { refresh(); }); }),
                       chbExibirTodos},
                   lsvPlanos,
                   Row{chbMarcarTodas, stretch(),
                       boldLabel("OBS: As alterações feitas nesta janela só tem efeito após clicar no botão Gravar.",
                                 Qt::red)}});
    }

    void refresh() override
    {
        // The lateral join names Presente once for both the column and the condition. The first
        // placeholder takes the key of the reference, the second a piece of SQL, not a value.
        // Showing all lists the plans that meet the three flags, linked or not; otherwise only the
        // linked ones come, whatever their flags. A linked plan that is no longer active therefore
        // appears only while the box is clear.
        lsvPlanos->setRows(db.query(
            R"(select S.idServico, S.dsServico, V.Presente
               from cntServico S
               cross join lateral (select exists (select from cntServicoReferenciaPlano R
                                                  where R.idServicoPlano = S.idServico
                                                    and R.idReferenciaPlano = ?)) V(Presente)
               where ?
               order by S.dsServico nulls first, S.idServico)",
            cadastro.ChaveID,
            Sql(chbExibirTodos->isChecked() ? "S.flAtivo and S.flAdministrativo and S.flUnico" : "V.Presente")));
        // Built anew along with the rows: grava takes it for the stored state of exactly what is
        // on the screen, so the two must not drift apart.
        mostrados.clear();
        for (const Record& plano : lsvPlanos->rows()) {
            lsvPlanos->setChecked(plano, plano.flag("Presente"));
            if (plano.flag("Presente"))
                mostrados.append(plano.integer("idServico"));
        }
        chbMarcarTodas->setChecked(false);
    }

private:
    void grava()
    {
        static const Vinculos planos{.tabela = "cntServicoReferenciaPlano",
                                     .colunaDoDono = "idReferenciaPlano",
                                     .colunaDoMembro = "idServicoPlano",
                                     .inclusao = "SPIcntServicoReferenciaPlano",
                                     .exclusao = "SPDcntServicoReferenciaPlanoPorPlano"};
        gravaTudo([this] {
            // With 3 and 5 shown ticked and 5 and 8 ticked now, 8 is added, 3 is removed and 5 is
            // not touched.
            gravaMarcados(planos.de(linhaGravada("cntServico", "idServico", cadastro.ChaveID), cadastro.ChaveID),
                          mostrados, lsvPlanos->checkedKeys());
        });
        // Cleared once the save has gone through, so that the next refresh lists just the plans
        // now linked. A save that throws leaves the box as it was.
        chbExibirTodos->setChecked(false);
    }

    const TfrmCadServico& cadastro;
    /// The plans that the list showed ticked, as they were stored.
    QList<int> mostrados;
    // Keyed by idServico, as checkedKeys must give the same kind of key that mostrados holds.
    Grid* lsvPlanos = grid({{"dsServico", "Serviço", 400}})->keyedBy("idServico")->checkable();
    CheckBox* chbExibirTodos = flag("&Exibir todos os Planos");
    CheckBox* chbMarcarTodas = flag("&Marcar / Desmarcar todas");
};

/// What it costs to move from this plan to another.
class Migracoes : public VinculosDoServico {
public:
    explicit Migracoes(const TfrmCadServico& cadastro) : VinculosDoServico(cadastro, "idServicoMigracao")
    {
        lista->setColumns({{"dsServico", "Serviço", 400}, {"vlMigracao", "Valor", 100, Format::money}});
        comMarcacao();
        vinculos = {.tabela = "cntServicoMigracao", .dono = "idServicoAntigo"};
        remocao = {.procedure = "SPDcntServicoMigracao"};
        monta("Serviços Para Migração de Planos", {sized(60, cmbServico), edtValor});
    }

    bool applies() const override { return servico().flag("flUnico"); }

    void refresh() override
    {
        // The plan itself is left out, so that it cannot be offered as its own destination. Filled
        // on each refresh, because dono() may have changed.
        cmbServico->fill(planosAtivos(dono()), "-- ESCOLHA UM SERVIÇO");
        edtValor->reset();
        PaginaDeVinculos::refresh();
    }

private:
    Sql consulta() const override
    {
        // A price holds in one direction: the row is listed under the old plan and shows the name
        // of the new one. The flags are not asked for here, so a destination that is no longer
        // sold stays in the list although the combo does not offer it.
        return Sql(R"(select M.idServicoMigracao, S.dsServico, M.vlMigracao
                      from cntServicoMigracao M
                      join cntServico S on S.idServico = M.idServicoNovo
                      where M.idServicoAntigo = ?
                      order by S.dsServico nulls first, M.idServicoMigracao)",
                   dono());
    }

    void adiciona() override
    {
        require(cmbServico->key() > 0, "Escolha um Serviço!", cmbServico, Refusal::information);
        // Zero is refused too, so a move that costs nothing cannot be entered here.
        require(edtValor->Valor() > 0, "Informe o Valor para Migração!", edtValor, Refusal::information);
        // The combo and the value carry the names of their parameters, idServicoNovo and
        // vlMigracao. The old plan has no field on the page and is set by hand.
        const Params migracao = parametersOf(this).set("@idServicoAntigo", dono());
        grava([&] { db.call("SPIcntServicoMigracao", migracao, "Erro ao Incluir Serviço!"); },
              "Erro Geral ao Inserir Serviço");
        showInformation("Serviço Incluído com Sucesso!");
    }

    KeyedCombo* cmbServico = choice("Serviço:", "idServicoNovo");
    TFloatEdt* edtValor = money("Valor Migração", "vlMigracao");
};

} // namespace

DetailPage* PaginasDoServico::servicosDaTaxa(const TfrmCadServico& cadastro)
{
    return new ServicosDaTaxa(cadastro);
}

// The page keeps the reference and reads ChaveID through it at each refresh and save, so the
// registry must outlive it.
DetailPage* PaginasDoServico::planosDeReferencia(const TfrmCadServico& cadastro)
{
    return new PlanosDeReferencia(cadastro);
}

DetailPage* PaginasDoServico::migracoes(const TfrmCadServico& cadastro)
{
    return new Migracoes(cadastro);
}
