#pragma once

#include "reports/frame/ufrmRelatorio.h"

/// The orders of a period's deceased by branch, type and plan, with the credit, the value and what the family pays
/// beyond the credit, and two summaries: by type and plan, and by plan.
class TfrmImpFalecidosSintetico : public TfrmRelatorio {
public:
    TfrmImpFalecidosSintetico();

private:
    Report MontaRelatorio() const;
    /// In no order; the list and its summaries are made from it.
    Sql MontaQry() const;

    static constexpr auto marcarTodos = "Marcar / Desmarcar Todos";
    PeriodFilter* periodo = periodFilter("OS's do dia:", "Até o dia:");
    ComboFilter* cbbCmbCoordenador = comboFilter("Coordenador:", "--TODOS OS COORDENADORES", listaCoordenadores());
    ComboFilter* CmbEmpresa = comboFilter("Empresa:", "--TODAS AS EMPRESAS", empresas());
    ComboFilter* CmbEmpresaContabil = comboFilter("Empresa Contábil:", "--SEM DEFINIÇÃO", empresas());
    CheckFilter* chklstRegional = checkFilter("Regional", listaRegionais(), marcarTodos);
    CheckFilter* chklstPrestadora = checkFilter("Filial Prestadora", listaFiliaisPrestadoras(), marcarTodos);
    CheckFilter* chklstRecebedora = checkFilter("Filial Recebedora", listaFiliais(), marcarTodos);
    CheckFilter* chklstTiposdeOS = checkFilter("Tipo de OS", listaTiposOS(), marcarTodos);
    CheckFilter* clbServicos = checkFilter("Serviços", planos(), marcarTodos);
    CheckFilter* lstReligiao = checkFilter("Religião", listaReligioes(), marcarTodos);
    ComboFilter* CmbCausaDeMorte = comboFilter("Causa de Morte:", "--TODAS AS CAUSAS", listaCausasMorte());
    RadioFilter* rdgTipoAtendimento = filtroTipoAtendimento();
    RadioFilter* rgTipo = filtroOSDeMembro();
    RadioGroup* rgAgrupar = radio("Agrupar Por", {}, {"Prestadora", "Recebedora"});
    CheckBox* chkSeguradora = flag("OS de Seguradora");
    CheckBox* chbOcultarVlAdicional = flag("Ocultar valor adicional");
    CheckBox* chbOcultarVlCredito = flag("Ocultar valor crédito (*)");

    /// The active ones, with their base company number.
    static FilterList empresas();
    static FilterList planos();
};
