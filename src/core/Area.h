#pragma once

#include "core/forms/ufrmSimples.h"

/// An entry of the main menu.
struct MenuEntry {
    /// "Impressão > Financeiro"
    QString path;
    QString caption;
    /// The rights code; 0 for none.
    int Tag = 0;
    /// The class of the form that it opens.
    QString form;
    Handler open;

    QString icon = {}, toolBarCaption = {}, toolBarHint = {};
    int toolBarTag = 0;
    /// Registered under its right, but shown to nobody in the menu.
    bool visible = true;

    /// Also a button of the main tool bar, under the same right unless it has its own.
    MenuEntry onToolBar(const QString& iconName, const QString& buttonCaption, int ownTag = -1) &&
    {
        icon = iconName;
        toolBarCaption = buttonCaption;
        toolBarTag = ownTag < 0 ? Tag : ownTag;
        return std::move(*this);
    }
    MenuEntry hinted(const QString& hint) &&
    {
        toolBarHint = hint;
        return std::move(*this);
    }
    /// Not in the menu: its tool bar button, or TfrmPrincipal::openHidden, opens it under its right.
    MenuEntry hidden() &&
    {
        visible = false;
        return std::move(*this);
    }
};

/// Runs once, when the main window first appears; the lowest `order` first.
struct StartupCheck {
    int order;
    Handler run;
};

/// What a folder of the program adds to the main window.
struct Area {
    std::vector<MenuEntry> menu;
    std::vector<StartupCheck> checks = {};
};

/// An entry that opens the form inside the main window.
template <class Form>
MenuEntry entry(const QString& path, const QString& caption, int Tag)
{
    return {path, caption, Tag, classNameOf(typeid(Form)), [] { Geral.CriaForm<Form>(); }};
}

template <class Form>
MenuEntry modalEntry(const QString& path, const QString& caption, int Tag)
{
    return {path, caption, Tag, classNameOf(typeid(Form)), [] { Form().ShowModal(); }};
}
