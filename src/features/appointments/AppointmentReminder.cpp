// libphonenumber first: its headers use names that Qt defines as macros.
#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include "features/appointments/AppointmentReminder.h"

#include "BuildSettings.h"
#include "data/DatabaseService.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"
#include "ui/common/UrlLauncher.h"

#include <QCoroFuture>

#include <algorithm>

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

// The separator that both languages print three times: under the title, under the doctor and under
// the duration.
const QString kRule = QString(26, u'-');

// WhatsApp shows text between two asterisks in bold. `after` closes the pair, so a unit can sit
// inside the bold part: label "Duration: ", value "30" and after " min*" give "Duration: *30
// min*".
QString starred(const QString& label, const QString& value, const QString& after = QStringLiteral("*")) {
    return label + QStringLiteral("*") + value + after;
}

} // namespace

// Reads the settings in one go, so one reminder uses one set of values for its text and its
// number. prepare() and message() take the result as a parameter and do not read AppServices
// themselves.
AppointmentReminder::Clinic AppointmentReminder::Clinic::fromSettings() {
    const AppServices& settings = AppServices::instance();
    return {
        .arabic = settings.isArabic(),
        .clinicName = settings.clinicName(),
        .doctorName = settings.doctorName(),
        .clinicPhone = settings.clinicPhone(),
        .clinicAddress = settings.clinicAddress(),
        .countryCode = settings.whatsappCountryCode(),
    };
}

// With country code "20", "0100 123 4567" is parsed as an Egyptian number, formatted as
// "+201001234567" and returned as "201001234567". The steps depend on their order: letters are
// refused first, then digits and prefix are normalised, then the number is parsed, checked and
// formatted.
std::optional<QString> AppointmentReminder::chatNumber(const QString& phone, const QString& countryCode) {
    // libphonenumber reads letters as the digits of a keypad ("0100 FLOWERS") and
    // drops some others, so a mistyped phone would reach another person.
    if (std::any_of(phone.cbegin(), phone.cend(), [](QChar c) { return c.isLetter(); }))
        return std::nullopt;
    // Digits are converted and blanks trimmed before the prefix test, so that "00" is also found
    // when typed in Arabic digits or after a space. "0020 100" then becomes "+20 100".
    QString text = Language::latinDigits(phone).trimmed();
    // "00" is the international prefix wherever the clinic is; libphonenumber knows
    // only the prefix of the clinic's own country.
    if (text.startsWith(QLatin1String("00")))
        text = u'+' + text.mid(2);
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    std::string region;
    // The region matters for a number without "+". A country code that is no number becomes 0, for
    // which the library has no real region: a local number then fails to parse, while one with "+"
    // can still succeed.
    util.GetRegionCodeForCountryCode(countryCode.toInt(), &region);
    PhoneNumber number;
    if (util.Parse(text.toStdString(), region, &number) != PhoneNumberUtil::NO_PARSING_ERROR)
        return std::nullopt;
    // Possible, not valid: the ranges of valid numbers age with the library's data.
    // A number dialled only within its own area is no chat number.
    if (util.IsPossibleNumberWithReason(number) != PhoneNumberUtil::IS_POSSIBLE)
        return std::nullopt;
    std::string international;
    util.Format(number, PhoneNumberUtil::E164, &international);
    // E164 puts "+" in front of the country code; mid(1) drops it, because the chat link takes the
    // bare digits.
    return QString::fromStdString(international).mid(1);
}

// Uses the same chatNumber() as prepare(), so this check and the later reminder agree as long as
// the phone and the country code setting stay the same.
bool AppointmentReminder::canMakeChatLink(const QString& phone) {
    return chatNumber(phone, AppServices::instance().whatsappCountryCode()).has_value();
}

// The name stored on the appointment wins over `patientName`. The two language branches list the
// same fields in the same order, so a line added to one needs its counterpart in the other.
QString AppointmentReminder::message(const Appointment& appointment, const QString& patientName, const Clinic& clinic) {
    const QString name = appointment.patientName().value_or(patientName);
    const QString duration = QString::number(appointment.durationMinutes());
    // The first line is shared by both languages. An empty clinic setting still prints its label,
    // since no line is dropped.
    QStringList lines{QStringLiteral("Tessaloran System")};
    if (clinic.arabic) {
        lines << QStringLiteral("*تذكير بالموعد*") << kRule
              << starred(QStringLiteral("العيادة: "), clinic.clinicName)
              << starred(QStringLiteral("الطبيب: "), clinic.doctorName) << kRule
              << starred(QStringLiteral("المريض: "), name)
              << starred(QStringLiteral("التاريخ: "), appointment.date())
              << starred(QStringLiteral("الوقت: "), appointment.timeLabel())
              << starred(QStringLiteral("النوع: "), appointment.type().value_or(QStringLiteral("كشف")))
              << starred(QStringLiteral("المدة: "), duration, QStringLiteral(" دقيقة*")) << kRule
              << QStringLiteral("للاستفسار: ") + clinic.clinicPhone
              << QStringLiteral("العنوان: ") + clinic.clinicAddress << QString()
              << QStringLiteral("نتمنى لكم دوام الصحة والعافية");
    } else {
        lines << QStringLiteral("*Appointment Reminder*") << kRule
              << starred(QStringLiteral("Clinic: "), clinic.clinicName)
              << starred(QStringLiteral("Doctor: "), clinic.doctorName) << kRule
              << starred(QStringLiteral("Patient: "), name)
              << starred(QStringLiteral("Date: "), appointment.date())
              << starred(QStringLiteral("Time: "), appointment.timeLabel())
              << starred(QStringLiteral("Type: "), appointment.type().value_or(QStringLiteral("Checkup")))
              << starred(QStringLiteral("Duration: "), duration, QStringLiteral(" min*")) << kRule
              << QStringLiteral("Contact: ") + clinic.clinicPhone
              << QStringLiteral("Address: ") + clinic.clinicAddress << QString()
              << QStringLiteral("Wishing you good health");
    }
    // The empty QString() before the closing wish becomes a blank line here. The join adds no
    // newline after the last line.
    return lines.join(u'\n');
}

// "Time: 9" becomes "Time%3A%209" and a newline becomes %0A. An "&" in a clinic's name becomes
// %26; left as it is, it would end the text parameter and cut the message short.
QByteArray AppointmentReminder::encode(const QString& text) {
    // Letters, digits and "-._~" are never encoded; the rest of the URI-component set is named.
    return QUrl::toPercentEncoding(text, "!*'()");
}

QUrl AppointmentReminder::link(const QString& number, const QString& message) {
    // toLatin1() loses nothing for a number from chatNumber(), which holds digits alone. The
    // message must be encoded before it is joined on, because nothing later escapes it.
    const QByteArray url = QByteArrayLiteral("https://") + BuildSettings::whatsAppHost + '/' + number.toLatin1()
                           + QByteArrayLiteral("?text=") + encode(message);
    // The bytes are already percent-encoded, hence fromEncoded(). In strict mode QUrl rejects a
    // malformed address instead of repairing it, and the result is then an invalid QUrl.
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

// The checks run from the patient to the phone to the number, and the first that fails gives the
// outcome. Opened here means that a link is ready; send() still has to open it.
AppointmentReminder::Prepared AppointmentReminder::prepare(const Appointment& appointment,
                                                           const std::optional<Patient>& patient, const Clinic& clinic) {
    if (!patient)
        return {.link = std::nullopt, .outcome = Outcome::NoPatient};
    // A missing phone and one of blanks both count as NoPhone. A phone with some text that gives
    // no number, such as "abc", is InvalidNumber.
    const QString phone = patient->phone().value_or(QString());
    if (phone.trimmed().isEmpty())
        return {.link = std::nullopt, .outcome = Outcome::NoPhone};
    const std::optional<QString> number = chatNumber(phone, clinic.countryCode);
    if (!number)
        return {.link = std::nullopt, .outcome = Outcome::InvalidNumber};
    return {.link = link(*number, message(appointment, patient->name(), clinic)), .outcome = Outcome::Opened};
}

// The appointment is taken by value because the coroutine may be suspended while the patient is
// read. The copy lives in the coroutine's frame, whereas a reference could outlive the caller's
// record.
QCoro::Task<AppointmentReminder::Outcome> AppointmentReminder::send(DatabaseService& database, Appointment appointment) {
    const std::optional<Patient> patient = co_await database.patients().queryPatientById(appointment.patientId());
    // The settings are read after the wait, so a change made while the patient was being read
    // still counts.
    const Prepared prepared = prepare(appointment, patient, Clinic::fromSettings());
    if (!prepared.link)
        co_return prepared.outcome;
    // From here the launcher's answer decides: the outcome from prepare() is replaced by Opened or
    // CannotOpen.
    co_return UrlLauncher::instance().open(*prepared.link) ? Outcome::Opened : Outcome::CannotOpen;
}

// The switch has no default, so a compiler can warn when a new Outcome is not handled. Opened
// leaves the switch and gives an empty text.
QString AppointmentReminder::outcomeText(Outcome outcome) {
    switch (outcome) {
    case Outcome::Opened:
        break;
    case Outcome::NoPatient:
        return Language::pickText(QStringLiteral("المريض غير موجود"), QStringLiteral("Patient not found"));
    case Outcome::NoPhone:
        return Language::pickText(QStringLiteral("لا يوجد رقم هاتف لهذا المريض"),
                                  QStringLiteral("This patient has no phone number"));
    case Outcome::InvalidNumber:
        return Language::pickText(QStringLiteral("رقم الهاتف غير صالح لواتساب"),
                                  QStringLiteral("Phone number not valid for WhatsApp"));
    case Outcome::CannotOpen:
        return Language::pickText(QStringLiteral("تعذر فتح رابط واتساب"), QStringLiteral("Could not open the WhatsApp link"));
    }
    return {};
}

// Bypasses Language::pickText(), so the words stay English when the interface is Arabic. A new
// Outcome needs a case here as well as in outcomeText().
QString AppointmentReminder::outcomeReason(Outcome outcome) {
    switch (outcome) {
    case Outcome::Opened:
        break;
    case Outcome::NoPatient:
        return QStringLiteral("no patient");
    case Outcome::NoPhone:
        return QStringLiteral("no phone");
    case Outcome::InvalidNumber:
        return QStringLiteral("number not valid for WhatsApp");
    case Outcome::CannotOpen:
        return QStringLiteral("link cannot be opened");
    }
    return {};
}
