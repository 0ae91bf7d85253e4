#pragma once

#include "data/Appointment.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>

// One appointment as a card hands it on: to the form that edits it and to the delete
// confirmation. A default-constructed entry holds none.
class AppointmentEntry {
    Q_GADGET
    QML_VALUE_TYPE(appointmentEntry)

    Q_PROPERTY(bool valid READ isValid CONSTANT)
    Q_PROPERTY(QString id READ id CONSTANT)
    // "yyyy-MM-dd" as stored.
    Q_PROPERTY(QString date READ date CONSTANT)

public:
    AppointmentEntry() = default;
    explicit AppointmentEntry(Appointment appointment) : m_appointment(std::move(appointment)), m_valid(true) {}

    bool isValid() const { return m_valid; }
    const Appointment& appointment() const { return m_appointment; }
    QString id() const { return m_appointment.id(); }
    QString date() const { return m_appointment.date(); }

    // The delete confirmation's question, naming the patient, the day and the time.
    Q_INVOKABLE QString deleteQuestion(bool arabic) const;

    bool operator==(const AppointmentEntry&) const = default;

private:
    Appointment m_appointment;
    bool m_valid = false;
};
