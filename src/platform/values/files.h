#pragma once

// Whole files. A failure raises an Error that names the file.

QByteArray readFile(const QString& path);
/// Writes under a temporary name and renames, so that a failure leaves what was there before and nothing else.
void writeFile(const QString& path, const QByteArray& content);

/// The last element of a name that came from outside, fit to be a file's name in a folder of ours.
QString safeFileName(const QString& name);
