#pragma once

// Texts counted and cut by characters, as the peers that take a text of so many characters count them. A character
// beyond the first 65,536 takes two units of a QString; cut between them, it would reach the peer as a "?" or worse.

qsizetype characterCount(const QString& text);
/// The first `count` characters, or the whole text when it has no more.
QString firstCharacters(const QString& text, qsizetype count);
/// The last `count` characters, or the whole text when it has no more.
QString lastCharacters(const QString& text, qsizetype count);
