#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Checks that a text, given in pieces of any size, is one JSON value as RFC 8259
// defines it (the text is known to be UTF-8), decoding nothing: a fraction of the
// parser's time and no memory for the values, so a backup of any size is checked
// in small pieces. It names each member of a top-level object, and each element
// of a top-level array, as soon as that value ends: where it lies, so a reader can
// decode one value at a time while the text streams past.
class JsonChecker {
public:
    // A member of the top-level object, or an element of the top-level array.
    struct Item {
        QByteArray name;        // as written, quotes and escapes included; empty for an element
        qsizetype begin = 0;    // offset of the value's first byte
        qsizetype end = 0;      // offset after its last byte
        qsizetype elements = 0; // of an array value (members of an object value)
        char first = 0;         // the value's first byte: '[', '{', '"', 'n'...
        bool isArray() const { return first == '['; }
    };

    // Why the text stopped being JSON; up to DeepNesting, what Qt's parser would say.
    enum class Error : quint8 {
        None,
        IllegalValue,
        IllegalNumber,
        IllegalEscapeSequence,
        MissingNameSeparator,
        MissingValueSeparator,
        MissingObject, // a member after the comma
        UnterminatedObject,
        GarbageAtEnd,
        DeepNesting,
        EndsEarly,
        NotJson, // what Qt's parser takes and JSON does not: a control character in a text
    };

    // Deeper values are refused: Qt's parser refuses them too, and the checker's
    // memory stays this small whatever the text.
    static constexpr qsizetype maxDepth = 1024;

    // `onItem` is called during feed() for each item once its value has ended.
    explicit JsonChecker(std::function<void(const Item&)> onItem = {}) : m_onItem(std::move(onItem)) {}

    // Checks the next piece; false from the first byte that cannot belong to JSON on.
    bool feed(QByteArrayView piece);
    // Whether the pieces together were exactly one JSON value, white space around it allowed.
    bool finish();

    // Where the text stopped being JSON; the end of the text when it stopped short.
    qsizetype errorOffset() const { return m_errorOffset; }
    Error error() const { return m_error; }
    // The reason in words, Qt's parser's where it has them.
    QString errorString() const;
    bool isObject() const { return m_object; }

private:
    enum class State : quint8 {
        // Between tokens: Value to AfterValue, and Done.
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

    bool fail(qsizetype offset, Error error);
    void beginValue(char c, qsizetype offset);
    void beginName();
    void endString(qsizetype offset);
    void endValue(qsizetype offset);
    bool atItemDepth() const { return m_open.size() == 1; }

    std::function<void(const Item&)> m_onItem;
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
    Error m_error = Error::None;
    Item m_item; // the item being checked
};
