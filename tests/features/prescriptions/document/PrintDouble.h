#pragma once

#include <QObject>
#include <QString>

class RecordingPrintService;

// What the print tests in QML arrange: the print service replaced by a recording
// double that prints, cancels or fails, and a prescription whose patient is gone.
class PrintDouble : public QObject {
    Q_OBJECT

public:
    explicit PrintDouble(QObject* parent = nullptr);

    // Documents that reached the printer.
    Q_INVOKABLE int printedCount() const;
    // A non-empty reason makes every print fail with it.
    Q_INVOKABLE void failWith(const QString& reason);
    // The dialog is cancelled: nothing is printed, nothing fails.
    Q_INVOKABLE void cancelEveryPrint(bool cancel);
    // Stores a prescription of a patient id that no patient has; waits until written.
    Q_INVOKABLE void addPrescriptionWithoutPatient();

private:
    RecordingPrintService* m_service;
};
