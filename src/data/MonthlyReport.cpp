/*
 * Derives a month's shares, percent texts and JSON from its counts at each call and stores none of
 * them. A rate runs from share to a fraction and on to percentText.
 */
#include "data/MonthlyReport.h"

#include "data/JsonTextWriter.h"

namespace {

// The guard keeps a month without appointments from dividing by zero; the casts keep integer
// division from cutting 2 of 3 down to 0.
double share(qint64 part, qint64 total) { return total < 1 ? 0.0 : double(part) / double(total); }

// QString::number ignores the locale, so Arabic never brings its own digits here.
QString percentText(double fraction) { return QString::number(fraction * 100.0, 'f', 1); }

} // namespace

// With 10 appointments, 6 completed, 1 cancelled and 1 no-show, 2 remain.
qint64 MonthlyReport::scheduledAppointments() const {
    return totalAppointments - completedAppointments - cancelledAppointments - noShowAppointments;
}

double MonthlyReport::completedFraction() const { return share(completedAppointments, totalAppointments); }

double MonthlyReport::noShowFraction() const { return share(noShowAppointments, totalAppointments); }

QString MonthlyReport::completionRateText() const { return percentText(completedFraction()); }

QString MonthlyReport::noShowRateText() const { return percentText(noShowFraction()); }

QByteArray MonthlyReport::toJson() const {
    JsonTextWriter writer(JsonTextWriter::Layout::Indented);
    writeJson(writer);
    return writer.take();
}

void MonthlyReport::writeJson(JsonTextWriter& writer) const {
    writer.beginObject();
    const std::pair<const char*, qint64> counts[] = {
        {"year", year},
        {"month", month},
        {"new_patients", newPatients},
        {"prescriptions", prescriptions},
        {"total_appointments", totalAppointments},
        {"completed_appointments", completedAppointments},
        {"cancelled_appointments", cancelledAppointments},
        {"no_show_appointments", noShowAppointments},
    };
    // The array's order is the order of the entries in the output.
    for (const auto& [name, count] : counts) {
        writer.keyUtf8(name);
        writer.value(count);
    }
    writer.keyUtf8("completion_rate");
    // Written as ready text to keep the one decimal: 2 of 3 gives 66.7, a percentage and not the
    // fraction.
    writer.rawValue(completionRateText().toLatin1());
    writer.endObject();
}
