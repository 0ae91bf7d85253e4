#include "features/prescriptions/PrescriptionEntry.h"

#include "ui/common/ShownText.h"

#include <QLocale>

#include <algorithm>

namespace {

bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

} // namespace

// Each piece bounded on its own, so an outsized one leaves the others readable.
QString PrescriptionEntry::summaryLine(const Medication& medication) {
    QStringList pieces{ShownText::line(medication.name())};
    if (present(medication.form()))
        pieces.append(ShownText::line(*medication.form()));
    if (present(medication.dosage()))
        pieces.append(QStringLiteral("\u2014 ") + ShownText::line(*medication.dosage()));
    if (present(medication.frequency()))
        pieces.append(QLatin1Char('(') + ShownText::line(*medication.frequency()) + QLatin1Char(')'));
    if (present(medication.duration()))
        pieces.append(QStringLiteral("for ") + ShownText::line(*medication.duration()));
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

int PrescriptionEntry::moreCount() const {
    return int(std::max<qsizetype>(m_medications.readable.size() - shownMedications, 0));
}
