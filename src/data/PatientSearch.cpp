#include "data/PatientSearch.h"

namespace {

bool isIgnoredMark(char32_t c) {
    return (c >= 0x064B && c <= 0x065F)    // tashkeel
           || c == 0x0670                  // superscript alef
           || (c >= 0x06D6 && c <= 0x06ED) // Quranic marks
           || c == 0x0640;                 // tatweel
}

// Appends the folded form of one character.
void appendFolded(QString& out, char32_t c) {
    if (c < 0x80) {
        out.append(QChar(c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : (c == u'\t' || c == u'\n' ? u' ' : c)));
        return;
    }
    if (isIgnoredMark(c))
        return;
    switch (c) {
    case 0x0622: // آ
    case 0x0623: // أ
    case 0x0625: // إ
    case 0x0671: // ٱ
        out.append(QChar(0x0627));
        return;
    case 0x0629: // ة
        out.append(QChar(0x0647));
        return;
    case 0x0649: // ى
        out.append(QChar(0x064A));
        return;
    default:
        break;
    }
    if (QChar::isSpace(c)) {
        out.append(u' ');
    } else if (QChar::isDigit(c)) {
        out.append(QChar(u'0' + QChar::digitValue(c)));
    } else {
        const char32_t folded = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(folded)) {
            out.append(QChar(QChar::highSurrogate(folded)));
            out.append(QChar(QChar::lowSurrogate(folded)));
        } else {
            out.append(QChar(char16_t(folded)));
        }
    }
}

// Calls `take` with each code point of UTF-8 `text`; a broken sequence gives U+FFFD.
template <typename Take>
void forEachCodePoint(QByteArrayView text, Take take) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            take(char32_t(lead));
            ++i;
            continue;
        }
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = lead & (0x3F >> extra);
        bool valid = extra > 0 && i + extra < size;
        for (int k = 1; valid && k <= extra; ++k) {
            valid = (bytes[i + k] & 0xC0) == 0x80;
            c = (c << 6) | (bytes[i + k] & 0x3F);
        }
        take(valid ? c : char32_t(0xFFFD));
        i += valid ? 1 + extra : 1;
    }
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

// The index holds runs of three letters (code points), so it finds only longer texts.
bool indexCanFind(QStringView text) {
    constexpr qsizetype kRun = 3;
    qsizetype letters = 0;
    for (const QChar c : text)
        letters += c.isLowSurrogate() ? 0 : 1;
    return letters >= kRun;
}

// A phrase of the index's query language limited to one column: the text as it is,
// quotes doubled, so no character of a search can change what the query does.
QString columnPhrase(QStringView column, QStringView text) {
    QString phrase = text.toString();
    phrase.replace(u'"', QStringLiteral("\"\""));
    return column.toString() + QStringLiteral(" : \"") + phrase + u'"';
}

} // namespace

PatientSearch::PatientSearch(QStringView text)
    : m_text(text.toString()), m_folded(fold(text)), m_words(m_folded.split(QChar(u' '), Qt::SkipEmptyParts)),
      m_digits(looksLikePhone(text) ? digits(text) : QString()) {}

QString PatientSearch::fold(QStringView text) {
    QString folded;
    folded.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        appendFolded(folded, c);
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

bool PatientSearch::matchesFolded(QStringView foldedName, QStringView phone, QStringView foldedPhone) const {
    if (!m_digits.isEmpty() && digits(phone).contains(m_digits))
        return true;
    bool all = true;
    for (const QString& word : m_words)
        all = all && foldedName.contains(word);
    return all || foldedPhone.contains(m_folded);
}

bool PatientSearch::matches(QStringView name, QStringView phone) const {
    if (m_words.isEmpty()) // spaces only: taken as they are
        return name.contains(m_text) || phone.contains(m_text);
    return matchesFolded(fold(name), phone, fold(phone));
}

bool PatientSearch::matchesUtf8(QByteArrayView name, QByteArrayView phone) const {
    if (m_words.isEmpty())
        return matches(QString::fromUtf8(name), QString::fromUtf8(phone));
    m_nameBuffer.resize(0);
    forEachCodePoint(name, [this](char32_t c) { appendFolded(m_nameBuffer, c); });
    m_phoneBuffer.resize(0);
    forEachCodePoint(phone, [this](char32_t c) { appendFolded(m_phoneBuffer, c); });
    // Folding keeps every digit as an ASCII digit, so the folded phone has them all.
    return matchesFolded(m_nameBuffer, m_phoneBuffer, m_phoneBuffer);
}

std::optional<PatientSearch::IndexQuery> PatientSearch::indexQuery() const {
    if (m_words.isEmpty())
        return std::nullopt;
    // One query for each way matchesFolded() can match, any of them enough.
    IndexQuery query;
    QStringList ways;
    if (!m_digits.isEmpty()) {
        if (!indexCanFind(m_digits))
            return std::nullopt;
        ways.append(columnPhrase(u"digits", m_digits));
    }
    // The long words narrow the names down; the short ones are then tested row by row.
    QStringList words;
    for (const QString& word : m_words) {
        if (indexCanFind(word))
            words.append(columnPhrase(u"name", word));
        else
            query.exact = false;
    }
    if (words.isEmpty() || !indexCanFind(m_folded))
        return std::nullopt;
    ways.append(u'(' + words.join(QStringLiteral(" AND ")) + u')');
    ways.append(columnPhrase(u"phone", m_folded));
    query.text = ways.join(QStringLiteral(" OR "));
    return query;
}
