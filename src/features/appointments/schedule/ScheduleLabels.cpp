/*
 * Builds the texts of the printed schedule in Arabic or English and formats the values that go
 * into them. The language is chosen once, when `of` fills the struct, and is kept in `arabic`. The
 * formatting methods read that flag and not the settings, so a document keeps one language even if
 * the setting changes while it is being made.
 */
#include "features/appointments/schedule/ScheduleLabels.h"

#include "i18n/DateFormatter.h"
#include "i18n/Language.h"

namespace {

// Reads up to the terminating null, so both texts have to be null-terminated, as u"" literals are.
QString pick(bool arabic, const char16_t* inArabic, const char16_t* inEnglish) {
    return QString::fromUtf16(arabic ? inArabic : inEnglish);
}

} // namespace

ScheduleLabels ScheduleLabels::current() { return of(Language::isArabic()); }

// The initializers have to follow the order in which the fields are declared. Both column lists
// keep the same seven positions, since a heading is found only by its index.
ScheduleLabels ScheduleLabels::of(bool arabic) {
    return {
        .arabic = arabic,
        .title = pick(arabic, u"جدول المواعيد", u"Appointment Schedule"),
        .headerPhone = pick(arabic, u"هاتف", u"Phone"),
        .tableColumns = arabic ? QStringList{QStringLiteral("الوقت"), QStringLiteral("المريض"), QStringLiteral("الهاتف"),
                                             QStringLiteral("النوع"), QStringLiteral("المدة"), QStringLiteral("الحالة"),
                                             QStringLiteral("ملاحظات")}
                               : QStringList{QStringLiteral("Time"), QStringLiteral("Patient"), QStringLiteral("Phone"),
                                             QStringLiteral("Type"), QStringLiteral("Duration"), QStringLiteral("Status"),
                                             QStringLiteral("Notes")},
        .noAppointments = pick(arabic, u"لا توجد مواعيد", u"No appointments"),
        // The same Arabic words in both languages, as the book shows them.
        .unknownPatient = QStringLiteral("غير محدد"),
    };
}

QString ScheduleLabels::day(const QDate& day) const {
    return arabic ? DateFormatter::format(day, QStringLiteral("dddd، d MMMM yyyy"), QStringLiteral("ar"))
                  : DateFormatter::format(day, QStringLiteral("dddd, d MMMM yyyy"), QStringLiteral("en"));
}

// A plain %1 writes the same digits in both languages: 12 gives "12 appointments" or "12 موعد".
QString ScheduleLabels::count(qsizetype appointments) const {
    return QStringLiteral("%1 %2").arg(appointments).arg(pick(arabic, u"موعد", u"appointments"));
}

QString ScheduleLabels::duration(qint64 minutes) const {
    return QStringLiteral("%1 %2").arg(minutes).arg(pick(arabic, u"دقيقة", u"min"));
}

// The comparison is exact and case-sensitive: "no_show" becomes "No Show", while "No_Show" would
// come back unchanged.
QString ScheduleLabels::status(const QString& stored) const {
    if (stored == u"scheduled")
        return pick(arabic, u"مجدول", u"Scheduled");
    if (stored == u"completed")
        return pick(arabic, u"مكتمل", u"Completed");
    if (stored == u"cancelled")
        return pick(arabic, u"ملغي", u"Cancelled");
    if (stored == u"no_show")
        return pick(arabic, u"لم يحضر", u"No Show");
    return stored;
}

QString ScheduleLabels::unreadable(qsizetype appointments) const {
    if (appointments == 0)
        return {};
    // One has its own wording without a placeholder; from two on the number is filled in, so 3
    // gives "3 appointments could not be read".
    if (appointments == 1)
        return pick(arabic, u"تعذرت قراءة موعد واحد", u"1 appointment could not be read");
    return (arabic ? QStringLiteral("تعذرت قراءة %1 من المواعيد") : QStringLiteral("%1 appointments could not be read"))
        .arg(appointments);
}
