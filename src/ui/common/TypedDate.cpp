/*
 * Turns typed text into a date and into the form it is stored in. The limits are left to read(),
 * so a real day outside them still gets its stored form and still counts for namesADay(). The
 * setters share assign(), whose one signal tells bindings to read again what is derived from the
 * text, the limits and the fallback.
 */
#include "ui/common/TypedDate.h"

#include "i18n/DateFormatter.h"
#include "i18n/Language.h"

#include <QRegularExpression>

namespace {

// Any day that exists, whatever the limits: year first as stored ("1950-3-12"), or
// day first as people write it ("12/3/1950", "12-3-1950", "12.3.1950"). A two-digit
// year could be of either century, so the year always has four digits.
QDate parsed(const QString& text) {
    static const QRegularExpression yearFirst(QStringLiteral("^([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})$"));
    // The back reference asks for the same separator twice: "12/3/1950" matches, "12/3-1950" does
    // not.
    static const QRegularExpression dayFirst(QStringLiteral("^([0-9]{1,2})([/.-])([0-9]{1,2})\\2([0-9]{4})$"));
    const QString latin = Language::latinDigits(text.trimmed());
    // Numbers that fit the pattern but name no day, as in 2025-02-30, give an invalid QDate here,
    // without a try at the other order.
    if (const QRegularExpressionMatch match = yearFirst.match(latin); match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    if (const QRegularExpressionMatch match = dayFirst.match(latin); match.hasMatch())
        return QDate(match.captured(4).toInt(), match.captured(3).toInt(), match.captured(1).toInt());
    return {};
}

} // namespace

QDate TypedDate::read(const QString& text, QDate first, QDate last) {
    const QDate date = parsed(text);
    // Both limits are themselves allowed dates.
    if (!date.isValid() || (first.isValid() && date < first) || (last.isValid() && date > last))
        return {};
    return date;
}

bool TypedDate::acceptable(const QString& text, QDate first, QDate last) {
    return text.trimmed().isEmpty() || read(text, first, last).isValid();
}

QString TypedDate::storedText(const QString& text) {
    const QDate date = parsed(text);
    return date.isValid() ? DateFormatter::dateText(date) : text.trimmed();
}

template <typename T>
void TypedDate::assign(T& member, const T& value) {
    if (member == value)
        return;
    member = value;
    emit changed();
}

void TypedDate::setText(const QString& text) { assign(m_text, text); }

void TypedDate::setFirstDate(QDate date) { assign(m_firstDate, date); }

void TypedDate::setLastDate(QDate date) { assign(m_lastDate, date); }

void TypedDate::setFallbackDate(QDate date) { assign(m_fallbackDate, date); }

QDate TypedDate::pickerDate() const {
    const QDate date = read(m_text, m_firstDate, m_lastDate);
    return date.isValid() ? date : m_fallbackDate;
}

bool TypedDate::namesADay() const { return parsed(m_text).isValid(); }
