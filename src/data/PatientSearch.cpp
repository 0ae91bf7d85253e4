#include "data/PatientSearch.h"

namespace {

bool isIgnoredMark(char16_t c) {
    return (c >= 0x064B && c <= 0x065F) // tashkeel
           || c == 0x0670               // superscript alef
           || (c >= 0x06D6 && c <= 0x06ED) // Quranic marks
           || c == 0x0640;              // tatweel
}

// A phone number is written with digits, spaces and a few separators, nothing else.
bool looksLikePhone(QStringView text) {
    bool digit = false;
    for (const QChar c : text) {
        if (c.isDigit())
            digit = true;
        else if (!c.isSpace() && !QStringView(u"+-()./").contains(c))
            return false;
    }
    return digit;
}

} // namespace

PatientSearch::PatientSearch(QStringView text)
    : m_text(text.toString()), m_folded(fold(text)),
      m_words(m_folded.split(QChar(u' '), Qt::SkipEmptyParts)),
      m_digits(looksLikePhone(text) ? digits(text) : QString()) {}

QString PatientSearch::fold(QStringView text) {
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (isIgnoredMark(u))
            continue;
        switch (u) {
        case 0x0622: // آ
        case 0x0623: // أ
        case 0x0625: // إ
        case 0x0671: // ٱ
            folded.append(QChar(0x0627));
            break;
        case 0x0629: // ة
            folded.append(QChar(0x0647));
            break;
        case 0x0649: // ى
            folded.append(QChar(0x064A));
            break;
        default:
            if (c.isSpace())
                folded.append(u' ');
            else if (u >= 0x80 && c.isDigit())
                folded.append(QChar(u'0' + c.digitValue()));
            else
                folded.append(c.toCaseFolded());
        }
    }
    return folded;
}

QString PatientSearch::digits(QStringView text) {
    QString result;
    for (const QChar c : text) {
        if (c.isDigit())
            result.append(QChar(u'0' + c.digitValue()));
    }
    return result;
}

bool PatientSearch::matches(QStringView name, QStringView phone) const {
    if (m_words.isEmpty()) // spaces only: taken as they are
        return name.contains(m_text) || phone.contains(m_text);
    if (!m_digits.isEmpty() && digits(phone).contains(m_digits))
        return true;
    const QString foldedName = fold(name);
    bool all = true;
    for (const QString& word : m_words)
        all = all && foldedName.contains(word);
    return all || fold(phone).contains(m_folded);
}
