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

} // namespace Language
