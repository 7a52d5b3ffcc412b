/*
 * Shows one button per grade and keeps the choice in escolhida, from which pinta derives all the
 * colours. Choosing a grade unticks the box, and clicking the box drops the grade, so the two
 * never stand together.
 */
#include "core/PainelDeNotas.h"

#include "core/cores.h"

namespace {

// The index is the grade, and the array's length sets how many buttons are made.
constexpr std::array<QRgb, 11> corDaNota = {0xBD0927, 0xC41824, 0xE54522, 0xEA6224, 0xF19E1D, 0xFAC425,
                                            0xEAD815, 0xEAD61B, 0xC0D137, 0xA8CD31, 0x65A653};

} // namespace

PainelDeNotas::PainelDeNotas()
{
    std::vector<Item> linha;
    for (int nota = 0; nota < int(corDaNota.size()); ++nota) {
        QPushButton* painel = button(QString::number(nota), {}, [this, nota] { MarcaNota(nota); });
        painel->setFixedSize(48, 48);
        paineis.push_back(painel);
        linha.emplace_back(painel);
    }
    Column{Row(linha), chkSemNota}.fill(this, 0);
    // Starts as "Sem Nota", not as undefined.
    MarcaNota({});
}

void PainelDeNotas::MarcaNota(std::optional<int> nota)
{
    escolhida = nota;
    chkSemNota->setChecked(!nota);
    pinta();
}

// Leaves the box as the click set it: unticking it gives the undefined state.
void PainelDeNotas::LimpaNotas()
{
    escolhida.reset();
    pinta();
}

void PainelDeNotas::pinta()
{
    for (int nota = 0; nota < int(paineis.size()); ++nota) {
        const bool marcada = escolhida == nota;
        // Without a choice, every button keeps its full colour.
        const QColor fundo = escolhida && !marcada ? EscureceCor(corDaNota[nota], 50) : QColor(corDaNota[nota]);
        paineis[nota]->setStyleSheet(
            QString("background: %1; %2")
                .arg(fundo.name(), marcada ? "color: white; font-size: 20pt; border: 1px solid black"
                                           : "color: black; font-size: 11pt; border: none"));
    }
}
