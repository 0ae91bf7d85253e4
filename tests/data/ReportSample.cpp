/*
 * Fills a database with one patient, one prescription and eight appointments on fixed dates, so
 * that reports over them have known totals. The inserts run one after the other and each is waited
 * for, the patient first because the other records name its id.
 */
#include "ReportSample.h"

#include "AsyncWait.h"
#include "data/Appointment.h"
#include "data/DatabaseService.h"
#include "data/Patient.h"
#include "data/Prescription.h"

namespace {

// The parsed value is used unchecked, so the text must be a valid timestamp.
LocalTimestamp at(const char* text) { return *LocalTimestamp::parse(QString::fromLatin1(text)); }

} // namespace

void addReportSample(DatabaseService& database) {
    // The last millisecond of March: a month that ended at the start of its last day would lose
    // this patient.
    resultOf(database.patients().insertPatientRow(
        Patient({.id = "p1", .name = "علي", .createdAt = at("2025-03-31T23:59:59.999"),
                 .updatedAt = at("2025-03-31T23:59:59.999")})
            .toRow()));
    resultOf(database.prescriptions().insertPrescriptionRow(
        Prescription({.id = "rx1", .patientId = "p1", .createdAt = at("2025-03-02T08:00:00.000")}).toRow()));
    // Both months have appointments on their first and last days, which catches a range that
    // leaves out either end.
    const std::pair<const char*, const char*> appointments[] = {
        {"2025-03-01", "completed"}, {"2025-03-09", "completed"}, {"2025-03-10", "cancelled"},
        {"2025-03-20", "scheduled"}, {"2025-03-31", "no_show"},   {"2025-04-01", "completed"},
        {"2025-04-15", "completed"}, {"2025-04-30", "scheduled"},
    };
    int id = 0;
    for (const auto& [date, status] : appointments) {
        resultOf(database.appointments().insertAppointmentRow(
            Appointment({.id = QStringLiteral("a%1").arg(++id), .patientId = "p1", .date = date, .time = "09:00",
                         .status = status, .createdAt = at("2025-01-01T08:00:00.000")})
                .toRow()));
    }
}
