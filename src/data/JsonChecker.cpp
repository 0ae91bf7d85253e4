#include "data/JsonChecker.h"

namespace {

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// The bytes that end a run of plain text in a string.
bool endsPlainText(char c) { return c == '"' || c == '\\' || uchar(c) < 0x20; }

} // namespace

bool JsonChecker::feed(QByteArrayView piece) {
    const char* const first = piece.data();
    const char* const last = first + piece.size();
    const char* p = first;
    const auto offset = [&](const char* at) { return m_fed + (at - first); };
    while (p < last) {
        const char c = *p;
        switch (m_state) {
        case State::Value:
        case State::FirstValueOrEnd:
            if (isSpace(c)) {
                ++p;
            } else if (c == ']' && m_state == State::FirstValueOrEnd) {
                m_open.chop(1);
                endValue(offset(++p));
            } else {
                beginValue(c, offset(p));
                ++p;
            }
            break;
        case State::FirstNameOrEnd:
        case State::Name:
            if (isSpace(c)) {
                ++p;
            } else if (c == '}' && m_state == State::FirstNameOrEnd) {
                m_open.chop(1);
                endValue(offset(++p));
            } else if (c == '"') {
                beginName();
                ++p;
            } else {
                return fail(offset(p));
            }
            break;
        case State::Colon:
            if (c == ':')
                m_state = State::Value;
            else if (!isSpace(c))
                return fail(offset(p));
            ++p;
            break;
        case State::AfterValue:
            if (c == ',') {
                m_state = m_open.back() == '}' ? State::Name : State::Value;
            } else if (c == m_open.back()) {
                m_open.chop(1);
                endValue(offset(p + 1));
            } else if (!isSpace(c)) {
                return fail(offset(p));
            }
            ++p;
            break;
        case State::Done:
            if (!isSpace(c))
                return fail(offset(p));
            ++p;
            break;
        case State::String: {
            const char* plain = p;
            while (p < last && !endsPlainText(*p))
                ++p;
            if (m_capturing)
                m_members.last().name.append(plain, p - plain);
            if (p == last)
                break;
            if (*p != '"' && *p != '\\')
                return fail(offset(p));
            if (m_capturing)
                m_members.last().name.append(*p);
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
            } else if (QByteArrayView("\"\\/bfnrt").contains(c)) {
                m_state = State::String;
            } else {
                return fail(offset(p));
            }
            if (m_capturing)
                m_members.last().name.append(c);
            ++p;
            break;
        case State::Unicode:
            if (!isHexDigit(c))
                return fail(offset(p));
            if (m_capturing)
                m_members.last().name.append(c);
            if (--m_hexLeft == 0)
                m_state = State::String;
            ++p;
            break;
        case State::Minus:
            if (!isDigit(c))
                return fail(offset(p));
            m_state = c == '0' ? State::Zero : State::Integer;
            ++p;
            break;
        case State::Integer:
        case State::Fraction:
        case State::ExponentDigits:
            while (p < last && isDigit(*p))
                ++p;
            if (p == last)
                break;
            if (m_state == State::ExponentDigits) {
                endValue(offset(p));
                break;
            }
            [[fallthrough]];
        case State::Zero:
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
                return fail(offset(p));
            m_state = m_state == State::Point ? State::Fraction : State::ExponentDigits;
            ++p;
            break;
        case State::Exponent:
            if (c == '+' || c == '-')
                m_state = State::ExponentSign;
            else if (isDigit(c))
                m_state = State::ExponentDigits;
            else
                return fail(offset(p));
            ++p;
            break;
        case State::Literal:
            if (c != m_literal[m_matched])
                return fail(offset(p));
            ++p;
            if (++m_matched == m_literal.size())
                endValue(offset(p));
            break;
        case State::Failed:
            return false;
        }
        if (m_state == State::Failed)
            return false;
    }
    m_fed += piece.size();
    return true;
}

bool JsonChecker::finish() {
    // A number ends where the text does.
    if (m_state == State::Zero || m_state == State::Integer || m_state == State::Fraction
        || m_state == State::ExponentDigits)
        endValue(m_fed);
    if (m_state == State::Done)
        return true;
    if (m_state != State::Failed)
        fail(m_fed);
    return false;
}

bool JsonChecker::fail(qsizetype offset) {
    m_state = State::Failed;
    m_errorOffset = offset;
    return false;
}

void JsonChecker::beginValue(char c, qsizetype offset) {
    if (!m_started) {
        m_started = true;
        m_object = c == '{';
    }
    if (inTopObject()) {
        m_members.last().begin = offset;
        m_members.last().isArray = c == '[';
    } else if (m_object && m_open.size() == 2)
        ++m_members.last().elements;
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
        if (isDigit(c))
            m_state = State::Integer;
        else
            fail(offset);
        return;
    }
    m_matched = 1;
    m_state = State::Literal;
}

void JsonChecker::beginName() {
    m_inName = true;
    m_capturing = inTopObject();
    if (m_capturing)
        m_members.append({QByteArray(1, '"')});
    m_state = State::String;
}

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
    if (inTopObject())
        m_members.last().end = offset;
    m_state = m_open.isEmpty() ? State::Done : State::AfterValue;
}
