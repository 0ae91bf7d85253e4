/*
 * Answers language questions from the setting in AppServices; localeFor() and latinDigits() depend
 * on their argument alone.
 */
#include "i18n/Language.h"

#include "settings/AppServices.h"

namespace Language {

bool isArabic() { return AppServices::instance().isArabic(); }

QString pickText(const QString& arabic, const QString& english) { return isArabic() ? arabic : english; }

Qt::LayoutDirection direction() { return isArabic() ? Qt::RightToLeft : Qt::LeftToRight; }

QLocale localeFor(const QString& code) {
    return code == QLatin1String("ar") ? QLocale(QLocale::Arabic, QLocale::Egypt)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

QString latinDigits(QString text) {
    for (QChar& character : text) {
        // True for decimal digits only, so digitValue() is 0 to 9: '٣' gives 3 and becomes '3',
        // while '²' stays.
        if (character.isDigit())
            character = QChar(u'0' + character.digitValue());
    }
    return text;
}

} // namespace Language
