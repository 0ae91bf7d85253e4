#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// Checks that a text, given in pieces of any size, is one JSON value as RFC 8259
// defines it (the text is known to be UTF-8), decoding nothing: a fraction of the
// parser's time and no memory for the values, so a backup of any size is checked
// whole before a restore deletes anything, and a written backup is read back in
// small pieces. For a text that is an object it notes where each member's value
// lies and how many elements it has.
class JsonChecker {
public:
    struct Member {
        QByteArray name;        // as written: quotes and escapes included
        qsizetype begin = 0;    // offset of the value's first byte
        qsizetype end = 0;      // offset after its last byte
        qsizetype elements = 0; // of an array value (members of an object value)
        bool isArray = false;
    };

    // Checks the next piece; false from the first byte that cannot belong to JSON on.
    bool feed(QByteArrayView piece);
    // Whether the pieces together were exactly one JSON value, white space around it allowed.
    bool finish();

    // Where the text stopped being JSON; the end of the text when it stopped short.
    qsizetype errorOffset() const { return m_errorOffset; }
    bool isObject() const { return m_object; }
    // The members of an object value, in their order (a repeated name comes again).
    const QList<Member>& members() const { return m_members; }

private:
    enum class State : quint8 {
        Value,
        FirstValueOrEnd, // after "["
        FirstNameOrEnd,  // after "{"
        Name,            // after a comma in an object
        Colon,
        AfterValue,
        String,
        Escape,
        Unicode,
        Minus,
        Zero,
        Integer,
        Point,
        Fraction,
        Exponent,
        ExponentSign,
        ExponentDigits,
        Literal,
        Done,
        Failed,
    };

    bool fail(qsizetype offset);
    void beginValue(char c, qsizetype offset);
    void beginName();
    void endString(qsizetype offset);
    void endValue(qsizetype offset);
    bool inTopObject() const { return m_object && m_open.size() == 1; }

    State m_state = State::Value;
    QByteArray m_open; // the closing bracket of each container entered
    bool m_started = false;
    bool m_object = false;
    bool m_inName = false;
    bool m_capturing = false; // the name of a member of the top object
    QByteArrayView m_literal;
    qsizetype m_matched = 0;
    int m_hexLeft = 0;
    qsizetype m_fed = 0; // offset of the piece being checked
    qsizetype m_errorOffset = -1;
    QList<Member> m_members;
};
