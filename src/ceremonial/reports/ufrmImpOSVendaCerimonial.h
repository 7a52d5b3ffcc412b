#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The ceremonials sold in a month on orders and sales, branch by branch, whether each was recorded as delivered,
/// and how the branches' sales compare with their floors over the year.
class TfrmImpOSVendaCerimonial : public TfrmRelatorio {
public:
    TfrmImpOSVendaCerimonial();

private:
    enum Cadastrado { Todos, Sim, Nao };
    enum Ordem { Data, Filial, Servico };
    enum Agrupamento { Prestadora, Recebedora };

    void FormShow() override;
    void Valida() override;
    Report MontaRelatorio() const;
    /// The ceremonial lines of the month: those of orders (on this branch of theirs), sales and order packages.
    Sql linhas(const char* filialDaOS) const;
    Sql MontaEstatistica() const;
    Sql MontaEstatisticaFilialAdm() const;

    CheckFilter* clbRegional;
    CheckFilter* clbFilialAdm;
    CheckFilter* clbFilial;
    MonthEdit* medtDtIni = month("Competência:");
    RadioGroup* rgCerimonial = radio("Cerimonial Cadastrado  ", {}, {"Todos", "Sim", "Não"});
    CheckBox* chkestatistica = flag("Exibir Estatistica");
    RadioGroup* rgOrdenacao = radio("Ordenar Por  ", {}, {"Data", "Filial", "Serviço"});
    RadioGroup* rgAgrupamento = radio("Agrupar Por", {}, {"Prestadora", "Recebedora"});
};
