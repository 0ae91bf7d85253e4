/*
 * Cuts an over-long text to `limit` code units, or one fewer, plus an ellipsis.
 */
#include "ui/common/ShownText.h"

QString ShownText::bounded(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    qsizetype end = limit;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}
