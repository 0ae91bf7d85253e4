#pragma once

#include <QDateTime>
#include <QObject>
#include <QTemporaryDir>
#include <QVariantMap>

#include <SQLiteCpp/Database.h>

#include <memory>

class QTcpServer;

// What QML tests need to arrange a scene: settings, the desktop's theme.
class TestSupport : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Replaces every stored setting with `values` (an empty map gives the defaults).
    Q_INVOKABLE void resetSettings(const QVariantMap& values = {});
    Q_INVOKABLE void setSystemDark(bool dark);

    // Clinic records in the test's database: two patients, a prescription and an
    // appointment of the first. Waits until they are written.
    Q_INVOKABLE void addSampleClinicRecords();
    Q_INVOKABLE void clearClinicRecords();
    // {"patients": n, "prescriptions": n, "appointments": n}, read now.
    Q_INVOKABLE QVariantMap recordCounts();
    // Stores a patient with the row values of `fields` ({"name": "Ali", "phone": "0100"}),
    // a new id and the current time; waits until it is written and returns the id.
    Q_INVOKABLE QString addPatient(const QVariantMap& fields);
    // The same for an appointment ({"patient_name": "Ali", "date": "2025-03-03",
    // "time": "09:00", "status": "no_show"}).
    Q_INVOKABLE QString addAppointment(const QVariantMap& fields);
    // The same for a prescription, its values stored as given ({"patient_name": "Ali",
    // "medications": "[{\"name\": 5}]"}), so that it may hold what the form never writes.
    Q_INVOKABLE QString addPrescription(const QVariantMap& fields);
    // Holds an exclusive lock on the clinic database from a second connection, as
    // another program would, so every read of the program fails until it is released.
    Q_INVOKABLE void lockClinicDatabase();
    Q_INVOKABLE void unlockClinicDatabase();

    // Writes `content` as UTF-8 to the file `name` in a scratch folder; returns its full path.
    Q_INVOKABLE QString writeScratchFile(const QString& name, const QString& content);
    // The whole file as UTF-8 text; empty when it cannot be read.
    Q_INVOKABLE QString readTextFile(const QString& path);

    // Every text element under `root`, an item or a whole window with its open popups,
    // that would read its text as markup, as "Type 'text'" lines; empty when every one
    // shows its characters as they are.
    Q_INVOKABLE QStringList markupReadingTexts(QObject* root);
    // The texts of every text element and text field under `root`.
    Q_INVOKABLE QStringList shownTexts(QObject* root);

    // A web server on the loopback address that answers nothing and counts the
    // connections it receives; returns its address ("http://127.0.0.1:port/").
    Q_INVOKABLE QString startRequestRecorder();
    Q_INVOKABLE int recordedRequests() const { return m_requests; }

    // Fixes the program's clock at `instant`, or gives it back the real time.
    Q_INVOKABLE void fixClock(const QDateTime& instant);
    Q_INVOKABLE void useSystemClock();

private:
    QTemporaryDir m_scratch;
    std::unique_ptr<SQLite::Database> m_lock;
    QTcpServer* m_recorder = nullptr;
    int m_requests = 0;
};
