/*
 * Builds the pages that say which companies and branches sell a service, and which added items are
 * sold inside it. All three list the links of one service and offer for adding only what is not
 * linked yet. Companies are added one at a time from a combo; branches and items are picked
 * several at once in a window and written one by one. The page of the items also works out what
 * the service is worth without them.
 */
#include "catalogue/services/paginas.h"

namespace {

// One right for both buttons of the branches page, so that whoever may add branches may also
// remove them.
constexpr int direitoAsFiliais = 107051039;

// The companies that use the service. It lays itself out instead of calling monta, to put the name
// of the service above the choice.
class Empresas : public VinculosDoServico {
public:
    explicit Empresas(const TfrmCadServico& cadastro) : VinculosDoServico(cadastro, "idServicoEmpresa")
    {
        lista->setColumns({{"nmRazaoSocial", "Nome Fantasia / Razão Social", 400}});
        // Several rows can be selected with Ctrl or Shift, as this list is not given check boxes.
        lista->setSelectionMode(Grid::ExtendedSelection);
        vinculos = {.tabela = "cntServicoEmpresa", .dono = "idServico"};
        remocao = {.procedure = "SPDcntServicoEmpresa", .seNenhum = "Selecione uma empresa para remover."};
        setContents(Column{label("Selecione as empresas que utilizarão o serviço abaixo:"), lblServico,
                           Row{sized(60, cmbEmpresa), btnAdicionar, btnRemover},
                           label("Lista de empresas que utilizam o serviço:"), lista});
    }

    void refresh() override
    {
        lblServico->setText(servico().text("dsServico"));
        // Disabled companies and those already linked are left out. The "not in" relies on each
        // link naming a company: a single null among them would leave the combo empty.
        cmbEmpresa->fill(db.query(R"(select idEmpresa, nmRazaoSocial from tbgEmpresa
                                     where not flDesativado
                                       and idEmpresa not in (select idEmpresa from cntServicoEmpresa where idServico = ?)
                                     order by nmRazaoSocial, idEmpresa)",
                                  dono()));
        PaginaDeVinculos::refresh();
    }

private:
    Sql consulta() const override
    {
        // The link of a disabled company stays stored but is not listed, so it comes back when the
        // company is enabled again.
        return Sql(R"(select SE.idServicoEmpresa, E.nmRazaoSocial
                      from cntServicoEmpresa SE
                      join tbgEmpresa E on E.idEmpresa = SE.idEmpresa
                      where SE.idServico = ? and not E.flDesativado
                      order by E.nmRazaoSocial, E.idEmpresa)",
                   dono());
    }

    /// The box keeps its place, so that one company after the other is added with one click each.
    void adiciona() override
    {
        // Taken before the addition, because a refresh fills the combo again without the company
        // just added.
        const int posicao = cmbEmpresa->currentIndex();
        // Nothing is chosen, as when every company is linked already.
        if (posicao < 0)
            return;
        // The key is read from the combo when the call runs, so the write must come before the
        // combo is filled again.
        adicionaUm(cmbEmpresa->key(), cmbEmpresa->currentText(), "idEmpresa", [this] {
            db.call("SPIcntServicoEmpresa", {{"@idServico", dono()}, {"@idEmpresa", cmbEmpresa->key()}});
        });
        // With five companies and the second chosen, index 1 now holds the one that followed it.
        // With the last chosen, index 4 is past the end of the four that remain and becomes 3.
        // With none left it becomes -1, which selects nothing.
        cmbEmpresa->setCurrentIndex(std::min(posicao, cmbEmpresa->count() - 1));
        cmbEmpresa->setFocus();
    }

    QLabel* lblServico = boldLabel();
    KeyedCombo* cmbEmpresa = choice("Selecione uma empresa para adicionar");
};

// The branches that sell the service. Its rows are keyed by the branch and not by the link, so
// both procedures are given the pair of service and branch.
class Filiais : public VinculosDoServico {
public:
    explicit Filiais(const TfrmCadServico& cadastro) : VinculosDoServico(cadastro, "idFilial")
    {
        lista->setColumns({{"nmFilial", "Filial", 250}, {"nmFilialAdministrativa", "Filial Administrativa", 300}});
        comMarcacao("&Marcar / Desmarcar todos");
        tagged(direitoAsFiliais, btnAdicionar);
        tagged(direitoAsFiliais, btnRemover);
        vinculos = {.tabela = "cntServicoFilial", .dono = "idServico"};
        remocao = {.procedure = "SPDcntServicoFilial",
                   .seNenhum = "Marque na lista as filiais a serem removidas.",
                   .pergunta = "Deseja realmente remover as filiais selecionadas?"};
        monta("Filiais do Serviço:");
    }

private:
    Sql filiais(bool doServico) const
    {
        // Serves two lists: the membership test is compared with doServico, so true gives the
        // branches of the service and false all the others. The placeholders take the service
        // first, then the flag.
        return Sql(R"(select F.idFilial, F.nmFilial, A.nmFilialAdministrativa
                      from tbgFilial F
                      left join tbgFilialAdministrativa A on A.idFilialAdministrativa = F.idFilialAdministrativa
                      where (F.idFilial in (select idFilial from cntServicoFilial where idServico = ?)) = ?
                      order by F.nmFilial, A.nmFilialAdministrativa nulls first, F.idFilial)",
                   dono(), doServico);
    }

    // Shared by adding and removing, since the rows of both lists come from filiais and carry
    // idFilial.
    Params par(const Record& filial) const { return {{"@idServico", dono()}, {"@idFilial", filial["idFilial"]}}; }

    Sql consulta() const override { return filiais(true); }

    void adiciona() override
    {
        // The window is shown while the arguments are built, so the choice is complete before the
        // first branch is written.
        adicionaCada({.escolhidos = Geral.EscolherItensDoListView(
                          "Filiais do Serviço", "Selecione as filiais para incluir",
                          {"Filial", "Filial Administrativa"}, {250, 300}, filiais(false)),
                      .chave = "idFilial",
                      .nome = "nmFilial",
                      .coluna = "idFilial"},
                     [this](const Record& filial) { db.call("SPIcntServicoFilial", par(filial)); });
    }

    void exclui(const Record& filial) override { db.call(remocao.procedure, par(filial)); }
};

// The added items sold inside the service, with their totals and the price that is left without
// them.
class ItensDeValorAgregado : public VinculosDoServico {
public:
    explicit ItensDeValorAgregado(const TfrmCadServico& cadastro)
        : VinculosDoServico(cadastro, "idSVAServico", "Adicionar SVA", "Remover SVA")
    {
        lista->setColumns({{"dsSVA", "Descrição", 600},
                           {"vlCustoAtual", "Vl. Custo Atual", 100, Format::money},
                           {"vlVendaAtual", "Vl. Venda Atual", 100, Format::money}});
        comMarcacao();
        vinculos = {.tabela = "fisSVAServico", .dono = "idServico"};
        remocao = {.procedure = "SPDfisSVAServico",
                   .seNenhum = "Marque na lista o que deve ser removido.",
                   .pergunta = "Deseja realmente remover os itens selecionados?"};
        monta("SVA", {}, {}, {stretch(), edtCustoTotal, edtVendaTotal, edtSemSVA});
    }

    /// The items are priced in four decimals, and only the totals are rounded.
    void refresh() override
    {
        // Comes first, as the totals are summed from the rows that it loads.
        PaginaDeVinculos::refresh();
        const Decimal venda = lista->rows().sum("vlVendaAtual");
        edtCustoTotal->setValue(lista->rows().sum("vlCustoAtual"));
        edtVendaTotal->setValue(venda);
        // Subtracts the sum as it stands, before any rounding: a service of 50.00 with items of
        // 4.1250 and 3.3750 leaves 42.50. Nothing stops it at zero, so items worth 12.00 in a
        // service of 10.00 show -2.00.
        edtSemSVA->setValue(servico().decimal("vlServico") - venda);
    }

private:
    Sql consulta() const override
    {
        // The prices are those of the item today, not ones kept with the link, so the totals
        // change when an item is priced anew.
        return Sql(R"(select V.idSVAServico, I.dsSVA, I.vlCustoAtual, I.vlVendaAtual
                      from fisSVAServico V
                      join fisSVA I on I.idSVA = V.idSVA
                      where V.idServico = ?
                      order by I.dsSVA, I.idSVA)",
                   dono());
    }

    void adiciona() override
    {
        // Just the items that the service does not have, so that none can be picked twice.
        const Sql restantes(R"(select idSVA, dsSVA from fisSVA
                               where idSVA not in (select idSVA from fisSVAServico where idServico = ?)
                               order by dsSVA, idSVA)",
                            dono());
        adicionaCada({.escolhidos = Geral.EscolherItensDoListView("SVA", "Selecione o que deseja incluir:", {"SVA"},
                                                                  {500}, restantes),
                      .chave = "idSVA",
                      .nome = "dsSVA",
                      .coluna = "idSVA"},
                     [this](const Record& item) {
                         db.call("SPIfisSVAServico", {{"@idSVA", item["idSVA"]}, {"@idServico", dono()}});
                     });
    }

    DisplayField* edtCustoTotal = sized(18, shown("Vl. Custo Total", {}, Format::money));
    DisplayField* edtVendaTotal = sized(18, shown("Vl. Venda Total", {}, Format::money));
    DisplayField* edtSemSVA = sized(18, shown("Vl. Serviço sem os SVA", {}, Format::money));
};

} // namespace

DetailPage* PaginasDoServico::empresas(const TfrmCadServico& cadastro)
{
    return new Empresas(cadastro);
}

DetailPage* PaginasDoServico::filiais(const TfrmCadServico& cadastro)
{
    return new Filiais(cadastro);
}

// The page reads the price through this reference at each refresh, so the registry must outlive
// it.
DetailPage* PaginasDoServico::itensDeValorAgregado(const TfrmCadServico& cadastro)
{
    return new ItensDeValorAgregado(cadastro);
}
