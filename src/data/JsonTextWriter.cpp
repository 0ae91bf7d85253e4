/*
 * Builds JSON text by appending to one buffer. Keys, values and opening brackets first pass
 * through beforeValue(), which adds the comma and line break they need. It relies on m_hasItems,
 * with one flag for each open container, and on m_afterKey, which ties a value to its key. Callers
 * must match each begin with its end and give a key before each value in an object.
 */
#include "data/JsonTextWriter.h"

#include <QLocale>
#include <QString>

#include <cmath>

void JsonTextWriter::beginObject() { open('{'); }
void JsonTextWriter::endObject() { close('}'); }
void JsonTextWriter::beginArray() { open('['); }
void JsonTextWriter::endArray() { close(']'); }

void JsonTextWriter::open(char bracket) {
    beforeValue();
    m_out.append(bracket);
    // Added after beforeValue(), which has to mark the new container as an item of its parent and
    // not of itself.
    m_hasItems.append(false);
}

void JsonTextWriter::close(char bracket) {
    Q_ASSERT(!m_hasItems.isEmpty());
    const bool hadItems = m_hasItems.last();
    // Removed before the depth is worked out, so the bracket lines up with the container's own
    // level: closing the inner of two containers at base depth 0 indents by two spaces.
    m_hasItems.removeLast();
    if (hadItems)
        newLine(m_baseDepth + int(m_hasItems.size()));
    m_out.append(bracket);
}

void JsonTextWriter::newLine(int depth) {
    if (m_layout == Layout::Compact)
        return;
    m_out.append('\n');
    m_out.append(2 * depth, ' ');
}

void JsonTextWriter::beforeValue() {
    // The key has already written the comma and line break, so its value follows on the same line.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_hasItems.isEmpty())
        return; // the outermost value
    if (m_hasItems.last())
        m_out.append(',');
    m_hasItems.last() = true;
    newLine(m_baseDepth + int(m_hasItems.size()));
}

void JsonTextWriter::key(QStringView name) { keyUtf8(name.toUtf8()); }

void JsonTextWriter::keyUtf8(QByteArrayView name) {
    Q_ASSERT(!m_hasItems.isEmpty() && !m_afterKey);
    beforeValue();
    appendQuoted(m_out, name);
    m_out.append(m_layout == Layout::Compact ? ":" : ": ");
    // Set last, because beforeValue() would take an earlier mark for this key's own and leave out
    // the comma.
    m_afterKey = true;
}

void JsonTextWriter::value(QStringView text) {
    beforeValue();
    appendQuoted(m_out, text.toUtf8());
}

void JsonTextWriter::valueUtf8(QByteArrayView text) {
    beforeValue();
    // Valid text is appended directly; only invalid text goes through QString, which puts in the
    // replacement characters.
    if (text.isValidUtf8())
        appendQuoted(m_out, text);
    else
        appendQuoted(m_out, QString::fromUtf8(text).toUtf8());
}

void JsonTextWriter::value(qint64 number) {
    beforeValue();
    m_out.append(QByteArray::number(number));
}

void JsonTextWriter::value(double number) {
    beforeValue();
    if (!std::isfinite(number)) {
        m_out.append("null"); // JSON has no infinities; SQLite stores NaN as NULL anyway
        return;
    }
    QByteArray text = QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    // 5.0 comes out as "5" and becomes "5.0", while "1e+30" has an exponent and stays as it is.
    if (!text.contains('.') && !text.contains('e'))
        text.append(".0"); // still reads back as a fraction-capable number
    m_out.append(text);
}

void JsonTextWriter::boolean(bool flag) {
    beforeValue();
    m_out.append(flag ? "true" : "false");
}

void JsonTextWriter::null() {
    beforeValue();
    m_out.append("null");
}

void JsonTextWriter::variantValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        null();
        return;
    case QMetaType::Bool:
        boolean(value.toBool());
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // The parameter hides the methods of the same name, hence this->.
        this->value(value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        this->value(value.toDouble());
        return;
    default:
        // Other types are written as their string form; one that QVariant cannot convert gives an
        // empty string.
        this->value(QStringView(value.toString()));
        return;
    }
}

// The text is neither checked nor indented again; only the comma and line break before it are
// added.
void JsonTextWriter::rawValue(QByteArrayView json) {
    beforeValue();
    m_out.append(json);
}

QByteArray JsonTextWriter::quoted(QStringView text) {
    QByteArray out;
    appendQuoted(out, text.toUtf8());
    return out;
}

// Copies stretches that need no escape in one go: `run` marks the first byte not yet written.
void JsonTextWriter::appendQuoted(QByteArray& out, QByteArrayView utf8) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.append('"');
    const char* run = utf8.data();
    const char* const end = utf8.data() + utf8.size();
    for (const char* p = run; p < end; ++p) {
        // Unsigned, because UTF-8 bytes from 0x80 on would be negative in a signed char and pass
        // for control characters.
        const auto c = static_cast<unsigned char>(*p);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(run, p - run);
        run = p + 1;
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default: {
            const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xf]};
            out.append(escaped, sizeof escaped);
        }
        }
    }
    // The rest after the last escape, empty if the text ended with one.
    out.append(run, end - run);
    out.append('"');
}
