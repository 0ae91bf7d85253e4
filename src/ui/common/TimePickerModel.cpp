#include "ui/common/TimePickerModel.h"

#include "data/Appointment.h"
#include "data/Clock.h"
#include "i18n/Language.h"

#include <QRegularExpression>

std::optional<QTime> TimePickerModel::read(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(Language::latinDigits(text.trimmed()));
    if (!match.hasMatch())
        return std::nullopt;
    const QTime time(match.captured(1).toInt(), match.captured(2).toInt());
    if (!time.isValid())
        return std::nullopt;
    return time;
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
    const int turned = ((minute() + minutes) % 60 + 60) % 60;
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
