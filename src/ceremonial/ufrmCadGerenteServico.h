#pragma once

#include "core/forms/ufrmCad_SP.h"

/// A service regional: the staff who answer for a regional's services, and the branches that it serves.
class TfrmCadGerenteServico : public TfrmCad_SP {
public:
    TfrmCadGerenteServico();

private:
    Sql MontaQry(bool PreencherCampos) const override;
    void Limpa() override;
    void SetFields() override;
    void ValidaCampos() override;
    void SetInsert() override;
    void SetUpdate() override;

    void MontaGerente();
    void MontaRegional();
    void MontaFiliaisGerente();
    void GravaFiliais();

    KeyedCombo* cbbGerente = choice("Gerente de Serviço", "idUsuario");
    KeyedCombo* cbbSupervisor = choice("Supervisor de Serviço:", "idSupervisor");
    KeyedCombo* cbbCoordenador = choice("Coordenador de Serviço:", "idCoordenador");
    KeyedCombo* cbbRegional = choice("Regional:", "idRegional");
    CheckList* clbFiliais = checkList("Filiais:");
    /// The branches that the list showed ticked, as they were stored.
    QList<int> filiaisMostradas;
    CheckBox* chkMostrarTodas = flag("Mostrar todas")->onClicked([this] { MontaFiliaisGerente(); });
};
