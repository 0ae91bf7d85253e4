#pragma once

#include <QLocale>
#include <QString>

// Text choice by the language setting. Read at every call: a text chosen during a
// build is always in the language current at that build.
namespace Language {

bool isArabic();
QString pickText(const QString& arabic, const QString& english);
Qt::LayoutDirection direction();

// The toolkit locale of a language code: "ar" is Arabic, every other code English.
QLocale localeFor(const QString& code);

// `text` with every decimal digit of any script (Arabic-Indic ٠-٩ among them) as the
// Latin digit of the same value: the interface writes 0-9 in both languages, as the
// clinics write phone numbers, dates and doses.
QString latinDigits(QString text);

} // namespace Language
