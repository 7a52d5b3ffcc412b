#pragma once

#include "claims/exemptions/ContextoDispensa.h"

/// Which contract asks, for which motive, and who is to be commissioned.
class PaginaDadosDispensa : public QWidget {
public:
    explicit PaginaDadosDispensa(ContextoDispensa& contexto);

    void Foco() { focusOn(cmbMotivo); }

    // What a save or a decision needs of the page. Each refuses and goes to the field at fault.
    void exigeContratoEData() const;
    void exigeMotivo() const;
    void exigeRepresentante() const;

private:
    void carrega();
    void btnContratoClick();
    void MontaMotivo();
    void cmbMotivoChange();
    void MontaFuncionarioComissao();

    ContextoDispensa& contexto;

    KeyedCombo* cmbMotivo = choice("Motivo:", "idMotivo");
    DateEdit* edtData = date("Data da Dispensa:", "dtDispensa");
    DisplayField* edtStatus = shown("Status:", "nmStatusDispensa");
    LookupEdit* edtContrato = lookup("Contrato:", "idContrato", "dsContrato", [this] { btnContratoClick(); });
    DateEdit* edtAdesao = date("Data de Adesão:", "dtAdesao");
    DisplayField* edtCidade = shown("Cidade:", "nmCidadeUF");
    DisplayField* edtFilial = shown("Filial:", "nmFilial");
    KeyedCombo* cmbFuncionarioComissao = choice("Funcionário para Comissionar:", "idFuncionarioComissao");
    QLabel* lblSolicitante = label();
    QLabel* lblComissaoAntiga = label();
};
