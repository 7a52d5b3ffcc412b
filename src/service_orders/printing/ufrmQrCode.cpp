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

namespace {

/// The label prints on A4, whose margins leave 186 mm: a code of whole centimetres fits up to 18.
constexpr double larguraUtil = 186;
constexpr int larguraMaxima = 18;

} // namespace

/// The code stands at the top left corner, as wide as typed, and the lines under it, centred, are twice as wide, as
/// far as the page allows, wrapping when they are longer.
void TfrmQrCode::btnImprimirClick()
{
    require(edtLargura->Valor() > 0, "Informe a Largura!", edtLargura);
    require(edtLargura->Valor() <= larguraMaxima,
            QString("A Largura deve ser de no máximo %1 centímetros!").arg(larguraMaxima), edtLargura);
    const double lado = edtLargura->Valor() * 10.0;
    Report report = CriaRelatorio("QRCodeVelorio.fr3");
    report.object("brURL").move(0, 0).setWidth(lado).setHeight(lado);
    for (const char* memo : {"lblFalecido", "lblData", "lblHorario", "lblLocal"})
        report.object(memo).setWidth(std::min(2 * lado, larguraUtil)).setFontSize(edtnnFontDemais->Valor());
    report.object("lblFalecido").setFontSize(edtnnFontFalecido->Valor());
    // The other lines follow the first, a little below the code.
    report.object("lblData").move(0, lado + 2);
    report.set("URL", serviceUrl("Sites", "AreaDoCliente", "/OS/" + QString::number(idOS)))
        .set("Tamanho", edtLargura->text())
        .set("Data", dataSepultamento)
        .set("Horario", HoraSepultamento)
        .set("Local", LocalSepultamento)
        .set("Falecido", Falecido)
        .preview(this, {Export::pdf, Export::jpeg});
}
