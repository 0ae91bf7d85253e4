/*
 * Reads typed times and keeps one optional time, which setText(), start() and the steps change
 * through set(), so that only a real change is signalled. Typed text passes through read() first,
 * so a text that is no time never replaces the one held. Until a time is set, hour and minute
 * count as zero, and a first step therefore starts from midnight.
 */
#include "ui/common/TimePickerModel.h"

#include "data/Appointment.h"
#include "data/Clock.h"
#include "i18n/Language.h"

#include <QRegularExpression>

std::optional<QTime> TimePickerModel::read(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,2}):(\\d{2})\\s*(?:(am|a\\.m\\.|ص)|(pm|p\\.m\\.|م))?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(Language::latinDigits(text.trimmed()));
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const bool am = match.hasCaptured(3);
    const bool pm = match.hasCaptured(4);
    if (am || pm) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 % 12 is 0, so 12 AM becomes hour 0 and 12 PM hour 12; 2 PM becomes 14.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    const QTime time(hour, match.captured(2).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
}

QString TimePickerModel::labelOf(const QString& text) {
    const std::optional<QTime> time = read(text);
    return time ? Appointment::timeLabelOf(time->toString(QStringLiteral("HH:mm"))) : QString();
}

void TimePickerModel::setText(const QString& text) {
    if (const std::optional<QTime> time = read(text))
        set(*time);
}

int TimePickerModel::hour12() const {
    const int onDial = hour() % 12;
    return onDial == 0 ? 12 : onDial;
}

QString TimePickerModel::label() const { return m_time ? Appointment::timeLabelOf(text()) : QString(); }

void TimePickerModel::start(const QString& text) {
    const QTime now = Clock::now().time();
    set(read(text).value_or(QTime(now.hour(), now.minute())));
}

void TimePickerModel::stepHour(int hours) { set(QTime(hour(), minute()).addSecs(hours * 3600)); }

void TimePickerModel::stepMinute(int minutes) {
    // The hour stays: the minute column turns on its own, as a clock's hand would be set.
    // A typed 9:07 stepped by five goes to 9:10 or 9:05, back on the picker's marks.
    int from = minute();
    // From 9:07, a step of +5 starts at 5 and lands on 10; a step of -5 starts at 10 and lands on
    // 5.
    if (minutes % 5 == 0 && from % 5 != 0)
        from = minutes > 0 ? from - from % 5 : from + 5 - from % 5;
    // C++ keeps the sign in a remainder: 0 - 5 gives -5, and adding 60 makes it 55.
    const int turned = ((from + minutes) % 60 + 60) % 60;
    set(QTime(hour(), turned));
}

void TimePickerModel::setPm(bool pm) {
    if (pm != this->pm())
        stepHour(12);
}

void TimePickerModel::set(QTime time) {
    if (m_time == time)
        return;
    m_time = time;
    emit changed();
}
