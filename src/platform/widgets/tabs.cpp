#include "platform/widgets/tabs.h"

namespace {

/// The house style reads the room round a tab's caption from this property of its tab bar.
constexpr char tabSpace[] = "tabSpace";

class FittingTabBar : public QTabBar {
public:
    /// Chooses the room round the captions for the width that the pages have, and lays the tabs out again when that
    /// changes.
    void fit()
    {
        if (fitting || !parentWidget())
            return;
        fitting = true;
        const int usual = usualSpace(), current = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
        int contents = 0, shown = 0;
        for (int tab = 0; tab < count(); ++tab) {
            if (isTabVisible(tab)) {
                contents += QTabBar::tabSizeHint(tab).width() - current;
                ++shown;
            }
        }
        // The tab bar starts a little in from the edge of the pages, and the tab in front stands out a little.
        const int room = parentWidget()->width() - 16;
        const int space = shown == 0 ? usual : std::clamp((room - contents) / shown, least, usual);
        if (space != current) {
            setProperty(tabSpace, space == usual ? QVariant() : QVariant(space));
            setIconSize(iconSize()); // lays the tabs out again
        }
        fitting = false;
    }

private:
    static constexpr int least = 8;

    int usualSpace() const
    {
        const QVariant held = property(tabSpace);
        auto* self = const_cast<FittingTabBar*>(this);
        self->setProperty(tabSpace, QVariant());
        const int usual = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
        self->setProperty(tabSpace, held);
        return usual;
    }

    void tabLayoutChange() override { fit(); }

    bool fitting = false;
};

} // namespace

FittingTabs::FittingTabs()
{
    setTabBar(new FittingTabBar);
}

void FittingTabs::resizeEvent(QResizeEvent* event)
{
    static_cast<FittingTabBar*>(tabBar())->fit();
    QTabWidget::resizeEvent(event);
}
