#pragma once

#include "service_orders/budget/ContextoOrcamento.h"
#include "service_orders/components/PainelTotais.h"

/// "Orçamento": for whom the budget is made, by whom, under which contract. Its people and contract are picked, never
/// typed; a pick that is refused leaves the budget as it was.
class PaginaOrcamento : public QWidget {
public:
    explicit PaginaOrcamento(ContextoOrcamento& contexto);

    /// What the context holds.
    void mostra();
    /// A new budget's deceased is a new person in the registry; a stored one's is shown there, and can only be
    /// corrected.
    bool incluindo = false;
    /// The field to go to when the budget has no deceased.
    QWidget* campoDoFalecido() const { return edtNmFalecido; }

private:
    void btnFalecidoClick();
    void falecidoParticular();
    void falecidoDoContrato();
    void btnSolicitanteClick();
    void btnLocalizarContratoClick();
    void btnLimpaAvalistaClick();
    void btnLimpaContratoClick();
    void btnLimpaSolicitanteClick();
    void mostraPessoa(const Record& pessoa, LookupEdit* nome, DisplayField* cpf, DisplayField* nascimento);
    void MontaFalecido();
    void MontaSolicitante();
    void AvisaFaturasAbertas(int idPessoa);
    void mudou();

    ContextoOrcamento& contexto;
    EstadoDoOrcamento& estado;

    LookupEdit* edtNmFalecido = nullptr;
    DisplayField* edtCPFFalecido = named("edtCPFFalecido", sized(14, shown("CPF")));
    DisplayField* edtDtNascFalecido = named("edtDtNascFalecido", shown("Data Nascimento", {}, Format::date));
    LookupEdit* edtCdContrato = nullptr;
    LookupEdit* edtNmSolicitante = nullptr;
    DisplayField* edtCPFSolicitante = named("edtCPFSolicitante", sized(14, shown("CPF")));
    DisplayField* edtDtNascSolicitante = named("edtDtNascSolicitante", shown("Data Nascimento", {}, Format::date));
    PainelTotais* totais = new PainelTotais;
};
