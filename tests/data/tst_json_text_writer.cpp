/*
 * Checks the exact bytes of a JSON writer that is driven by calls in document order: begin a
 * container, give a key before each member's value, end the container. Strings, both layouts and a
 * nested starting depth are compared as whole texts, so a change in spacing or escaping fails
 * here.
 */
#include "data/JsonTextWriter.h"

#include <QtTest>

class JsonTextWriterTest : public QObject {
    Q_OBJECT

private slots:
    void escapes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("Arabic as itself") << QStringLiteral("علي") << QByteArray("\"\xd8\xb9\xd9\x84\xd9\x8a\"");
        QTest::newRow("quote and backslash") << QStringLiteral("a\"b\\c") << QByteArray("\"a\\\"b\\\\c\"");
        QTest::newRow("named controls") << QStringLiteral("\b\f\n\r\t") << QByteArray("\"\\b\\f\\n\\r\\t\"");
        // Controls without a short escape take four lower-case hex digits.
        QTest::newRow("other controls") << QString(QChar(0x01)) + QChar(0x1f) << QByteArray("\"\\u0001\\u001f\"");
        QTest::newRow("slash kept") << QStringLiteral("a/b") << QByteArray("\"a/b\"");
    }
    void escapes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, json);
        QCOMPARE(JsonTextWriter::quoted(text), json);
    }

    void invalidUtf8IsReplaced() {
        JsonTextWriter writer(JsonTextWriter::Layout::Compact);
        // The byte 0xff can't occur in UTF-8 and comes out as U+FFFD, the bytes ef bf bd. The
        // literal is split so that b isn't read as a further hex digit.
        writer.valueUtf8("a\xff" "b");
        QCOMPARE(writer.text(), QByteArray("\"a\xef\xbf\xbd" "b\""));
    }

    void layouts() {
        for (const auto layout : {JsonTextWriter::Layout::Compact, JsonTextWriter::Layout::Indented}) {
            JsonTextWriter writer(layout);
            writer.beginObject();
            // Key b is written before a to show that members keep the order of the calls and
            // aren't sorted.
            writer.key(u"b");
            writer.value(qint64(1));
            writer.key(u"a");
            writer.beginArray();
            writer.null();
            writer.boolean(true);
            writer.value(2.5);
            writer.endArray();
            writer.key(u"empty");
            writer.beginArray();
            writer.endArray();
            writer.key(u"none");
            writer.beginObject();
            writer.endObject();
            writer.endObject();
            if (layout == JsonTextWriter::Layout::Compact)
                QCOMPARE(writer.text(), QByteArray("{\"b\":1,\"a\":[null,true,2.5],\"empty\":[],\"none\":{}}"));
            else
                QCOMPARE(writer.text(), QByteArray("{\n  \"b\": 1,\n  \"a\": [\n    null,\n    true,\n    2.5\n  ],\n"
                                                   "  \"empty\": [],\n  \"none\": {}\n}"));
        }
    }

    // With depth 1 the elements are indented by four spaces and the closing bracket by two. The
    // opening bracket gets no indent, so the text can follow a key already written.
    void startsAtGivenDepth() {
        JsonTextWriter writer(JsonTextWriter::Layout::Indented, 1);
        writer.beginArray();
        writer.value(u"x");
        writer.endArray();
        QCOMPARE(writer.text(), QByteArray("[\n    \"x\"\n  ]"));
    }
};

QTEST_GUILESS_MAIN(JsonTextWriterTest)
#include "tst_json_text_writer.moc"
