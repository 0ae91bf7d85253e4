/*
 * Holds the report's fixed texts in Arabic and English and formats its month and period names. A
 * set of labels remembers its language in the arabic field, so names formatted later match its
 * titles even if the setting has changed since.
 */
#include "features/reports/ReportLabels.h"

#include "i18n/DateFormatter.h"
#include "i18n/Language.h"

#include <QDate>

ReportLabels ReportLabels::current() { return of(Language::isArabic()); }

// Both languages must list the same ten columns in the same order, because the CSV and the printed
// table fill them by position.
ReportLabels ReportLabels::of(bool arabic) {
    if (arabic)
        return {.arabic = true,
                .title = QStringLiteral("تقرير العيادة"),
                .headerPhone = QStringLiteral("هاتف"),
                .columns = {QStringLiteral("الشهر"), QStringLiteral("مرضى جدد"), QStringLiteral("الوصفات الطبية"),
                            QStringLiteral("إجمالي المواعيد"), QStringLiteral("مكتملة"), QStringLiteral("ملغاة"),
                            QStringLiteral("لم يحضر"), QStringLiteral("مجدولة"), QStringLiteral("نسبة الاكتمال %"),
                            QStringLiteral("نسبة عدم الحضور %")}};
    return {.arabic = false,
            .title = QStringLiteral("Clinic report"),
            .headerPhone = QStringLiteral("Phone"),
            .columns = {QStringLiteral("Month"), QStringLiteral("New patients"), QStringLiteral("Prescriptions"),
                        QStringLiteral("Appointments"), QStringLiteral("Completed"), QStringLiteral("Cancelled"),
                        QStringLiteral("No-show"), QStringLiteral("Scheduled"), QStringLiteral("Completion rate %"),
                        QStringLiteral("No-show rate %")}};
}

QString ReportLabels::monthOf(int year, int month) const {
    // The first is a day that every month has, so only the month needs to be valid.
    return DateFormatter::format(QDate(year, month, 1), QStringLiteral("MMMM yyyy"),
                                 arabic ? QStringLiteral("ar") : QStringLiteral("en"));
}

QString ReportLabels::monthName(int month) const {
    // The year 2000 only completes the date and is cut off again: "March 2000" is split at its
    // first space and leaves "March".
    return monthOf(2000, month).section(u' ', 0, 0);
}

QString ReportLabels::period(int year, int month) const {
    return month == 0 ? QString::number(year) : monthOf(year, month);
}
