/*
 * Calls PdfFile::write with paths and contents that must succeed or be refused, then looks at both
 * the error text and what is left on the disk. failureOf() turns the thrown AppError into its
 * message, and contentOf() reads a file back. The cases with pipes and with a limited file size
 * need Unix calls and are built only there.
 */
#include "core/AppError.h"
#include "features/document/PdfFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace {

const QByteArray kOlder = "%PDF-1.4 the older export";

// An empty result means that the write succeeded; an exception of another type passes through and
// fails the test.
QString failureOf(const QString& path, const QByteArray& bytes) {
    try {
        PdfFile::write(path, bytes);
    } catch (const AppError& error) {
        return error.message();
    }
    return {};
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Where an exported or printed PDF may be written.
class PdfFileTest : public QObject {
    Q_OBJECT

private slots:
    void writesRegularFilesAndNewPaths_data() {
        QTest::addColumn<bool>("existing");
        QTest::newRow("a new path") << false;
        QTest::newRow("an older export") << true;
    }
    void writesRegularFilesAndNewPaths() {
        QFETCH(bool, existing);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("prescription.pdf"));
        if (existing) {
            // The file is closed when it goes out of scope at the end of this block, so the older
            // bytes are on disk before the new write.
            QFile older(path);
            QVERIFY(older.open(QIODevice::WriteOnly) && older.write(kOlder) == kOlder.size());
        }
        PdfFile::write(path, "%PDF-1.4 new");
        // The new content is shorter than the older export, so a remainder of the old bytes would
        // show here.
        QCOMPARE(contentOf(path), QByteArray("%PDF-1.4 new"));
    }

    // Anything but a regular file is left as it is, with a message that says why.
    void refusesWhatIsNotARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder") << "folder" << "it is a folder, not a file";
#ifdef Q_OS_UNIX
        QTest::newRow("a pipe") << "pipe" << "it is not a regular file";
        QTest::newRow("a link to a pipe") << "link" << "it is not a regular file";
#endif
    }
    void refusesWhatIsNotARegularFile() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("out.pdf"));
        if (kind == QStringLiteral("folder")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("out.pdf")));
#ifdef Q_OS_UNIX
        } else {
            // For "pipe" the path becomes the pipe itself; for "link" out.pdf points to it.
            const QString pipe = folder.filePath(QStringLiteral("pipe"));
            QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            if (kind == QStringLiteral("link"))
                QVERIFY(QFile::link(pipe, path));
            else
                path = pipe;
#endif
        }
        QCOMPARE(failureOf(path, "%PDF-1.4"), QStringLiteral("%1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason));
        const QFileInfo after(path);
        // QFileInfo follows links, so for the link this asks whether the pipe behind it is still a
        // pipe.
        QVERIFY(after.exists() && !after.isFile());
        // System is needed for pipes to be listed. Folders are not, hence 0 for the folder, 1 for
        // the pipe, and 2 for the pipe with its link; a stray temporary file would raise the
        // count.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                 kind == QStringLiteral("folder") ? 0 : (kind == QStringLiteral("link") ? 2 : 1));
    }

    void aFolderThatIsNotThereIsNamed() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("gone/out.pdf"));
        const QString message = failureOf(path, "%PDF-1.4");
        QVERIFY2(message.startsWith(QDir::toNativeSeparators(path) + QStringLiteral(" could not be written: ")), qPrintable(message));
        QVERIFY(!QFileInfo::exists(path));
    }

#ifdef Q_OS_UNIX
    // The file system refuses to grow the file, as on a full disk: the system's
    // reason is told and the older export stays.
    void aFullDiskSaysWhyAndKeepsTheOlderFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("prescription.pdf"));
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write(kOlder) == kOlder.size());
        older.close();

        // Growing a file past the limit raises this signal, which ends the process by default.
        // When it is ignored, the write fails with EFBIG instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit original{};
        getrlimit(RLIMIT_FSIZE, &original);
        rlimit limited = original;
        // Only the soft limit is lowered, so it can be raised again afterwards. The 65536 bytes
        // written below go well past 4096.
        limited.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limited);
        const QString message = failureOf(path, QByteArray(64 * 1024, 'x'));
        // Put back before the checks, since a failing one returns at once and would leave the
        // limit on whatever runs next.
        setrlimit(RLIMIT_FSIZE, &original);

        QCOMPARE(message, QStringLiteral("%1 could not be written: %2")
                              .arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(std::strerror(EFBIG))));
        QCOMPARE(contentOf(path), kOlder);
        // Hidden files are listed too, so a half-written temporary file left behind would be
        // found.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList(QStringLiteral("prescription.pdf")));
    }
#endif
};

QTEST_GUILESS_MAIN(PdfFileTest)
#include "tst_PdfFile.moc"
