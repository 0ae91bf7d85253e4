/*
 * Converts between timestamp text, QDateTime and a date with the microseconds since midnight.
 * parse() first reads the text as local time and, if that fails, cuts off a zone and reads the
 * rest with the same parseLocal(). toText() writes one fixed layout whose fraction has three or
 * six digits.
 */
#include "data/LocalTimestamp.h"

#include <QRegularExpression>

namespace {

constexpr qint64 kMicrosPerSecond = 1000000;
constexpr qint64 kMicrosPerMinute = 60 * kMicrosPerSecond;
constexpr qint64 kMicrosPerHour = 60 * kMicrosPerMinute;

// Reads `count` decimal digits at `pos`; -1 when any is missing or not a digit.
int digits(QStringView text, qsizetype pos, int count) {
    // Checked before any character is read, so callers may ask for positions past the end.
    if (pos + count > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[pos + i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The stored form and its shorter variants, without a zone.
std::optional<LocalTimestamp> parseLocal(QStringView text) {
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    // A day read from positions 8 and 9 proves that the text has ten characters, so positions 4
    // and 7 can be looked at.
    if (year < 0 || month < 0 || day < 0 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    // A date alone stands for midnight.
    if (text.size() == 10)
        return LocalTimestamp(date, 0);
    if (text[10] != u'T' && text[10] != u' ')
        return std::nullopt;

    qsizetype pos = 11;
    const int hour = digits(text, pos, 2);
    if (hour < 0 || hour > 23)
        return std::nullopt;
    pos += 2;
    int minute = 0;
    int second = 0;
    qint64 fraction = 0;
    // Minutes, seconds and fraction are optional, each only after the one before: "2024-05-01T09"
    // is read as 09:00.
    if (pos < text.size() && text[pos] == u':') {
        minute = digits(text, pos + 1, 2);
        if (minute < 0 || minute > 59)
            return std::nullopt;
        pos += 3;
        if (pos < text.size() && text[pos] == u':') {
            second = digits(text, pos + 1, 2);
            if (second < 0 || second > 59)
                return std::nullopt;
            pos += 3;
            if (pos < text.size() && (text[pos] == u'.' || text[pos] == u',')) {
                ++pos;
                const qsizetype start = pos;
                // The first digit is worth 100000 microseconds and each further one a tenth of
                // that: ".25" gives 200000 + 50000 = 250000.
                qint64 scale = 100000;
                while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
                    fraction += (text[pos].unicode() - u'0') * scale; // digits past the sixth count for nothing
                    scale /= 10;
                    ++pos;
                }
                // A point or comma needs at least one digit after it.
                if (pos == start)
                    return std::nullopt;
            }
        }
    }
    // Anything left over is refused, including a zone, which is what sends parse() to its second
    // attempt.
    if (pos != text.size())
        return std::nullopt;
    return LocalTimestamp(date, hour * kMicrosPerHour + minute * kMicrosPerMinute + second * kMicrosPerSecond + fraction);
}

// Fills the field from the right with leading zeros, so 7 in two places becomes "07", and moves
// `out` past it. Digits that do not fit are dropped from the left.
void appendDigits(char*& out, qint64 value, int count) {
    for (int i = count - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    out += count;
}

} // namespace

LocalTimestamp::LocalTimestamp(QDate date, qint64 microsecondOfDay)
    : m_julianDay(date.isValid() ? date.toJulianDay() : kInvalidDay), m_microsecond(microsecondOfDay) {}

LocalTimestamp LocalTimestamp::fromDateTime(const QDateTime& dateTime) {
    const QDateTime local = dateTime.toLocalTime();
    // Widened before multiplying, since the microseconds of a day exceed a 32-bit int. The source
    // has only milliseconds, so the last three digits are zero.
    return LocalTimestamp(local.date(), qint64(local.time().msecsSinceStartOfDay()) * 1000);
}

std::optional<LocalTimestamp> LocalTimestamp::parse(QStringView text) {
    if (auto local = parseLocal(text))
        return local;
    // The counts of a month compare the stored text, so a zone is not applied: a
    // time shows on the day and in the month it is counted in, on any machine.
    static const QRegularExpression zoned(QStringLiteral("^(.{11,}?)(?:Z|[+-][0-9]{2}(?::?[0-9]{2})?)$"));
    const QRegularExpressionMatch match = zoned.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // "2024-05-01T09:30+02:00" leaves "2024-05-01T09:30", and the hour stays 9.
    return parseLocal(match.capturedView(1));
}

QDateTime LocalTimestamp::toDateTime() const {
    // Microseconds below a whole millisecond are cut off, not rounded: 1999 becomes 1 ms.
    return QDateTime(date(), QTime::fromMSecsSinceStartOfDay(int(m_microsecond / 1000)));
}

QString LocalTimestamp::toText() const {
    if (!isValid())
        return {};
    const QDate day = date();
    // The longest text takes 26 characters: 19 up to the seconds, the point and six digits.
    char buffer[32];
    char* out = buffer;
    appendDigits(out, day.year(), 4);
    *out++ = '-';
    appendDigits(out, day.month(), 2);
    *out++ = '-';
    appendDigits(out, day.day(), 2);
    *out++ = 'T';
    appendDigits(out, m_microsecond / kMicrosPerHour, 2);
    *out++ = ':';
    appendDigits(out, m_microsecond / kMicrosPerMinute % 60, 2);
    *out++ = ':';
    appendDigits(out, m_microsecond / kMicrosPerSecond % 60, 2);
    *out++ = '.';
    appendDigits(out, m_microsecond / 1000 % 1000, 3);
    // The last three digits appear only when they are not all zero: 250000 microseconds give
    // ".250", 250500 give ".250500".
    if (m_microsecond % 1000 != 0)
        appendDigits(out, m_microsecond % 1000, 3);
    return QString::fromLatin1(buffer, out - buffer);
}
