#pragma once

/// Pages whose tabs all stay in view: when their captions do not fit side by side, the room round each caption
/// narrows, down to a few pixels, before the tab bar falls back to its scroll arrows.
class FittingTabs : public QTabWidget {
public:
    FittingTabs();

private:
    void resizeEvent(QResizeEvent* event) override;
};
