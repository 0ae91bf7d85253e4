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
QList<Medication> decodeMedications(const QVariant& stored) {
    if (Row::isNone(stored))
        return {};
    QJsonValue decoded;
    if (stored.typeId() == QMetaType::QString) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(stored.toString().toUtf8(), &error);
        if (error.error != QJsonParseError::NoError || !document.isArray())
            return {};
        decoded = document.array();
    } else {
        decoded = QJsonValue::fromVariant(stored);
    }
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

Prescription Prescription::fromRow(const Row& row) {
    QList<Medication> medications = decodeMedications(row.value(kMedications));
    const RowReader reader(row, "Prescription");
    return Prescription({
        .id = reader.requiredText(kId),
        .patientId = reader.requiredText(kPatientId),
        .patientName = reader.optionalText(kPatientName),
        .diagnosis = reader.optionalText(kDiagnosis),
        .medications = std::move(medications),
        .notes = reader.optionalText(kNotes),
        .createdAt = reader.timestamp(kCreatedAt),
    });
}

Row Prescription::toRow() const {
    static const QStringList keys = {kId, kPatientId, kPatientName, kDiagnosis, kMedications, kNotes, kCreatedAt};
    return Row(keys, {m.id, m.patientId, Row::textOrNone(m.patientName), Row::textOrNone(m.diagnosis),
                      encodeMedications(m.medications), Row::textOrNone(m.notes), m.createdAt.toText()});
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
