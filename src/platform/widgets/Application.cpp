#include "platform/widgets/Application.h"

#include "platform/widgets/events.h"

namespace {

/// An icon that is made when it is first drawn or measured.
class DeferredIcon : public QIconEngine {
public:
    explicit DeferredIcon(std::function<QIcon()> make) : make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    const QIcon& icon()
    {
        if (make)
            made = std::exchange(make, {})();
        return made;
    }

    std::function<QIcon()> make;
    QIcon made;
};

class HouseStyle : public QProxyStyle {
public:
    HouseStyle() : QProxyStyle("Fusion") {}

    /// Every tool bar asks for the picture of its overflow button when it is made, and reading that picture loads
    /// every image plug-in; the button is seldom shown.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        return QIcon(new DeferredIcon([this, icon] { return QProxyStyle::standardIcon(icon, nullptr, nullptr); }));
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        // A combo box drops a list that scrolls, not a menu as tall as the screen.
        if (hint == SH_ComboBox_Popup || hint == SH_EtchDisabledText)
            return false;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    /// A tab bar that is short of room narrows the room round its captions (see FittingTabs).
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_TabBarTabHSpace && widget)
            if (const QVariant space = widget->property("tabSpace"); space.isValid())
                return space.toInt();
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    /// Combo boxes are as tall as edits, so that the captions of a row line up.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        if (type == CT_ComboBox || type == CT_LineEdit)
            size.setHeight(option->fontMetrics.height() + 8);
        return size;
    }
};

QPalette housePalette(const QColor& accent)
{
    QPalette palette(QColor(240, 241, 243));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(245, 247, 250));
    palette.setColor(QPalette::Highlight, accent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(130, 130, 130));
    // A record that is only being looked at is disabled, and must still be easy to read.
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(247, 247, 248));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(70, 70, 70));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(95, 95, 95));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(135, 135, 135));
    return palette;
}

} // namespace

Application::Application(int& argc, char** argv, const QString& title, const QColor& accent) : QApplication(argc, argv)
{
    // Without TZ, the C library looks at the zone file again for every date that is read.
    if (!qEnvironmentVariableIsSet("TZ") && QFile::exists("/etc/localtime"))
        qputenv("TZ", ":/etc/localtime");

    setApplicationName(title);
    setApplicationDisplayName(title);
    setStyle(new HouseStyle);
    setPalette(housePalette(accent));
    setFont(QFont("Liberation Sans", 9));
    QIcon::setThemeSearchPaths(
        QIcon::themeSearchPaths() +
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory));
    QIcon::setThemeName("breeze");

    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    auto* translator = new QTranslator(this);
    if (translator->load(brazil, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const quint64 before = commitsSoFar();
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // Not now: the event may be a paint, and a box would start it again. Work that was stored before the failure
        // is told as stored, as a guarded action's is.
        later(this, [error = std::current_exception(), committed = commitsSoFar() != before] {
            const Handler fails = [error] { std::rethrow_exception(error); };
            committed ? void(guardedAfterCommit(fails, "A alteração foi gravada.", "concluir a operação")) : fails();
        });
        return true;
    }
}
