#pragma once

#include <QString>
#include <QStringList>

// The texts of an exported or printed report, in the language of the settings.
struct ReportLabels {
    bool arabic = false;
    QString title;
    QString headerPhone;
    // The columns of a report's table, one row per month: the month, new patients,
    // prescriptions, appointments, completed, cancelled, no-show, scheduled,
    // completion rate, no-show rate.
    QStringList columns;

    static ReportLabels current();
    static ReportLabels of(bool arabic);

    // "March 2025" in the report's language.
    QString monthOf(int year, int month) const;
    // "March" in the report's language.
    QString monthName(int month) const;
    // "March 2025" for a month, "2025" for a whole year (month 0).
    QString period(int year, int month) const;
};
