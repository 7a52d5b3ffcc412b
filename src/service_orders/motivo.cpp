/*
 * Asks for a text in a modal dialog; the variant for reasons builds on the plain one and adds a
 * minimum length.
 */
#include "service_orders/motivo.h"

#include "core/forms/ufrmSimples.h"

QString PedeTexto(const QString& titulo, const QString& pergunta)
{
    TfrmSimples dialog(titulo);
    TextEdit* edtMotivo = named("edtMotivo", text(pergunta));
    dialog.setContents(Column{edtMotivo, dialog.okCancel([&] { dialog.accept(); })});
    if (!dialog.ShowModal())
        throw Cancelled();
    return edtMotivo->text();
}

QString PedeMotivo(const QString& titulo, const QString& pergunta, const QString& seCurto)
{
    const QString motivo = PedeTexto(titulo, pergunta);
    // Spaces count too, since the text is not trimmed.
    require(motivo.size() >= 20, seCurto);
    return motivo;
}
