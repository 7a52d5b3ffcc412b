#pragma once

#include "core/forms/ufrmSimples.h"

/// Lets the user tick active services, of one group or of all.
class TfrmSelecionaServico : public TfrmSimples {
public:
    explicit TfrmSelecionaServico(QList<int> idServicosDesconsiderar);

    std::vector<Record> Escolhidos() const { return lsvServicos->checked(); }

private:
    void FormShow() override;
    void MontaServicos();
    void btnOKClick();

    QList<int> idServicosDesconsiderar;
    KeyedCombo* cmbGrupo = choice("Grupo de serviços");
    Grid* lsvServicos = grid({{"dsServico", "Serviço", 400}, {"vlServico", "Valor", 100, Format::money}});
    CheckBox* chbMarcarTodos = flag("Marcar todos");
};
