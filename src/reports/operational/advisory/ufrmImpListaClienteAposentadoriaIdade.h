/*
 * Declares a filter form whose controls are made by their own field initializers, through helpers
 * such as comboFilter and flag. They therefore exist before the constructor's body runs, and are
 * made in the order in which they are declared. The lists of cities, districts, professions and
 * statuses each come from a query written here.
 */
#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// Living holders and dependants born in a period, of an age band and a profession: leads for a retirement by age.
class TfrmImpListaClienteAposentadoriaIdade : public TfrmRelatorio {
public:
    TfrmImpListaClienteAposentadoriaIdade();

private:
    void FormShow() override;
    Report MontaRelatorio() const;
    Sql condicoes() const;

    PeriodFilter* periodo = periodFilter("Nascido do dia:", "Até o dia:");
    TIntegerEdt* EdtIdadeIni = integer("Idade Inicial:");
    TIntegerEdt* EdtIdadeFim = integer("Idade Final:");
    ComboFilter* cbbFilial = comboFilter("Filial:", "-- TODAS AS FILIAIS --", listaFiliais());
    // The state is joined to the city's name so that two cities of one name can be told apart: Bom
    // Jesus in PI shows as Bom Jesus-PI. The second text is the sort order, by name and then by
    // state.
    ComboFilter* cbbCidade = comboFilter("Cidade:", "-- TODAS AS CIDADES --",
                                         FilterList{Sql(R"(select C.idCidade, C.nmCidade || '-' || E.sgEstado
                                                           from tbgCidade C join tbgEstado E on E.idEstado = C.idEstado
                                                           where true)"),
                                                    Sql("C.nmCidade, E.sgEstado")});
    ComboFilter* cbbBairro =
        comboFilter("Bairro:", "-- TODOS OS BAIRROS --", {Sql("select idBairro, nmBairro from tbgBairro where true")});
    CheckFilter* chklstProfissao =
        checkFilter("Filtrar Profissões:", {Sql("select idProfissao, trim(nmProfissao) from tbgProfissao where true")},
                    "&Marcar / Desmarcar todas");
    CheckFilter* clbStatus = checkFilter(
        "Status do Contrato:", {Sql("select idStatus, nmStatus from cntStatus where true")}, "Marcar / Desmacar Todos");
    CheckBox* chbRemoveAposentados = flag("Remove Aposentados/Pensionistas (Cadastro de Profissão)");
    CheckBox* chkFiltroTelefone = flag("Somente Com Telefone Cadastrados");
};
