/*
 * Gives QML tests direct access to the program's shared services, so a scene can be arranged
 * without going through the screens. The record methods write through the program's own database
 * service and block until the write has ended, so a test can read the rows on its next line.
 * Others lock the database file from a second connection, fix the clock, write scratch files, walk
 * an item tree for its texts, or count connections to a local server. Settings, records and the
 * clock are shared by the process and stay as set until a test changes them back.
 */
#include "quick/TestSupport.h"

#include "ui/Appearance.h"
#include "data/Appointment.h"
#include "data/Clock.h"
#include "data/DatabaseService.h"
#include "data/Patient.h"
#include "data/Prescription.h"
#include "data/RecordId.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

void TestSupport::resetSettings(const QVariantMap& values) {
    QMap<QString, QString> stored;
    // Settings are stored as text, so a number from QML is converted: 130 becomes "130".
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        stored.insert(it.key(), it.value().toString());
    AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(stored));
}

void TestSupport::setSystemDark(bool dark) { Appearance::instance().setSystemDark(dark); }

void TestSupport::addSampleClinicRecords() {
    DatabaseService& database = DatabaseService::instance();
    const LocalTimestamp now = Clock::nowTimestamp();
    // Patients go first, since the prescription and the appointment below refer to
    // sample-patient-1 by its id.
    database.patients()
        .insertPatientRow(Patient({.id = QStringLiteral("sample-patient-1"), .name = QStringLiteral("علي حسن"),
                                   .phone = QStringLiteral("0100 555 1234"), .createdAt = now, .updatedAt = now})
                              .toRow())
        .waitForFinished();
    database.patients()
        .insertPatientRow(Patient({.id = QStringLiteral("sample-patient-2"), .name = QStringLiteral("Sara Adel"),
                                   .createdAt = now, .updatedAt = now})
                              .toRow())
        .waitForFinished();
    database.prescriptions()
        .insertPrescriptionRow(Prescription({.id = QStringLiteral("sample-prescription"),
                                             .patientId = QStringLiteral("sample-patient-1"),
                                             .patientName = QStringLiteral("علي حسن"),
                                             .diagnosis = QStringLiteral("Flu"),
                                             .createdAt = now})
                                   .toRow())
        .waitForFinished();
    database.appointments()
        .insertAppointmentRow(Appointment({.id = QStringLiteral("sample-appointment"),
                                           .patientId = QStringLiteral("sample-patient-1"),
                                           .patientName = QStringLiteral("علي حسن"),
                                           .date = QStringLiteral("2025-03-08"), .time = QStringLiteral("10:30"),
                                           .createdAt = now})
                                  .toRow())
        .waitForFinished();
}

void TestSupport::clearClinicRecords() { DatabaseService::instance().clearAllData().waitForFinished(); }

QVariantMap TestSupport::recordCounts() {
    return DatabaseService::instance()
        .run([](SQLite::Database& db) {
            QVariantMap counts;
            // SQLite cannot bind a table name as a parameter, so each name from this fixed list is
            // joined into the query text.
            for (const char* table : {"patients", "prescriptions", "appointments"})
                counts.insert(QString::fromLatin1(table),
                              db.execAndGet(std::string("SELECT COUNT(*) FROM ") + table).getInt());
            return counts;
        })
        .result();
}

QString TestSupport::addPatient(const QVariantMap& fields) {
    QVariantMap values = fields;
    const QString id = newRecordId();
    const QString now = Clock::nowTimestamp().toText();
    // Inserted after the copy, so an id or a time given by the test is overwritten.
    values.insert(QStringLiteral("id"), id);
    values.insert(QStringLiteral("created_at"), now);
    values.insert(QStringLiteral("updated_at"), now);
    // Passing through Patient gives the row the shape the program itself writes, whichever fields
    // the test left out.
    const Patient patient = Patient::fromRow(Row::fromJson(QJsonObject::fromVariantMap(values)));
    DatabaseService::instance().patients().insertPatientRow(patient.toRow()).waitForFinished();
    return id;
}

QString TestSupport::addAppointment(const QVariantMap& fields) {
    QVariantMap values = fields;
    const QString id = newRecordId();
    values.insert(QStringLiteral("id"), id);
    // Keeps a patient id the test gave and otherwise sets an empty one, so the key is present in
    // the row either way.
    values.insert(QStringLiteral("patient_id"), values.value(QStringLiteral("patient_id"), QString()));
    values.insert(QStringLiteral("created_at"), Clock::nowTimestamp().toText());
    const Appointment appointment = Appointment::fromRow(Row::fromJson(QJsonObject::fromVariantMap(values)));
    DatabaseService::instance().appointments().insertAppointmentRow(appointment.toRow()).waitForFinished();
    return id;
}

QString TestSupport::addPrescription(const QVariantMap& fields) {
    QVariantMap values = fields;
    const QString id = newRecordId();
    values.insert(QStringLiteral("id"), id);
    values.insert(QStringLiteral("patient_id"), values.value(QStringLiteral("patient_id"), QString()));
    values.insert(QStringLiteral("created_at"), Clock::nowTimestamp().toText());
    // The row goes in directly and is not turned into a Prescription first, because that
    // conversion could alter the odd values a test wants stored.
    DatabaseService::instance().prescriptions().insertPrescriptionRow(Row::fromJson(QJsonObject::fromVariantMap(values))).waitForFinished();
    return id;
}

void TestSupport::lockClinicDatabase() {
    const QString file = QDir(DatabaseService::instance().documents().path()).filePath(QStringLiteral("Tessaloran/tessaloran.db"));
    // Waits for a read of the program's that is under way, as another program would.
    constexpr int kWaitForReadsMs = 10000;
    // Opened without the create flag, so a missing database file throws here and no empty one is
    // made and locked by mistake.
    m_lock = std::make_unique<SQLite::Database>(file.toStdString(), SQLite::OPEN_READWRITE, kWaitForReadsMs);
    // EXCLUSIVE takes the lock at once; a plain BEGIN would take none until the first statement
    // that reads or writes. The transaction stays open for as long as m_lock lives.
    m_lock->exec("BEGIN EXCLUSIVE");
}

// Closing the connection ends its transaction and its lock.
void TestSupport::unlockClinicDatabase() { m_lock.reset(); }

QString TestSupport::writeScratchFile(const QString& name, const QString& content) {
    const QString path = QDir(m_scratch.path()).filePath(name);
    QFile file(path);
    // An empty content writes 0 bytes and is accepted; only a negative count is an error. An
    // existing file of that name is replaced.
    if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0)
        qFatal("cannot write the scratch file %s", qPrintable(path));
    return path;
}

QString TestSupport::readTextFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestSupport::fixClock(const QDateTime& instant) { Clock::setFixed(instant); }

void TestSupport::useSystemClock() { Clock::useSystemTime(); }

namespace {

// Declared ahead of the overload for QObject. Without it, the calls below would convert the item
// back to a QObject, choose that same overload and recurse without end.
void visitTextItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit);

// A window's own root item holds the application window's content and the overlay of
// its popups.
void visitTextItems(QObject* root, const std::function<void(QQuickItem*)>& visit) {
    if (auto* window = qobject_cast<QQuickWindow*>(root))
        visitTextItems(window->contentItem(), visit);
    else if (auto* item = qobject_cast<QQuickItem*>(root))
        visitTextItems(item, visit);
    else
        qFatal("not an item or a window");
}

void visitTextItems(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    // The item classes are private to Qt Quick, so they are matched by name. inherits() accepts
    // subclasses too, which brings in labels, text fields and text areas.
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") || item->inherits("QQuickTextInput"))
        visit(item);
    // Walks the visual children depth first, so a parent's text comes before its children's.
    // Visibility is not tested: hidden items are visited as well.
    for (QQuickItem* child : item->childItems())
        visitTextItems(child, visit);
}

} // namespace

QStringList TestSupport::markupReadingTexts(QObject* root) {
    QStringList found;
    visitTextItems(root, [&found](QQuickItem* item) {
        // Text inputs never read markup; text and text edits do unless they are plain.
        // A field's placeholder holds the program's own hint, never a record.
        const QVariant format = item->property("textFormat");
        // An item without the textFormat property gives an invalid QVariant and is skipped. The
        // default, AutoText, counts as reading markup even if the present text has no tags, so a
        // Text showing Ali is listed like "QQuickText 'Ali'".
        if (format.isValid() && format.toInt() != Qt::PlainText && !item->inherits("QQuickPlaceholderText"))
            found.append(QStringLiteral("%1 '%2'").arg(QString::fromLatin1(item->metaObject()->className()),
                                                       item->property("text").toString()));
    });
    return found;
}

QStringList TestSupport::shownTexts(QObject* root) {
    QStringList texts;
    // Empty texts are kept, so the list has one entry for each text item visited.
    visitTextItems(root, [&texts](QQuickItem* item) { texts.append(item->property("text").toString()); });
    return texts;
}

QString TestSupport::startRequestRecorder() {
    // The server is made on the first call only; later calls return the same address, and the
    // count carries on from where it was.
    if (!m_recorder) {
        m_recorder = new QTcpServer(this);
        // With no port given, the system picks a free one, which serverPort() reports below.
        if (!m_recorder->listen(QHostAddress::LocalHost))
            qFatal("cannot listen on the loopback address: %s", qPrintable(m_recorder->errorString()));
        connect(m_recorder, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = m_recorder->nextPendingConnection()) {
                ++m_requests;
                socket->disconnectFromHost();
                // The socket may still be closing, so it is deleted later, from the event loop.
                socket->deleteLater();
            }
        });
    }
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_recorder->serverPort());
}
