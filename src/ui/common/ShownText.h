#pragma once

#include <QString>

// Texts of records as lists, cards and details draw them: a bounded prefix. A record
// can hold megabytes (a restored file, a paste from before the forms had limits), and
// laying such a text out stalls the whole window even where it is elided to one line.
// The record itself stays whole for editing, printing and backups.
class ShownText {
public:
    // More than any line of a list or a card can show before it elides.
    static constexpr qsizetype lineLimit = 500;
    // More than any text the forms take, so only an outsized one is cut.
    static constexpr qsizetype blockLimit = 20000;

    static QString line(const QString& text) { return bounded(text, lineLimit); }
    static QString block(const QString& text) { return bounded(text, blockLimit); }
    // The first `limit` characters and "…" when the text is longer; a character made
    // of two code units is never split.
    static QString bounded(const QString& text, qsizetype limit);
};
