#include "service_orders/motivo.h"

#include "core/forms/ufrmSimples.h"

QString PedeMotivo(const QString& titulo, const QString& pergunta, const QString& seCurto)
{
    TfrmSimples dialog(titulo);
    TextEdit* edtMotivo = named("edtMotivo", text(pergunta));
    dialog.setContents(Column{edtMotivo, dialog.okCancel([&] { dialog.accept(); })});
    if (!dialog.ShowModal())
        throw Cancelled();
    require(edtMotivo->text().size() >= 20, seCurto);
    return edtMotivo->text();
}
