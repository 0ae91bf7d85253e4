#include "data/MonthlyReport.h"

#include "data/JsonTextWriter.h"

double MonthlyReport::completedFraction() const {
    if (totalAppointments < 1)
        return 0.0;
    return double(completedAppointments) / double(totalAppointments);
}

QString MonthlyReport::completionRateText() const {
    // QString::number ignores the locale, so Arabic never brings its own digits here.
    return QString::number(completedFraction() * 100.0, 'f', 1);
}

QByteArray MonthlyReport::toJson() const {
    JsonTextWriter writer(JsonTextWriter::Layout::Indented);
    writer.beginObject();
    const std::pair<const char*, qint64> counts[] = {
        {"year", year},
        {"month", month},
        {"new_patients", newPatients},
        {"prescriptions", prescriptions},
        {"total_appointments", totalAppointments},
        {"completed_appointments", completedAppointments},
        {"cancelled_appointments", cancelledAppointments},
    };
    for (const auto& [name, count] : counts) {
        writer.keyUtf8(name);
        writer.value(count);
    }
    writer.keyUtf8("completion_rate");
    writer.rawValue(completionRateText().toLatin1());
    writer.endObject();
    return writer.take();
}
