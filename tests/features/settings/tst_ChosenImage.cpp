#include "features/settings/ChosenImage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The settings preview of a chosen logo or signature: what the file turns out to
// be, and a source for the picture only once the file is known to be an image.
class ChosenImageTest : public QObject {
    Q_OBJECT

private slots:
    void statusOfWhatWasChosen_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ChosenImage::Status>("status");
        QTest::newRow("an image") << "image" << ChosenImage::Status::Ready;
        QTest::newRow("not an image") << "text" << ChosenImage::Status::Unreadable;
        QTest::newRow("moved away") << "gone" << ChosenImage::Status::Missing;
        QTest::newRow("a folder") << "folder" << ChosenImage::Status::Unreadable;
#ifdef Q_OS_UNIX
        // Opened, a pipe would hold the reading thread, and the program at its exit.
        QTest::newRow("a pipe") << "pipe" << ChosenImage::Status::Unreadable;
#endif
    }
    void statusOfWhatWasChosen() {
        QFETCH(QString, kind);
        QFETCH(ChosenImage::Status, status);
        QTemporaryDir folder;
        const QString shown = folder.filePath(QStringLiteral("shown.png"));
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        QVERIFY(picture.save(shown));
        const QString path = folder.filePath(QStringLiteral("chosen.png"));
        if (kind == QStringLiteral("image")) {
            QVERIFY(picture.save(path));
        } else if (kind == QStringLiteral("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write("a logo, to be drawn") > 0);
        } else if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("chosen.png")));
#ifdef Q_OS_UNIX
        } else if (kind == QStringLiteral("pipe")) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        }

        ChosenImage chosen;
        chosen.setPath(shown);
        QTRY_COMPARE(chosen.status(), ChosenImage::Status::Ready);
        QCOMPARE(chosen.source(), QUrl::fromLocalFile(shown));
        // Every source the picture was given after the choice changed.
        QList<QUrl> sources;
        const auto record = [&] { sources.append(chosen.source()); };
        connect(&chosen, &ChosenImage::pathChanged, this, record);
        connect(&chosen, &ChosenImage::statusChanged, this, record);
        // A read left waiting on the pipe is given a writer, so the test can end.
        const auto release = qScopeGuard([&] {
            if (kind == QStringLiteral("pipe") && chosen.status() == ChosenImage::Status::Checking)
                QFile(path).open(QIODevice::WriteOnly);
        });

        chosen.setPath(path);
        QTRY_COMPARE(chosen.status(), status);
        const QUrl expected = status == ChosenImage::Status::Ready ? QUrl::fromLocalFile(path) : QUrl();
        QCOMPARE(chosen.source(), expected);
        for (const QUrl& source : sources)
            QVERIFY2(source.isEmpty() || source == expected, qPrintable(source.toString()));
    }
};

QTEST_MAIN(ChosenImageTest)
#include "tst_ChosenImage.moc"
