#pragma once

#include "support/FormTest.h"

/// Shows every page of a form. It fails on a form that does not fit the screen, and on any error box. Under
/// tools/gallery it also writes the pictures.
///
/// Each menu entry is walked by itself, and its "Visualizar" is pressed. A dialog gets a scene in its area's
/// gallery.cpp:
///
///     TEST_F(Gallery, TfrmParcela)
///     {
///         TfrmParcela dialog(idFatura);
///         show(dialog);
///     }
class Gallery : public FormTest {
protected:
    /// Shows a form modally and photographs it.
    void show(TfrmSimples& form, const QString& suffix = {});
    /// Photographs the next modal window, and cancels it.
    Answer photographed(const QString& suffix = {});
    /// Photographs the next message box, which must hold this text, and closes it.
    Answer photographedMessage(const QString& text, const QString& suffix);
    /// A picture of each page of an open form, named after its class. A preview gives a PDF, named after its template.
    void photograph(QWidget& form, const QString& suffix = {});

    /// Where a picture or a PDF goes: the gallery's folder, or else the test's own.
    QString pathOf(const QString& fileName) const;

private:
    void photographPages(QWidget& form, QWidget& part, const QString& name);
};
