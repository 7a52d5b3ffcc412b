#pragma once

#include "agreements/commissions/listas.h"
#include "reports/frame/ufrmRelatorio.h"

/// What sets one cost-aid report apart from the others.
struct AjudaDeCusto {
    QString caption, modelo, dados, rotuloPessoa;
    /// The kinds of service that the list offers, and those whose lines the report takes, on funServicoPrestado SP.
    const char* servicosOferecidos;
    const char* servicosDoRelatorio;
    /// The value of a line, `cert` standing for the certificate flag of its order.
    enum class Valor { executante, ajudante, executanteOuZerado } valor;
    QString colunaValor, colunaChave, colunaPessoa;
    bool comTipoOS;
    /// 0 for none.
    int grupoRedutor;
    int direitoZerarRedutor;
    bool redutorInteiro = false;
    QString rastro = {};
};

/// The cost aid owed to the staff who performed services on orders and sales in a period: a line for each service
/// with the value stored on it, and under each person the total less the group's reducer.
class TfrmImpAjudaDeCusto : public TfrmRelatorio {
protected:
    explicit TfrmImpAjudaDeCusto(AjudaDeCusto membro);

private:
    void FormShow() override;
    Report MontaRelatorio() const;
    Sql MontaRelatorio(Decimal redutor) const;
    Sql metade(bool venda) const;
    Sql valor(const char* certidao) const;
    Decimal redutor() const;

    AjudaDeCusto membro;
    PeriodFilter* periodo = periodFilter("Do Dia", "Ao Dia", Preset::monthToDate);
    CheckBox* chkRedutor = flag("Zerar Redutor");
    ComboFilter* CmbRegional = comboFilter("Regional:", "-- TODAS AS REGIONAIS", listaRegionais());
    ComboFilter* cbbFilialAdm =
        comboFilter("Filial Administrativa:", "-- SEM FILTRO POR FILIAL ADM", listaFiliaisAdm());
    ComboFilter* cmbFilial = comboFilter("Filial:", "-- SEM FILTRO POR FILIAL", listaFiliais());
    ComboFilter* cbbServicoPrestado;
    ComboFilter* cmbPessoa;
};

class TfrmImpComissaoExecutante : public TfrmImpAjudaDeCusto {
public:
    TfrmImpComissaoExecutante();
};

class TfrmImpComissaoAuxiliar : public TfrmImpAjudaDeCusto {
public:
    TfrmImpComissaoAuxiliar();
};

class TfrmImpComissaoTanatopraxista : public TfrmImpAjudaDeCusto {
public:
    TfrmImpComissaoTanatopraxista();
};

class TfrmImpComissaoDiaria : public TfrmImpAjudaDeCusto {
public:
    TfrmImpComissaoDiaria();
};
