/*
 * Checks the verdicts and the reported items of a JSON checker that is fed its text in pieces. A
 * data function fills a table, and its test function runs once per row, feeding the same text
 * whole and in small pieces through a helper that stops at the first refusal. Each run takes a new
 * checker, since one checker holds the progress of one text. Failures are compared by byte offset
 * and reason, so a change in where an error is noticed fails here even if the verdict stays the
 * same.
 */
#include "data/JsonChecker.h"

#include <QtTest>

namespace {

using Error = JsonChecker::Error;

// The checker's verdict on `text` given in pieces of `pieceSize` bytes, where it failed and why.
std::tuple<bool, qsizetype, Error> check(const QByteArray& text, qsizetype pieceSize, JsonChecker& checker) {
    // The last piece may be shorter than the rest: five bytes in pieces of two go in as 2, 2 and
    // 1. Without the qMin, sliced would be asked for bytes past the end.
    for (qsizetype at = 0; at < text.size(); at += pieceSize) {
        if (!checker.feed(QByteArrayView(text).sliced(at, qMin(pieceSize, text.size() - at))))
            return {false, checker.errorOffset(), checker.error()};
    }
    // Braces evaluate their entries from left to right, so finish() has run before the offset and
    // reason are read. That order matters for a text such as "nul", whose error at offset 3 comes
    // from the text ending there.
    return {checker.finish(), checker.errorOffset(), checker.error()};
}

} // namespace

// Every verdict must be the same whether the text comes whole or a byte at a time:
// a written backup is read back in pieces that cut tokens anywhere.
class JsonCheckerTest : public QObject {
    Q_OBJECT

private slots:
    void verdicts_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qsizetype>("errorOffset"); // -1: valid JSON
        QTest::addColumn<Error>("error");
        // The text doubles as the row's name, so a failing row shows its input. Rows with control
        // bytes or very long texts are named by hand below.
        const auto row = [](const char* text, qsizetype errorOffset, Error error = Error::None) {
            QTest::newRow(text) << QByteArray(text) << errorOffset << error;
        };
        row("{}", -1);
        row(" [ ] ", -1);
        row("0", -1);
        row("-0.5e+3", -1);
        row("1E2", -1);
        row("\"a\\u00e9\\n\\\"\\\\\\/\"", -1);
        row("true", -1);
        row("[[{\"b\": {}}], false, null, -1, 10.25]", -1);
        row("", 0, Error::EndsEarly);
        row(" ", 1, Error::EndsEarly);
        row("[1,]", 3, Error::IllegalValue);
        row("{\"a\":}", 5, Error::IllegalValue);
        row("{\"a\" 1}", 5, Error::MissingNameSeparator);
        row("{\"a\":1,}", 7, Error::MissingObject);
        // A leading zero is a whole number by itself, so the 1 at offset 2 is reported as a value
        // without a comma before it, not as a bad number.
        row("[01]", 2, Error::MissingValueSeparator);
        row("[1.]", 3, Error::IllegalNumber);
        row("[.5]", 1, Error::IllegalValue);
        row("[-]", 2, Error::IllegalNumber);
        row("[+1]", 1, Error::IllegalValue);
        row("[1e]", 3, Error::IllegalNumber);
        row("[tru]", 4, Error::IllegalValue);
        row("[truex]", 5, Error::MissingValueSeparator);
        row("[\"\\x\"]", 3, Error::IllegalEscapeSequence);
        row("[\"a\tb\"]", 3, Error::NotJson);
        row("[\"\\u12G4\"]", 6, Error::IllegalEscapeSequence);
        row("[1 2]", 3, Error::MissingValueSeparator);
        row("[[]", 3, Error::EndsEarly);
        row("[]]", 2, Error::GarbageAtEnd);
        row("{} {}", 3, Error::GarbageAtEnd);
        row("\"unterminated", 13, Error::EndsEarly);
        row("{\"a\": 1]", 7, Error::UnterminatedObject);
        row("[}", 1, Error::IllegalValue);
        row("nul", 3, Error::EndsEarly);
        row("{\"a\": [1", 8, Error::EndsEarly);
        row("{1: 2}", 1, Error::UnterminatedObject);
        // Texts long enough to be looked through a word at a time, and what ends their plain runs anywhere in a word.
        row("[\"0123456\\\"89abcdef\"]", -1);
        // The literal is split because a hex escape takes in as many hex digits as follow, and
        // "def" would join it. The offset is 2 for the bracket and quote plus 13 plain characters,
        // which makes 15.
        QTest::newRow("control byte in a long text") << QByteArray("[\"0123456789abc\x01" "defghijk\"]") << qsizetype(15) << Error::NotJson;
        QTest::newRow("control byte after letters of two bytes")
            << QByteArray("[\"éééééééé\x1f" "abcdefgh\"]") << qsizetype(18) << Error::NotJson;
        // Qt's parser takes 1024 levels and no more.
        const auto nested = [](qsizetype depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
        QTest::newRow("deepest") << nested(JsonChecker::maxDepth) << qsizetype(-1) << Error::None;
        QTest::newRow("too deep") << nested(JsonChecker::maxDepth + 1) << JsonChecker::maxDepth << Error::DeepNesting;
        // The object uses one level, so the last opening bracket of the nested part is one too
        // many. Six bytes precede that part, which puts this bracket at 6 + maxDepth - 1.
        QTest::newRow("too deep in an object") << "{\"a\": " + nested(JsonChecker::maxDepth) + '}'
                                               << JsonChecker::maxDepth + 5 << Error::DeepNesting;
    }
    void verdicts() {
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, errorOffset);
        QFETCH(Error, error);
        // A valid text must also leave the offset at -1 and the reason at None, as the whole tuple
        // is compared.
        const std::tuple<bool, qsizetype, Error> expected{errorOffset < 0, errorOffset, error};
        for (const qsizetype pieceSize : {qMax(text.size(), qsizetype(1)), qsizetype(1), qsizetype(2)}) {
            JsonChecker checker;
            QCOMPARE(check(text, pieceSize, checker), expected);
        }
    }

    // The items are told as each ends, whatever the pieces: members of a top-level
    // object with their names, elements of a top-level array without; nothing deeper.
    void itemsOfTheTopValue_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("items"); // name=value elements first
        // An expected item reads name=value, then the number of direct members or elements, then
        // the value's first byte. Names keep their quotes and escapes as written, and plain values
        // count 0 elements.
        QTest::newRow("object") << QByteArray("{\"patients\": [{\"id\": \"1\"}, {\"id\": \"2\"}], \"x\\\"y\": {\"a\": 1, \"b\": [2]}, "
                                              "\"n\": -5, \"e\": [], \"s\": \"t\", \"z\": null}")
                                << QStringList({"\"patients\"=[{\"id\": \"1\"}, {\"id\": \"2\"}] 2 [",
                                                "\"x\\\"y\"={\"a\": 1, \"b\": [2]} 2 {", "\"n\"=-5 0 -", "\"e\"=[] 0 [",
                                                "\"s\"=\"t\" 0 \"", "\"z\"=null 0 n"});
        QTest::newRow("array") << QByteArray(" [{\"id\": [1, {}]}, 25, \"\\\"]\", [[], 3], true] ")
                               << QStringList({"={\"id\": [1, {}]} 1 {", "=25 0 2", "=\"\\\"]\" 0 \"", "=[[], 3] 2 [",
                                               "=true 0 t"});
        QTest::newRow("a single value") << QByteArray("\"text\"") << QStringList();
    }
    void itemsOfTheTopValue() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, items);
        for (const qsizetype pieceSize : {text.size(), qsizetype(1), qsizetype(3)}) {
            QStringList seen;
            JsonChecker checker([&](const JsonChecker::Item& item) {
                // The item's offsets count from the start of the whole text, not of the current
                // piece, and end lies one past the value. That is why the value can be cut from
                // the full text for any piece size.
                seen.append(QStringLiteral("%1=%2 %3 %4")
                                .arg(QString::fromUtf8(item.name), QString::fromUtf8(text.mid(item.begin, item.end - item.begin)))
                                .arg(item.elements)
                                .arg(QChar::fromLatin1(item.first)));
            });
            QVERIFY(std::get<0>(check(text, pieceSize, checker)));
            QCOMPARE(seen, items);
        }
    }
};

QTEST_GUILESS_MAIN(JsonCheckerTest)
#include "tst_json_checker.moc"
