#pragma once

#include "core/forms/linhaMostrada.h"
#include "core/forms/ufrmSimples.h"

/// Whose ceremony it is: an order's or a sale's. The other key is 0.
struct DonoDoCerimonial {
    int idOS = 0;
    int idVenda = 0;
};

/// A ceremony booked for one ceremonial component or sub-component of an order or a sale. It writes the booking
/// itself, and stays open with what was typed when the write fails.
class TfrmEditaCerimonial : public TfrmSimples {
public:
    /// Includes a new ceremony without `cerimonial`, or alters that row of funCerimonial, which it shows as it is
    /// stored now.
    explicit TfrmEditaCerimonial(DonoDoCerimonial dono, const Record& cerimonial = {});

    /// A new ceremony is offered only the components that have none yet; an alteration may move it to any.
    void MontaComponente();
    void MontaReligiao();
    /// Whether any component is offered.
    bool temComponentes() const { return cmbComponente->count() > 1; }

    /// The chosen component and whether it is one (true) or a sub-component (false).
    struct Escolha {
        int idComponente = 0;
        bool flComponente = false;
    };
    Escolha escolhido() const;

private:
    void FormShow() override;
    /// A new ceremony is booked only on a component that has none yet, decided under the lock of the order or the sale.
    void btnOKClick();
    void travaDono() const;
    /// Whether the chosen component has a ceremony by now.
    bool reservado() const;
    Params parametros() const;

    const DonoDoCerimonial dono;
    /// Of the ceremony altered, read before it: another workstation's change since refuses the write.
    VersoesLidas versao;
    const Record cerimonial;
    bool Incluindo() const { return !cerimonial; }

    DateEdit* edtDtCerimonial = named("edtDtCerimonial", date("Data da Cerimônia"));
    HourEdit* edtHrCerimonia = named("edtHrCerimonia", hour("Hora da Cerimônia"));
    KeyedCombo* cmbReligiao = named("cmbReligiao", choice("Religião"));
    KeyedCombo* cmbComponente = named("cmbComponente", choice("Componente"));
    TextEdit* edtDsLocalCerimonial = named("edtDsLocalCerimonial", text("Local", {}, 250));
    TextEdit* edtNmCelebrante = named("edtNmCelebrante", text("Celebrante", {}, 50));
    TextEdit* edtNmSolicitante = named("edtNmSolicitante", text("Solicitante", {}, 50));
    MaskedEdit* edtDsTelefone = named("edtDsTelefone", masked("Telefone", {}, "(99) 99999-9999"));
    TextEdit* edtNmCerimonialista = named("edtNmCerimonialista", text("Cerimonialista", {}, 50));
    TextEdit* edtNmReceptivo = named("edtNmReceptivo", text("Receptivo", {}, 50));
    MemoEdit* mmoDsCerimonial = named("mmoDsCerimonial", memo("Descrição", {}, 250, 4));
};
