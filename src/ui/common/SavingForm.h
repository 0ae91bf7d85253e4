#pragma once

#include <QCoroTask>
#include <QObject>
#include <QQmlEngine>
#include <QString>

#include <optional>

// What every record form shares: a save that the form waits for. While it is under
// way `saving` holds; it ends in `saved`, for the dialog to close, or in `saveFailure`,
// the form keeping every value so the user can try again.
class SavingForm : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // Why the last save failed ("Failed to add patient: " and the reason); empty
    // otherwise, and again when the next save starts.
    Q_PROPERTY(QString saveFailure READ saveFailure NOTIFY savingChanged)

public:
    using QObject::QObject;

    bool saving() const { return m_saving; }
    QString saveFailure() const { return m_saveFailure; }

signals:
    void savingChanged();
    void saved();

protected:
    // Waits for `storing`, which answers none once stored and the failure's text
    // otherwise.
    QCoro::Task<> store(QCoro::Task<std::optional<QString>> storing);
    void setSaving(bool saving, const QString& failure = {});

private:
    bool m_saving = false;
    QString m_saveFailure;
};
