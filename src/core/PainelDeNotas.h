#pragma once

#include "platform/widgets/widgets.h"

/// The grades from 0 to 10, and the box for a family that gives none.
class PainelDeNotas : public QWidget {
public:
    PainelDeNotas();

    std::optional<int> vlNota() const { return escolhida; }
    /// Neither a grade nor "Sem Nota".
    bool indefinida() const { return !escolhida && !chkSemNota->isChecked(); }
    /// No grade ticks "Sem Nota".
    void MarcaNota(std::optional<int> nota);

private:
    void LimpaNotas();
    void pinta();

    std::optional<int> escolhida;
    std::vector<QPushButton*> paineis;
    CheckBox* chkSemNota = flag("Sem Nota")->onClicked([this] { LimpaNotas(); });
};
