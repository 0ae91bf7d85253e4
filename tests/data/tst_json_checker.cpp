#include "data/JsonChecker.h"

#include <QtTest>

namespace {

// The checker's verdict on `text` given in pieces of `pieceSize` bytes, and where it failed.
std::pair<bool, qsizetype> check(const QByteArray& text, qsizetype pieceSize, JsonChecker& checker) {
    for (qsizetype at = 0; at < text.size(); at += pieceSize) {
        if (!checker.feed(QByteArrayView(text).sliced(at, qMin(pieceSize, text.size() - at))))
            return {false, checker.errorOffset()};
    }
    return {checker.finish(), checker.errorOffset()};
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
        const auto row = [](const char* text, qsizetype errorOffset) {
            QTest::newRow(text) << QByteArray(text) << errorOffset;
        };
        row("{}", -1);
        row(" [ ] ", -1);
        row("0", -1);
        row("-0.5e+3", -1);
        row("1E2", -1);
        row("\"a\\u00e9\\n\\\"\\\\\\/\"", -1);
        row("true", -1);
        row("[[{\"b\": {}}], false, null, -1, 10.25]", -1);
        row("", 0);
        row(" ", 1);
        row("[1,]", 3);
        row("{\"a\":}", 5);
        row("{\"a\" 1}", 5);
        row("{\"a\":1,}", 7);
        row("[01]", 2);
        row("[1.]", 3);
        row("[.5]", 1);
        row("[-]", 2);
        row("[+1]", 1);
        row("[1e]", 3);
        row("[tru]", 4);
        row("[truex]", 5);
        row("[\"\\x\"]", 3);
        row("[\"a\tb\"]", 3);
        row("[\"\\u12G4\"]", 6);
        row("[1 2]", 3);
        row("[[]", 3);
        row("[]]", 2);
        row("{} {}", 3);
        row("\"unterminated", 13);
        row("{\"a\": 1]", 7);
        row("[}", 1);
        row("nul", 3);
    }
    void verdicts() {
        QFETCH(QByteArray, text);
        QFETCH(qsizetype, errorOffset);
        const std::pair<bool, qsizetype> expected{errorOffset < 0, errorOffset};
        for (const qsizetype pieceSize : {qMax(text.size(), qsizetype(1)), qsizetype(1), qsizetype(2)}) {
            JsonChecker checker;
            QCOMPARE(check(text, pieceSize, checker), expected);
        }
    }

    void membersOfAnObject() {
        const QByteArray text = "{\"patients\": [{\"id\": \"1\"}, {\"id\": \"2\"}], \"x\\\"y\": {\"a\": 1, \"b\": [2]}, "
                                "\"n\": -5, \"e\": [], \"s\": \"t\"}";
        for (const qsizetype pieceSize : {text.size(), qsizetype(1), qsizetype(3)}) {
            JsonChecker checker;
            QVERIFY(check(text, pieceSize, checker).first);
            QVERIFY(checker.isObject());
            QStringList seen;
            for (const JsonChecker::Member& member : checker.members()) {
                seen.append(QStringLiteral("%1=%2 %3 %4")
                                .arg(QString::fromUtf8(member.name),
                                     QString::fromUtf8(text.mid(member.begin, member.end - member.begin)))
                                .arg(member.elements)
                                .arg(member.isArray ? "array" : "-"));
            }
            QCOMPARE(seen, QStringList({"\"patients\"=[{\"id\": \"1\"}, {\"id\": \"2\"}] 2 array",
                                        "\"x\\\"y\"={\"a\": 1, \"b\": [2]} 2 -", "\"n\"=-5 0 -", "\"e\"=[] 0 array",
                                        "\"s\"=\"t\" 0 -"}));
        }
    }
};

QTEST_GUILESS_MAIN(JsonCheckerTest)
#include "tst_json_checker.moc"
