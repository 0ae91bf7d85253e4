#include "features/prescriptions/PrescriptionEntry.h"

#include "ui/common/ShownText.h"

#include <QLocale>

#include <algorithm>

namespace {

bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

} // namespace

// Each piece bounded on its own, so an outsized one leaves the others readable, and
// isolated (U+2068 ... U+2069), so an Arabic dosage beside a Latin name keeps its
// place in the line whichever way the line runs. The marks around the values stay
// outside the isolates and follow the line.
QString PrescriptionEntry::summaryLine(const Medication& medication) {
    const auto isolated = [](const QString& text) -> QString { return QChar(0x2068) + ShownText::line(text) + QChar(0x2069); };
    QStringList pieces{isolated(medication.name())};
    if (present(medication.form()))
        pieces.append(isolated(*medication.form()));
    if (present(medication.dosage()))
        pieces.append(QStringLiteral("\u2014 ") + isolated(*medication.dosage()));
    if (present(medication.frequency()))
        pieces.append(QLatin1Char('(') + isolated(*medication.frequency()) + QLatin1Char(')'));
    if (present(medication.duration()))
        pieces.append(QStringLiteral("for ") + isolated(*medication.duration()));
    if (present(medication.instructions()))
        pieces.append(QStringLiteral("\u00B7 ") + isolated(*medication.instructions()));
    return pieces.join(QLatin1Char(' '));
}

QString PrescriptionEntry::patientName() const {
    return ShownText::line(m_prescription.patientName().value_or(QStringLiteral("Unknown Patient")));
}

QString PrescriptionEntry::diagnosis() const { return ShownText::block(m_prescription.diagnosis().value_or(QString())); }

QString PrescriptionEntry::dateLine() const {
    static const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);
    return usEnglish.toString(m_prescription.createdAt().toDateTime(), QStringLiteral("MMM d, yyyy \u2022 h:mm AP"));
}

QStringList PrescriptionEntry::summaryLines() const {
    QStringList lines;
    for (qsizetype i = 0; i < std::min<qsizetype>(m_medications.readable.size(), shownMedications); ++i)
        lines.append(summaryLine(m_medications.readable.at(i)));
    return lines;
}

QString PrescriptionEntry::spokenSummary(bool arabic) const {
    const qsizetype count = m_medications.readable.size();
    // "عدد الأدوية: 3" reads right for every count, where a noun after it would not.
    const QString medicines = arabic ? QStringLiteral("عدد الأدوية: %1").arg(count)
                              : count == 1 ? QStringLiteral("1 medicine")
                                           : QStringLiteral("%1 medicines").arg(count);
    return QStringList{patientName(), dateLine(), medicines}.join(arabic ? QStringLiteral("، ") : QStringLiteral(", "));
}

int PrescriptionEntry::moreCount() const {
    return int(std::max<qsizetype>(m_medications.readable.size() - shownMedications, 0));
}
