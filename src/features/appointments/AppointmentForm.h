#pragma once

#include "features/appointments/AppointmentEditor.h"
#include "features/appointments/AppointmentsController.h"
#include "ui/common/SavingForm.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QStringList>

// The contents of the booking form and its save rule. It starts on today at the
// current minute, 30 minutes, no type and no notes; the patient is chosen in the
// searchable patient field. Save checks the patient, the date (today to five years
// ahead) and the time, trims the notes and waits for its editor's booking: `saved`
// once stored, `saveFailure` otherwise.
class AppointmentForm : public SavingForm {
    Q_OBJECT
    QML_ELEMENT


    Q_PROPERTY(QString patientId READ patientId NOTIFY fieldsChanged)
    Q_PROPERTY(QString patientLabel READ patientLabel NOTIFY fieldsChanged)
    Q_PROPERTY(QString date MEMBER m_date NOTIFY fieldsChanged)
    Q_PROPERTY(QString time MEMBER m_time NOTIFY fieldsChanged)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY fieldsChanged)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY fieldsChanged)
    Q_PROPERTY(int durationIndex READ durationIndex NOTIFY fieldsChanged)

    // Set by a save that found the field wanting.
    Q_PROPERTY(bool patientMissing READ patientMissing NOTIFY checked)
    Q_PROPERTY(bool dateMissing READ dateMissing NOTIFY checked)
    Q_PROPERTY(bool dateInvalid READ dateInvalid NOTIFY checked)
    Q_PROPERTY(bool timeMissing READ timeMissing NOTIFY checked)

    // The six kinds of visit, stored as these Arabic words in both languages, and
    // the durations in minutes.
    Q_PROPERTY(QStringList typeChoices READ typeChoices CONSTANT)
    Q_PROPERTY(QList<int> durationChoices READ durationChoices CONSTANT)
    Q_PROPERTY(QDate firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)

public:
    static const QStringList& typeOptions();
    static const QList<int>& durationOptions();

    // On the application's store.
    explicit AppointmentForm(QObject* parent = nullptr);
    explicit AppointmentForm(DatabaseService& store, QObject* parent = nullptr);

    QString patientId() const { return m_patientId; }
    QString patientLabel() const { return m_patientLabel; }
    int typeIndex() const { return m_type ? int(typeOptions().indexOf(*m_type)) : -1; }
    int durationIndex() const { return int(durationOptions().indexOf(m_durationMinutes)); }
    bool patientMissing() const { return m_patientMissing; }
    bool dateMissing() const { return m_dateMissing; }
    bool dateInvalid() const { return m_dateInvalid; }
    bool timeMissing() const { return m_timeMissing; }
    QStringList typeChoices() const { return typeOptions(); }
    QList<int> durationChoices() const { return durationOptions(); }
    QDate firstDate() const;
    QDate lastDate() const { return AppointmentsController::lastDate(); }

    // The patient the field chose (`label` is what it shows); empty texts forget it.
    Q_INVOKABLE void choosePatient(const QString& id, const QString& name, const QString& label);
    // -1 clears: no type; a duration of none is 30 minutes.
    Q_INVOKABLE void chooseType(int index);
    Q_INVOKABLE void chooseDuration(int index);
    Q_INVOKABLE void save();

signals:
    void fieldsChanged();
    void checked();

private:
    AppointmentEditor m_editor;
    QString m_patientId;
    QString m_patientName;
    QString m_patientLabel;
    QString m_date;
    QString m_time;
    std::optional<QString> m_type;
    int m_durationMinutes = 30;
    QString m_notes;
    bool m_patientMissing = false;
    bool m_dateMissing = false;
    bool m_dateInvalid = false;
    bool m_timeMissing = false;
};
