#pragma once

#include "data/Appointment.h"
#include "data/Patient.h"

#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

class DatabaseService;

// The WhatsApp reminder of an appointment: the message in the interface language,
// the click-to-chat link on the build's host with the patient's number and the
// message filled in, opened through the URL launcher. Nothing is sent and nothing
// is recorded; the user sends the message from WhatsApp.
class AppointmentReminder {
public:
    // What became of a reminder; every outcome but Opened tells the user why nothing opened.
    enum class Outcome { Opened, NoPatient, NoPhone, InvalidNumber, CannotOpen };

    // The settings a reminder reads, at the moment it is made.
    struct Clinic {
        bool arabic = true;
        QString clinicName;
        QString doctorName;
        QString clinicPhone;
        QString clinicAddress;
        QString countryCode; // digits, "20"

        static Clinic fromSettings();
    };

    // The link, or why there is none.
    struct Prepared {
        std::optional<QUrl> link;
        Outcome outcome = Outcome::Opened;
    };

    // The WhatsApp number of `phone` in international form without "+", or none when it
    // cannot be a phone number. Digits of any script count; "+" or "00" in front marks
    // an international number; any other number is read as one of the country of
    // `countryCode` (its trunk "0" dropped). A phone with any letter has none.
    static std::optional<QString> chatNumber(const QString& phone, const QString& countryCode);
    // Whether a reminder to `phone` can have a link, with the country code of the
    // settings at the moment of the call; false for an empty phone.
    static bool canMakeChatLink(const QString& phone);

    // The sixteen lines of the reminder; `patientName` stands in when the appointment
    // carries none.
    static QString message(const Appointment& appointment, const QString& patientName, const Clinic& clinic);

    // UTF-8 bytes; letters, digits and - _ . ! ~ * ' ( ) kept, every other byte as %XX.
    static QByteArray encode(const QString& text);

    // https://<host>/<number>?text=<encoded message>
    static QUrl link(const QString& number, const QString& message);

    // The link of `appointment` for `patient` (none when the patient no longer exists).
    static Prepared prepare(const Appointment& appointment, const std::optional<Patient>& patient, const Clinic& clinic);

    // Reads the patient, builds the link with the current settings and opens it.
    // A patient record that cannot be read fails with its error.
    static QCoro::Task<Outcome> send(DatabaseService& database, Appointment appointment);

    // The amber bar's text of an outcome other than Opened, in the interface language.
    static QString outcomeText(Outcome outcome);
    // The same in English, for the command line.
    static QString outcomeReason(Outcome outcome);
};
