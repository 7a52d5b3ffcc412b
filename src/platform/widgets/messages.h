#pragma once

void showError(const QString& text);
void showInformation(const QString& text);
/// True for "Sim".
bool askYesNo(const QString& question);

/// The window over which a new dialog belongs.
QWidget* topWindow();

/// The file dialogs give "" when cancelled. A filter is written "Imagens (*.jpg *.png);;Todos (*)".
QString chooseFileToOpen(const QString& title, const QString& filter = {});
/// Several files at once; none when cancelled.
QStringList chooseFilesToOpen(const QString& title, const QString& filter = {});
QString chooseFileToSave(const QString& title, const QString& proposedName, const QString& filter = {});
QString chooseFolder(const QString& title, const QString& start = {});
