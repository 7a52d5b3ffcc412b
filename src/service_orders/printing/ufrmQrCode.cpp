#include "service_orders/printing/ufrmQrCode.h"

#include "core/documents/services.h"
#include "core/relatorios.h"

TfrmQrCode::TfrmQrCode() : TfrmSimples("Qr-Code")
{
    setContents(Column{Group{"Qr-Code para mensagem no velório", edtLargura, edtnnFontFalecido, edtnnFontDemais},
                       Row{stretch(), button("Imprimir", "document-print", [this] { btnImprimirClick(); })}});
}

void TfrmQrCode::FormShow()
{
    edtLargura->setValor(4);
    edtnnFontFalecido->setValor(14);
    edtnnFontDemais->setValor(12);
}

/// The code is as wide as typed, and the lines under it twice as wide, centred beneath it.
void TfrmQrCode::btnImprimirClick()
{
    require(edtLargura->Valor() > 0, "Informe a Largura!", edtLargura);
    const double lado = edtLargura->Valor() * 10.0;
    Report report = CriaRelatorio("QRCodeVelorio.fr3");
    report.object("brURL").move(lado / 2, 0).setWidth(lado).setHeight(lado);
    for (const char* memo : {"lblFalecido", "lblData", "lblHorario", "lblLocal"})
        report.object(memo).setWidth(2 * lado).setFontSize(edtnnFontDemais->Valor());
    report.object("lblFalecido").setFontSize(edtnnFontFalecido->Valor());
    report.set("URL", serviceUrl("Sites", "AreaDoCliente", "/OS/" + QString::number(idOS)))
        .set("Tamanho", edtLargura->text())
        .set("Data", dataSepultamento)
        .set("Horario", HoraSepultamento)
        .set("Local", LocalSepultamento)
        .set("Falecido", Falecido)
        .preview(this, {Export::pdf, Export::jpeg});
}
