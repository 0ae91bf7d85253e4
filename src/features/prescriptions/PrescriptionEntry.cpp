#include "features/prescriptions/PrescriptionEntry.h"

#include <QLocale>

#include <algorithm>

namespace {

bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

} // namespace

QString PrescriptionEntry::summaryLine(const Medication& medication) {
    QStringList pieces{medication.name()};
    if (present(medication.form()))
        pieces.append(*medication.form());
    if (present(medication.dosage()))
        pieces.append(QStringLiteral("\u2014 ") + *medication.dosage());
    if (present(medication.frequency()))
        pieces.append(QLatin1Char('(') + *medication.frequency() + QLatin1Char(')'));
    if (present(medication.duration()))
        pieces.append(QStringLiteral("for ") + *medication.duration());
    return pieces.join(QLatin1Char(' '));
}

QString PrescriptionEntry::patientName() const {
    return m_prescription.patientName().value_or(QStringLiteral("Unknown Patient"));
}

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

int PrescriptionEntry::moreCount() const {
    return int(std::max<qsizetype>(m_medications.readable.size() - shownMedications, 0));
}
