#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QVarLengthArray>
#include <QVariant>

// Writes JSON text in the order it is given, which QJsonDocument cannot do (it
// sorts object keys). Compact: no spaces or line breaks. Indented: two spaces a
// level, each member or element on its own line, "key": value, empty containers
// as [] and {}. Text other than ASCII is written as itself (UTF-8), not escaped.
class JsonTextWriter {
public:
    enum class Layout { Compact, Indented };

    // `depth` is the nesting level the written value sits at inside a larger
    // document, so a part can be written on its own and spliced in.
    explicit JsonTextWriter(Layout layout, int depth = 0) : m_layout(layout), m_baseDepth(depth) {}

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    void key(QStringView name);
    void keyUtf8(QByteArrayView name);

    void value(QStringView text);
    void valueUtf8(QByteArrayView text); // invalid UTF-8 is written with replacement characters
    void value(qint64 number);
    void value(double number);
    void boolean(bool flag);
    void null();
    // A value that is already JSON text in this writer's layout and depth.
    void rawValue(QByteArrayView json);
    // None as null, text as a string, numbers and booleans as themselves.
    void variantValue(const QVariant& value);

    // `text` as a JSON string literal.
    static QByteArray quoted(QStringView text);

    void reserve(qsizetype bytes) { m_out.reserve(bytes); }
    const QByteArray& text() const { return m_out; }
    QByteArray take() { return std::move(m_out); }
    // Drops the text written so far (already handed on) and goes on where it was.
    void clearText() { m_out.resize(0); }

private:
    void beforeValue();
    void newLine(int depth);
    void open(char bracket);
    void close(char bracket);
    static void appendQuoted(QByteArray& out, QByteArrayView utf8);

    QByteArray m_out;
    Layout m_layout;
    int m_baseDepth;
    QVarLengthArray<bool, 8> m_hasItems; // one per open container
    bool m_afterKey = false;
};
