#include "data/Prescription.h"

#include "data/JsonTextWriter.h"
#include "data/RowReader.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

const QString kId = QStringLiteral("id");
const QString kPatientId = QStringLiteral("patient_id");
const QString kPatientName = QStringLiteral("patient_name");
const QString kDiagnosis = QStringLiteral("diagnosis");
const QString kMedications = QStringLiteral("medications");
const QString kNotes = QStringLiteral("notes");
const QString kCreatedAt = QStringLiteral("created_at");

// A damaged medications value empties the list and nothing else.
QList<Medication> decodeMedications(const QJsonValue& decoded) {
    if (!decoded.isArray())
        return {};
    QList<Medication> medications;
    for (const QJsonValue& element : decoded.toArray()) {
        if (!element.isObject())
            return {};
        try {
            medications.append(Medication::fromRow(Row::fromJson(element.toObject())));
        } catch (const std::exception&) {
            return {};
        }
    }
    return medications;
}

} // namespace

Prescription::Prescription(Fields fields)
    : m({
          .id = std::move(fields.id),
          .patientId = std::move(fields.patientId),
          .patientName = std::move(fields.patientName),
          .diagnosis = std::move(fields.diagnosis),
          .medicationsText = encodeMedications(fields.medications),
          .notes = std::move(fields.notes),
          .createdAt = std::move(fields.createdAt),
      }) {}

Prescription Prescription::fromRow(const Row& row) {
    const QVariant medications = row.value(kMedications);
    QString medicationsText;
    if (medications.typeId() == QMetaType::QString)
        medicationsText = medications.toString();
    else if (!Row::isNone(medications))
        medicationsText = encodeMedications(decodeMedications(QJsonValue::fromVariant(medications)));
    const RowReader reader(row, "Prescription");
    Prescription prescription;
    prescription.m = {
        .id = reader.requiredText(kId),
        .patientId = reader.requiredText(kPatientId),
        .patientName = reader.optionalText(kPatientName),
        .diagnosis = reader.optionalText(kDiagnosis),
        .medicationsText = std::move(medicationsText),
        .notes = reader.optionalText(kNotes),
        .createdAt = reader.timestamp(kCreatedAt),
    };
    return prescription;
}

QList<Medication> Prescription::medications() const {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(m.medicationsText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return {};
    return decodeMedications(document.array());
}

Row Prescription::toRow() const {
    static const QStringList keys = {kId, kPatientId, kPatientName, kDiagnosis, kMedications, kNotes, kCreatedAt};
    // Re-encoded, so a damaged text is written back as the empty list it reads as.
    return Row(keys, {m.id, m.patientId, Row::textOrNone(m.patientName), Row::textOrNone(m.diagnosis),
                      encodeMedications(medications()), Row::textOrNone(m.notes), m.createdAt.toText()});
}

QString Prescription::encodeMedications(const QList<Medication>& medications) {
    JsonTextWriter writer(JsonTextWriter::Layout::Compact);
    writer.beginArray();
    for (const Medication& medication : medications) {
        const Row row = medication.toRow();
        writer.beginObject();
        for (qsizetype i = 0; i < row.size(); ++i) {
            writer.key(row.keyAt(i));
            writer.variantValue(row.valueAt(i));
        }
        writer.endObject();
    }
    writer.endArray();
    return QString::fromUtf8(writer.text());
}
