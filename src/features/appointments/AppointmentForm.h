#pragma once

#include "features/appointments/AppointmentEditor.h"
#include "features/appointments/AppointmentEntry.h"
#include "features/appointments/AppointmentsController.h"
#include "ui/common/SavingForm.h"

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>

#include <optional>

// The contents of the booking form and its save rule. A new appointment starts on
// today at the next quarter hour, 30 minutes, no type and no notes; given an
// appointment (edit) the form holds its values and saving rewrites its booking. The
// patient is chosen in the searchable patient field; the time is typed or picked.
// Save checks the patient, the date (today to five years ahead, or the edited
// appointment's own day) and the time, trims the notes, and first looks for a
// scheduled appointment the new time overlaps: one found is named (`overlapping`)
// and the next save books anyway. Then it waits for its editor's write: `saved` once
// stored, `saveFailure` otherwise.
class AppointmentForm : public SavingForm {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool editing READ editing NOTIFY editingChanged)
    Q_PROPERTY(QString patientId READ patientId NOTIFY fieldsChanged)
    Q_PROPERTY(QString patientLabel READ patientLabel NOTIFY fieldsChanged)
    Q_PROPERTY(QString date READ date WRITE setDate NOTIFY fieldsChanged)
    // As the field shows it ("9:15 AM"), or as typed until the field is left.
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY fieldsChanged)
    Q_PROPERTY(QString notes MEMBER m_notes NOTIFY fieldsChanged)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY fieldsChanged)
    Q_PROPERTY(int durationIndex READ durationIndex NOTIFY fieldsChanged)
    // True while a value differs from the one the form opened with.
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY fieldsChanged)
    // The date holds a day before today (other than the edited appointment's own).
    Q_PROPERTY(bool dateInPast READ dateInPast NOTIFY fieldsChanged)

    // Set by a save that found the field wanting.
    Q_PROPERTY(bool patientMissing READ patientMissing NOTIFY checked)
    Q_PROPERTY(bool dateMissing READ dateMissing NOTIFY checked)
    Q_PROPERTY(bool dateInvalid READ dateInvalid NOTIFY checked)
    Q_PROPERTY(bool timeMissing READ timeMissing NOTIFY checked)
    Q_PROPERTY(bool timeInvalid READ timeInvalid NOTIFY checked)

    // The scheduled appointment the last save found in the way; a change of the day,
    // the time or the duration forgets it.
    Q_PROPERTY(bool overlapping READ overlapping NOTIFY overlapChanged)
    Q_PROPERTY(QString overlapPatient READ overlapPatient NOTIFY overlapChanged)
    Q_PROPERTY(QString overlapTime READ overlapTime NOTIFY overlapChanged)
    // The id and the day of the appointment the last save stored.
    Q_PROPERTY(QString savedId READ savedId NOTIFY savedIdChanged)
    Q_PROPERTY(QString savedDate READ savedDate NOTIFY savedIdChanged)

    // The six kinds of visit, stored as these Arabic words in both languages, and
    // the durations in minutes; an edited appointment's own type or duration that is
    // none of them follows them, so that it stays until another is picked.
    Q_PROPERTY(QStringList typeChoices READ typeChoices NOTIFY editingChanged)
    Q_PROPERTY(QList<int> durationChoices READ durationChoices NOTIFY editingChanged)
    Q_PROPERTY(QDate firstDate READ firstDate NOTIFY editingChanged)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)

public:
    static const QStringList& typeOptions();
    static const QList<int>& durationOptions();

    // On the application's store.
    explicit AppointmentForm(QObject* parent = nullptr);
    explicit AppointmentForm(DatabaseService& store, QObject* parent = nullptr);

    bool editing() const { return m_edited.has_value(); }
    QString patientId() const { return m_patientId; }
    QString patientLabel() const { return m_patientLabel; }
    QString date() const { return m_date; }
    void setDate(const QString& date);
    QString time() const { return m_time; }
    void setTime(const QString& time);
    int typeIndex() const { return m_type ? int(typeChoices().indexOf(*m_type)) : -1; }
    int durationIndex() const { return int(durationChoices().indexOf(m_durationMinutes)); }
    bool hasChanges() const { return values() != m_opened; }
    bool dateInPast() const;
    bool patientMissing() const { return m_patientMissing; }
    bool dateMissing() const { return m_dateMissing; }
    bool dateInvalid() const { return m_dateInvalid; }
    bool timeMissing() const { return m_timeMissing; }
    bool timeInvalid() const { return m_timeInvalid; }
    bool overlapping() const { return m_overlap.has_value(); }
    QString overlapPatient() const;
    QString overlapTime() const { return m_overlap ? m_overlap->timeLabel() : QString(); }
    QString savedId() const { return m_savedId; }
    QString savedDate() const { return m_savedDate; }
    QStringList typeChoices() const;
    QList<int> durationChoices() const;
    QDate firstDate() const;
    QDate lastDate() const { return AppointmentsController::lastDate(); }

    // Holds `appointment`'s values; saving then updates it.
    Q_INVOKABLE void edit(const AppointmentEntry& appointment);
    // A new appointment starts on `day` instead of today when it can be booked.
    Q_INVOKABLE void startOn(const QString& day);
    // The patient the field chose (`label` is what it shows); empty texts forget it.
    Q_INVOKABLE void choosePatient(const QString& id, const QString& name, const QString& label);
    // -1 clears: no type; a duration of none is 30 minutes.
    Q_INVOKABLE void chooseType(int index);
    Q_INVOKABLE void chooseDuration(int index);
    // What the form holds now is what it opened with: its dialog calls this as it
    // shows, after the opener has chosen the patient or the day.
    Q_INVOKABLE void keepAsOpened();
    Q_INVOKABLE void save();

signals:
    void editingChanged();
    void fieldsChanged();
    void checked();
    void overlapChanged();
    void savedIdChanged();

private:
    // What the form holds, compared with what it opened with.
    struct Values {
        QString patientId;
        QString date;
        QString time;
        std::optional<QString> type;
        int durationMinutes = 30;
        QString notes;
        bool operator==(const Values&) const = default;
    };
    Values values() const;
    // Sets the date or the time.
    void setWhen(QString& field, const QString& text);
    void setOverlap(std::optional<Appointment> overlap);
    QCoro::Task<> storeUnlessOverlapping(AppointmentEditor::NewAppointment values);
    void write(AppointmentEditor::NewAppointment values);

    AppointmentEditor m_editor;
    std::optional<Appointment> m_edited;
    QString m_patientId;
    QString m_patientName;
    QString m_patientLabel;
    QString m_date;
    QString m_time;
    std::optional<QString> m_type;
    int m_durationMinutes = 30;
    QString m_notes;
    Values m_opened;
    bool m_patientMissing = false;
    bool m_dateMissing = false;
    bool m_dateInvalid = false;
    bool m_timeMissing = false;
    bool m_timeInvalid = false;
    std::optional<Appointment> m_overlap;
    QString m_savedId;
    QString m_savedDate;
};
