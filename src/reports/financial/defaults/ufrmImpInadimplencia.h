/*
 * Holds the filters of the default form and the steps from them to the outputs. selecao is the one
 * place where the filters become an Inadimplencia, with condicaoDeEndereco adding the address
 * part, so a new filter belongs there to reach the reports and the sheet alike.
 */
#pragma once

#include "reports/financial/defaults/Inadimplencia.h"
#include "reports/frame/ufrmRelatorio.h"

/// The debt of the orders in default: three reports for the collection staff, and a sheet for the collection service.
class TfrmImpInadimplencia : public TfrmRelatorio {
public:
    TfrmImpInadimplencia();

private:
    // The order must match the options of rg1, whose index is cast to this type: 0 is analitico, 2
    // is ranking.
    enum class Modelo { analitico, sintetico, ranking };

    void FormShow() override;
    void ligaFiltros();
    void mudouCidade();

    Report MontaRelatorio() const;
    Report modeloComDados() const;
    Workbook MontaPlanilha() const;
    Inadimplencia selecao() const;
    Sql condicaoDeEndereco() const;

    ComboFilter* CmbCoordenadores = comboFilter("Geare:", "--TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* CmbEmpresas = comboFilter("Empresa:", "--TODAS AS EMPRESAS", listaEmpresas().only("not flDesativado"));
    CheckFilter* clbRegional = checkFilter("Regional", listaRegionais().only("not flDesativada"), "Marcar todas");
    CheckFilter* clbFilialAdm =
        checkFilter("Filial Administrativa", listaFiliaisAdm().only("not flDesativada"), "Marcar todas");
    CheckFilter* clbFilial =
        checkFilter("Filial", listaFiliais().only("not flDesativada").only(filialVisivel("idFilial")), "Marcar todas");
    // These four have no initialiser because their lists come from functions local to the .cpp;
    // the constructor creates them.
    ComboFilter* CmbCidades;
    ComboFilter* CmbBairros;
    ComboFilter* cmbDistrito;
    ComboFilter* cbbUsuario;
    // A missing end reaches Inadimplencia as an invalid date, which it reads as no end.
    PeriodFilter* vencimentos = periodFilter("Do Dia", "Ao Dia (Opcional)", Preset::none)->optionalEnd();
    RadioGroup* rg1 = radio("Modelo", {}, {"Analítico", "Sintético", "Ranking"}, 1);
    CheckBox* chkComFoneSMS = flag("Com Fone SMS");
    CheckBox* chkSemFoneSMS = flag("Sem Fone SMS");
    CheckBox* chkComTelefone = flag("Com Telefone");
    CheckBox* chbRankingAlfabetico = flag("Ranking por ordem alfabética");
    CheckBox* chbInadimplencia5anos = flag("Incluir vencimentos > 5 anos");
};
