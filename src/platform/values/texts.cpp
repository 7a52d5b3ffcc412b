/*
 * Steps through a text by surrogate pairs, so that counting and cutting take a pair as one
 * character; half a pair standing alone counts as one too.
 */
#include "platform/values/texts.h"

namespace {

bool pairAt(const QString& text, qsizetype at)
{
    return at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
}

} // namespace

qsizetype characterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); at += pairAt(text, at) ? 2 : 1)
        ++count;
    return count;
}

QString firstCharacters(const QString& text, qsizetype count)
{
    qsizetype end = 0;
    for (qsizetype taken = 0; taken < count && end < text.size(); ++taken)
        end += pairAt(text, end) ? 2 : 1;
    return text.first(end);
}

QString lastCharacters(const QString& text, qsizetype count)
{
    qsizetype start = text.size();
    // Looks two units back for a pair: with a letter and an emoji, 3 units, the first step goes
    // from 3 to 1.
    for (qsizetype taken = 0; taken < count && start > 0; ++taken)
        start -= start > 1 && pairAt(text, start - 2) ? 2 : 1;
    return text.sliced(start);
}
