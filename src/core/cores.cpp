/*
 * Translates the stored colour names into colours and darkens a colour for display. One table
 * serves both the list of names and the lookup, so a name offered by nomesDeCores is also found by
 * corDeNome.
 */
#include "core/cores.h"

namespace {

struct Cor {
    const char* nome;
    /// A fixed colour, or one that follows the desktop's theme.
    std::variant<QRgb, QPalette::ColorRole> valor;
};

// The order here is the order of nomesDeCores. The u suffix makes a literal unsigned, as QRgb is,
// so that the variant holds a fixed colour and not a palette role.
const Cor cores[] = {
    {"clBlack", 0x000000u},
    {"clMaroon", 0x800000u},
    {"clGreen", 0x008000u},
    {"clOlive", 0x808000u},
    {"clNavy", 0x000080u},
    {"clPurple", 0x800080u},
    {"clTeal", 0x008080u},
    {"clGray", 0x808080u},
    {"clSilver", 0xC0C0C0u},
    {"clRed", 0xFF0000u},
    {"clLime", 0x00FF00u},
    {"clYellow", 0xFFFF00u},
    {"clBlue", 0x0000FFu},
    {"clFuchsia", 0xFF00FFu},
    {"clAqua", 0x00FFFFu},
    {"clWhite", 0xFFFFFFu},
    {"clMoneyGreen", 0xC0DCC0u},
    {"clSkyBlue", 0xA6CAF0u},
    {"clCream", 0xFFFBF0u},
    {"clMedGray", 0xA0A0A4u},
    {"clActiveBorder", QPalette::Mid},
    {"clActiveCaption", QPalette::Highlight},
    {"clAppWorkSpace", QPalette::Dark},
    {"clBackground", QPalette::Shadow},
    {"clBtnFace", QPalette::Button},
    {"clBtnHighlight", QPalette::Light},
    {"clBtnShadow", QPalette::Dark},
    {"clBtnText", QPalette::ButtonText},
    {"clCaptionText", QPalette::WindowText},
    {"clGradientActiveCaption", QPalette::Highlight},
    {"clGradientInactiveCaption", QPalette::Midlight},
    {"clGrayText", QPalette::Dark},
    {"clHighlight", QPalette::Highlight},
    {"clHighlightText", QPalette::HighlightedText},
    {"clHotLight", QPalette::Link},
    {"clInactiveBorder", QPalette::Midlight},
    {"clInactiveCaption", QPalette::Mid},
    {"clInactiveCaptionText", QPalette::WindowText},
    {"clInfoBk", QPalette::ToolTipBase},
    {"clInfoText", QPalette::ToolTipText},
    {"clMenu", QPalette::Window},
    {"clMenuBar", QPalette::Window},
    {"clMenuHighlight", QPalette::Highlight},
    {"clMenuText", QPalette::WindowText},
    {"clScrollBar", QPalette::Mid},
    {"cl3DDkShadow", QPalette::Shadow},
    {"cl3DLight", QPalette::Midlight},
    {"clWindow", QPalette::Base},
    {"clWindowFrame", QPalette::Shadow},
    {"clWindowText", QPalette::Text},
};

} // namespace

QStringList nomesDeCores()
{
    QStringList nomes;
    for (const Cor& cor : cores)
        nomes << cor.nome;
    return nomes;
}

QColor corDeNome(const QString& nome)
{
    for (const Cor& cor : cores) {
        // Spaces around the name and letter case are ignored: " CLRED " finds clRed.
        if (nome.trimmed().compare(QLatin1String(cor.nome), Qt::CaseInsensitive) != 0)
            continue;
        const auto* role = std::get_if<QPalette::ColorRole>(&cor.valor);
        // A role is looked up in the palette at the time of the call, so a colour kept by the
        // caller does not follow a later change of theme.
        return role ? QApplication::palette().color(*role) : QColor(std::get<QRgb>(cor.valor));
    }
    return {};
}

QColor EscureceCor(const QColor& cor, int percentual)
{
    // Adding 50 before the division rounds to the nearest value: 189 darkened by 50 percent gives
    // 9500 / 100 = 95, where plain division would give 94. The percentage must lie between 0,
    // which changes nothing, and 100, which gives black; outside that, a channel can leave its
    // range.
    const auto escurece = [percentual](int canal) { return (canal * (100 - percentual) + 50) / 100; };
    return {escurece(cor.red()), escurece(cor.green()), escurece(cor.blue())};
}
