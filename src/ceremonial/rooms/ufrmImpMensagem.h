#pragma once

#include "core/forms/ufrmSimples.h"

/// Prints, for the family, the messages that the visitors of a wake left at the room's terminal.
class TfrmImpMensagem : public TfrmSimples {
public:
    TfrmImpMensagem();

private:
    void btnLocalizarFalecidoClick();
    /// Shows the booking and lists its messages.
    void MontaQRY(int idSalaOS);
    void btnVizualizarClick();

    int idSalaOS = 0;

    DisplayField* lblOs = shown("OS:");
    DisplayField* lblFilial = shown("Filial:");
    DisplayField* lblFalecido = shown("Falecido:");
    DisplayField* lblSala = shown("Sala:");
    Grid* lvMensagens =
        named("lvMensagens",
              grid({{"nmPresente", "Visitante", 180}, {"dsContato", "Contato", 120}, {"dsMsg", "Mensagem", 420}})
                  ->keyedBy("idAutoAtendimento")
                  ->checkable()
                  ->lines(12));
    CheckBox* chkMarcaDesmarcaTodos = flag("&Marcar / Desmarcar todos");
};
