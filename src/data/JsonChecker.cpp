/*
 * Runs a state machine over the bytes of a JSON text, one piece after another. feed() acts on the
 * current state, and the begin and end helpers move it on as names and values open and close.
 * m_open holds the closing brackets still awaited, and its length tells whether a value is an item
 * to report. What must outlast a piece is kept in members, so a piece may end inside a number, an
 * escape or a literal. finish() has to follow the last piece, because only then is it known that a
 * number has ended or that the text is complete.
 */
#include "data/JsonChecker.h"

#include <QJsonParseError>

#include <cstring>

namespace {

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// The letters after a backslash other than "u".
bool isEscaped(char c) {
    switch (c) {
    case '"':
    case '\\':
    case '/':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
        return true;
    default:
        return false;
    }
}
// The bytes that end a run of plain text in a string.
bool endsPlainText(char c) { return c == '"' || c == '\\' || uchar(c) < 0x20; }

// The first byte from `p` on that ends plain text, or `last`. Most of a backup is
// text, so it is looked through eight bytes at a time: a byte below 0x20, a quote
// or a backslash makes a test of the word true (and some bytes after one).
const char* plainTextEnd(const char* p, const char* last) {
    constexpr quint64 kOnes = 0x0101010101010101;
    constexpr quint64 kHigh = 0x8080808080808080;
    // The subtraction sets a byte's high bit when the byte is below the limit, and ~word leaves
    // out bytes that had it set already, as in UTF-8 sequences. With limit 0x20, 0x0A gives 0xEA
    // and counts, while 0x41 gives 0x21 and does not.
    const auto hasByteBelow = [](quint64 word, quint8 limit) { return (word - kOnes * limit) & ~word & kHigh; };
    for (quint64 word; last - p >= 8; p += 8) {
        // Copied rather than read through a cast pointer, as `p` may have any alignment.
        std::memcpy(&word, p, 8);
        // The XOR turns a byte equal to the wanted character into zero, the one value below 1.
        if (hasByteBelow(word, 0x20) | hasByteBelow(word ^ (kOnes * '"'), 1) | hasByteBelow(word ^ (kOnes * '\\'), 1))
            break;
    }
    // Finds the exact byte within the word that stopped the loop, or goes through the last bytes
    // when fewer than eight are left.
    while (p < last && !endsPlainText(*p))
        ++p;
    return p;
}

} // namespace

bool JsonChecker::feed(QByteArrayView piece) {
    const char* const first = piece.data();
    const char* const last = first + piece.size();
    const char* p = first;
    // Offsets count from the start of the whole text: with 100 bytes fed earlier, the fourth byte
    // of this piece is at 103.
    const auto offset = [&](const char* at) { return m_fed + (at - first); };
    while (p < last) {
        const char c = *p;
        // Between tokens; an indented file has long runs of white space.
        if (isSpace(c) && (m_state <= State::AfterValue || m_state == State::Done)) {
            while (++p < last && isSpace(*p)) {
            }
            continue;
        }
        switch (m_state) {
        case State::Value:
        case State::FirstValueOrEnd:
            // "]" is taken only straight after "[". After a comma the state is Value, so "[1,]"
            // reaches beginValue() and fails there as an illegal value.
            if (c == ']' && m_state == State::FirstValueOrEnd) {
                // The bracket is removed before endValue(), which judges by the remaining depth
                // whether the closed container was an item or the whole text.
                m_open.chop(1);
                endValue(offset(++p));
            } else {
                beginValue(c, offset(p));
                ++p;
            }
            break;
        case State::FirstNameOrEnd:
        case State::Name:
            if (c == '}' && m_state == State::FirstNameOrEnd) {
                m_open.chop(1);
                endValue(offset(++p));
            } else if (c == '"') {
                beginName();
                ++p;
            } else {
                // A "}" can get here only after a comma, as an empty object was dealt with above.
                return fail(offset(p), c == '}' ? Error::MissingObject : Error::UnterminatedObject);
            }
            break;
        case State::Colon:
            if (c != ':')
                return fail(offset(p), Error::MissingNameSeparator);
            m_state = State::Value;
            ++p;
            break;
        case State::AfterValue:
            if (c == ',') {
                // m_open cannot be empty in this state: endValue() chooses Done when no container
                // is left.
                m_state = m_open.back() == '}' ? State::Name : State::Value;
            } else if (c == m_open.back()) {
                m_open.chop(1);
                endValue(offset(p + 1));
            } else {
                return fail(offset(p), m_open.back() == '}' ? Error::UnterminatedObject : Error::MissingValueSeparator);
            }
            ++p;
            break;
        case State::Done:
            return fail(offset(p), Error::GarbageAtEnd);
        case State::String: {
            const char* plain = p;
            p = plainTextEnd(p, last);
            // A name may be spread over several pieces, so it is gathered run by run.
            if (m_capturing)
                m_item.name.append(plain, p - plain);
            // The piece ended inside the string; the state stays String and the next piece carries
            // on.
            if (p == last)
                break;
            // Of the three kinds of byte that end plain text, only a control character is left
            // here.
            if (*p != '"' && *p != '\\')
                return fail(offset(p), Error::NotJson);
            if (m_capturing)
                m_item.name.append(*p);
            if (*p++ == '\\')
                m_state = State::Escape;
            else
                endString(offset(p));
            break;
        }
        case State::Escape:
            if (c == 'u') {
                m_hexLeft = 4;
                m_state = State::Unicode;
            } else if (isEscaped(c)) {
                m_state = State::String;
            } else {
                return fail(offset(p), Error::IllegalEscapeSequence);
            }
            if (m_capturing)
                m_item.name.append(c);
            ++p;
            break;
        case State::Unicode:
            if (!isHexDigit(c))
                return fail(offset(p), Error::IllegalEscapeSequence);
            if (m_capturing)
                m_item.name.append(c);
            if (--m_hexLeft == 0)
                m_state = State::String;
            ++p;
            break;
        case State::Minus:
            if (!isDigit(c))
                return fail(offset(p), Error::IllegalNumber);
            // No digit may follow a leading zero: in "-01" the number ends after the 0, and the 1
            // then fails in the state that comes next.
            m_state = c == '0' ? State::Zero : State::Integer;
            ++p;
            break;
        case State::Integer:
        case State::Fraction:
        case State::ExponentDigits:
            while (p < last && isDigit(*p))
                ++p;
            // More digits may come with the next piece, so the number is left open; finish()
            // closes it if none does.
            if (p == last)
                break;
            if (m_state == State::ExponentDigits) {
                endValue(offset(p));
                break;
            }
            [[fallthrough]];
        case State::Zero:
            // Looks at *p and not `c`, because the digit loop above may have moved on. A second
            // point is not taken: "1.2.3" ends the number at 1.2 and fails on the next point.
            if (*p == '.' && m_state != State::Fraction) {
                m_state = State::Point;
                ++p;
            } else if (*p == 'e' || *p == 'E') {
                m_state = State::Exponent;
                ++p;
            } else {
                endValue(offset(p)); // the byte after the number is the next state's
            }
            break;
        case State::Point:
        case State::ExponentSign:
            if (!isDigit(c))
                return fail(offset(p), Error::IllegalNumber);
            m_state = m_state == State::Point ? State::Fraction : State::ExponentDigits;
            ++p;
            break;
        case State::Exponent:
            if (c == '+' || c == '-')
                m_state = State::ExponentSign;
            else if (isDigit(c))
                m_state = State::ExponentDigits;
            else
                return fail(offset(p), Error::IllegalNumber);
            ++p;
            break;
        case State::Literal:
            // m_matched is the index of the next letter expected; beginValue() has already
            // accounted for the first.
            if (c != m_literal[m_matched])
                return fail(offset(p), Error::IllegalValue);
            ++p;
            if (++m_matched == m_literal.size())
                endValue(offset(p));
            break;
        case State::Failed:
            return false;
        }
        // beginValue() reports a failure through the state alone, so it is looked at after each
        // step.
        if (m_state == State::Failed)
            return false;
    }
    // Added only once the piece is done, since offset() counts from the start of the piece.
    m_fed += piece.size();
    return true;
}

// Accepts the text only in Done. For "[12" the number is closed first, which reports it as an
// item, and the open array then gives EndsEarly. An earlier failure keeps its own offset and
// reason.
bool JsonChecker::finish() {
    // A number ends where the text does.
    if (m_state == State::Zero || m_state == State::Integer || m_state == State::Fraction
        || m_state == State::ExponentDigits)
        endValue(m_fed);
    if (m_state == State::Done)
        return true;
    if (m_state != State::Failed)
        fail(m_fed, Error::EndsEarly);
    return false;
}

QString JsonChecker::errorString() const {
    // This error and the next have no entry in the table below, so they must return before it is
    // indexed.
    if (m_error == Error::EndsEarly)
        return QStringLiteral("the text ends too soon");
    if (m_error == Error::NotJson)
        return QStringLiteral("JSON does not allow what is there");
    // In the order of Error.
    static constexpr QJsonParseError::ParseError kParserErrors[] = {
        QJsonParseError::NoError,
        QJsonParseError::IllegalValue,
        QJsonParseError::IllegalNumber,
        QJsonParseError::IllegalEscapeSequence,
        QJsonParseError::MissingNameSeparator,
        QJsonParseError::MissingValueSeparator,
        QJsonParseError::MissingObject,
        QJsonParseError::UnterminatedObject,
        QJsonParseError::GarbageAtEnd,
        QJsonParseError::DeepNesting,
    };
    return QJsonParseError{0, kParserErrors[int(m_error)]}.errorString();
}

// Returns false so that feed() can pass the result straight on.
bool JsonChecker::fail(qsizetype offset, Error error) {
    m_state = State::Failed;
    m_errorOffset = offset;
    m_error = error;
    return false;
}

// Depth decides what a value is: with one container open it starts a new item, with two it is
// counted as a child of the current one. In {"a":[1,2]} the array resets the count to 0, then 1
// and 2 raise it to 2.
void JsonChecker::beginValue(char c, qsizetype offset) {
    if (!m_started) {
        m_started = true;
        m_object = c == '{';
    }
    if (atItemDepth()) {
        m_item.begin = offset;
        m_item.first = c;
        m_item.elements = 0;
    } else if (m_open.size() == 2) {
        ++m_item.elements;
    }
    // Checked before the bracket is added, so m_open never grows past maxDepth.
    if ((c == '{' || c == '[') && m_open.size() == maxDepth) {
        fail(offset, Error::DeepNesting);
        return;
    }
    switch (c) {
    case '{':
        m_open.append('}');
        m_state = State::FirstNameOrEnd;
        return;
    case '[':
        m_open.append(']');
        m_state = State::FirstValueOrEnd;
        return;
    case '"':
        m_state = State::String;
        return;
    case '-':
        m_state = State::Minus;
        return;
    case '0':
        m_state = State::Zero;
        return;
    case 't':
        m_literal = "true";
        break;
    case 'f':
        m_literal = "false";
        break;
    case 'n':
        m_literal = "null";
        break;
    default:
        // Only 1 to 9 arrive here, as 0 has its own case.
        if (isDigit(c))
            m_state = State::Integer;
        else
            fail(offset, Error::IllegalValue);
        // Returns rather than breaks: the lines after the switch are for literals and would
        // overwrite the state just set.
        return;
    }
    m_matched = 1;
    m_state = State::Literal;
}

// Only names in the top-level object are kept; deeper ones are checked without being stored. The
// name begins with the quote that feed() is about to step over.
void JsonChecker::beginName() {
    m_inName = true;
    m_capturing = atItemDepth();
    if (m_capturing)
        m_item.name = QByteArray(1, '"');
    m_state = State::String;
}

// Names and string values share the String state, and m_inName tells them apart: a name must be
// followed by a colon, a value is complete.
void JsonChecker::endString(qsizetype offset) {
    m_capturing = false;
    if (m_inName) {
        m_inName = false;
        m_state = State::Colon;
    } else {
        endValue(offset);
    }
}

void JsonChecker::endValue(qsizetype offset) {
    if (atItemDepth()) {
        m_item.end = offset;
        // The callback gets a reference to m_item, which the next item overwrites, so it must copy
        // what it wants to keep.
        if (m_onItem)
            m_onItem(m_item);
    }
    m_state = m_open.isEmpty() ? State::Done : State::AfterValue;
}
