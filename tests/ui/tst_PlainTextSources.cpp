#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Every text element that the interface's QML declares reads its text as plain text, so
// a new screen cannot show a record's "<b>…</b>" or "<img src=…>" as markup. Text and
// Label read markup unless told otherwise (screens use PlainLabel); text edits and areas
// are plain unless a format is set.
class PlainTextSourcesTest : public QObject {
    Q_OBJECT

private:
    // The text of the block that opens at `brace`, without its nested blocks.
    static QString ownLines(const QString& source, qsizetype brace) {
        QString own;
        int depth = 0;
        for (qsizetype i = brace; i < source.size(); ++i) {
            const QChar c = source.at(i);
            if (c == u'{')
                ++depth;
            else if (c == u'}' && --depth == 0)
                break;
            else if (depth == 1)
                own.append(c);
        }
        return own;
    }

private slots:
    void everyTextElementIsPlain() {
        static const QRegularExpression declaration(QStringLiteral(R"((?<![\w.])(Text|Label)\s*\{)"));
        static const QRegularExpression plainFormat(
            QStringLiteral(R"(^\s*textFormat\s*:\s*(Text|TextEdit)\.PlainText\s*$)"),
            QRegularExpression::MultilineOption);
        static const QRegularExpression otherFormat(QStringLiteral(R"(textFormat\s*:(?!\s*(Text|TextEdit)\.PlainText\b))"));
        QStringList offenders;
        int checked = 0;
        QDirIterator files(QStringLiteral(TESSALORAN_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString source = QString::fromUtf8(file.readAll());
            for (const QRegularExpressionMatch& match : otherFormat.globalMatch(source))
                offenders.append(QStringLiteral("%1:%2 textFormat").arg(
                    QFileInfo(path).fileName(), QString::number(source.left(match.capturedStart()).count(u'\n') + 1)));
            for (const QRegularExpressionMatch& match : declaration.globalMatch(source)) {
                ++checked;
                if (!ownLines(source, match.capturedEnd() - 1).contains(plainFormat))
                    offenders.append(QStringLiteral("%1:%2 %3").arg(
                        QFileInfo(path).fileName(),
                        QString::number(source.left(match.capturedStart()).count(u'\n') + 1), match.captured(1)));
            }
        }
        QVERIFY2(checked > 0, "no QML text element found: wrong source folder");
        QVERIFY2(offenders.isEmpty(), qPrintable(QStringLiteral("not plain text: ") + offenders.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(PlainTextSourcesTest)
#include "tst_PlainTextSources.moc"
