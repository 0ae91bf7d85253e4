/*
 * Turns dates into text in two ways: format() takes names from the locale of the given code, while
 * the other functions use one fixed locale.
 */
#include "i18n/DateFormatter.h"

#include "i18n/Language.h"

namespace {
// Fixed patterns use the C locale so digits and separators never follow the language.
const QLocale kFixed = QLocale::c();
} // namespace

// The Arabic locale can write ٢٠٢٥; latinDigits() makes it 2025 and leaves the names alone.
QString DateFormatter::format(const QDate& date, const QString& pattern, const QString& code) {
    return Language::latinDigits(Language::localeFor(code).toString(date, pattern));
}

QString DateFormatter::dateText(const QDate& date) { return kFixed.toString(date, QStringLiteral("yyyy-MM-dd")); }

QString DateFormatter::timeText(const QTime& time) { return kFixed.toString(time, QStringLiteral("HH:mm")); }

QString DateFormatter::minuteStamp(const QDateTime& moment) {
    return kFixed.toString(moment, QStringLiteral("yyyy-MM-dd HH:mm"));
}

// Hyphens in the time, since Windows allows no colon in file names.
QString DateFormatter::fileStamp(const QDateTime& moment) {
    return kFixed.toString(moment, QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}
