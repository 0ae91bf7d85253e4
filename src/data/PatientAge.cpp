#include "data/PatientAge.h"

namespace {

// The Arabic counted noun: its own words for one and two, the plural for three to
// ten, the singular after eleven and more (accusative) and after none (genitive).
struct ArabicNoun {
    const char16_t* one;
    const char16_t* two;
    const char16_t* plural;
    const char16_t* many;
    const char16_t* none;
};

QString counted(int count, const ArabicNoun& noun) {
    if (count == 1)
        return QString::fromUtf16(noun.one);
    if (count == 2)
        return QString::fromUtf16(noun.two);
    const char16_t* word = count == 0 ? noun.none : count <= 10 ? noun.plural : noun.many;
    return QStringLiteral("%1 ").arg(count) + QString::fromUtf16(word);
}

} // namespace

std::optional<PatientAge> PatientAge::between(const QDate& born, const QDate& day) {
    if (!born.isValid() || !day.isValid() || born > day)
        return std::nullopt;
    // Not yet complete until the day of the month of the birth.
    const int notYet = day.day() < born.day() ? 1 : 0;
    const int months = (day.year() - born.year()) * 12 + day.month() - born.month() - notYet;
    if (months < 1)
        return PatientAge(int(born.daysTo(day)), Unit::Days);
    if (months < 24)
        return PatientAge(months, Unit::Months);
    int years = day.year() - born.year();
    if (day.month() < born.month() || (day.month() == born.month() && day.day() < born.day()))
        --years;
    return PatientAge(years, Unit::Years);
}

QString PatientAge::english() const {
    switch (m_unit) {
    case Unit::Days:
        return m_count == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(m_count);
    case Unit::Months:
        return m_count == 1 ? QStringLiteral("1 month") : QStringLiteral("%1 months").arg(m_count);
    case Unit::Years:
        break;
    }
    return QStringLiteral("%1 yrs").arg(m_count);
}

QString PatientAge::arabic() const {
    switch (m_unit) {
    case Unit::Days:
        return counted(m_count, {u"يوم واحد", u"يومان", u"أيام", u"يومًا", u"يوم"});
    case Unit::Months:
        return counted(m_count, {u"شهر واحد", u"شهران", u"شهور", u"شهرًا", u"شهر"});
    case Unit::Years:
        break;
    }
    return counted(m_count, {u"سنة واحدة", u"سنتان", u"سنوات", u"سنة", u"سنة"});
}
