#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The texts of the printed day's schedule, in the language of the settings.
struct ScheduleLabels {
    bool arabic = false;
    QString title;
    QString headerPhone;
    QStringList tableColumns; // time, patient, phone, type, duration, status, notes
    QString noAppointments;
    QString unknownPatient;

    static ScheduleLabels current();
    static ScheduleLabels of(bool arabic);

    // "Sunday, 15 March 2026", with the day's names in the document's language.
    QString day(const QDate& day) const;
    // "12 appointments".
    QString count(qsizetype appointments) const;
    // "30 min".
    QString duration(qint64 minutes) const;
    // A stored status in the document's language; an unknown one as it is stored.
    QString status(const QString& stored) const;
    // "2 appointments could not be read"; empty when none.
    QString unreadable(qsizetype appointments) const;
};
