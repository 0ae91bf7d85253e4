#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>

// The appointment book's "Print day": prints the schedule of `day` through
// SchedulePdfService. A failure shows "Print failed: <why>" on red while the page is
// still shown; a cancelled print dialog shows nothing.
class SchedulePrintAction : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // "yyyy-MM-dd"; anything else leaves nothing to print.
    Q_PROPERTY(QString day READ day WRITE setDay NOTIFY dayChanged)
    // `day` names a day.
    Q_PROPERTY(bool ready READ ready NOTIFY dayChanged)
    // A print started here has not ended yet (its dialog may be open).
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    using QObject::QObject;

    QString day() const { return m_day; }
    void setDay(const QString& day);
    bool ready() const;
    bool busy() const { return m_busy; }

    Q_INVOKABLE void print() { printDay(); }

    // Completes when the print has ended or failed.
    QCoro::Task<> printDay();

signals:
    void dayChanged();
    void busyChanged();

private:
    void setBusy(bool busy);

    QString m_day;
    bool m_busy = false;
};
