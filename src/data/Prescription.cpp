/*
 * Turns a prescription row into an object and back, with the medication list carried between them
 * as JSON text. fromRow stores that text without parsing it, so damage in it shows up only when
 * readMedications parses it through decodeMedications. encodeMedications goes the other way, for
 * the constructor and for toRow. Other columns are checked by the row reader while the row is
 * converted.
 */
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

// Each element that is not a medication line is counted and left out; the others
// are read. A value that is not a list leaves the number of lines unknown.
Prescription::Medications decodeMedications(const QJsonValue& decoded) {
    Prescription::Medications medications;
    if (!decoded.isArray()) {
        medications.listUnreadable = true;
        return medications;
    }
    for (const QJsonValue& element : decoded.toArray()) {
        if (element.isObject()) {
            try {
                // Medication::fromRow throws for a bad line, and the empty handler lets control
                // fall to the counter below, as a non-object element does; only a good line skips
                // it through continue. A list of one good map, the number 5 and one bad map gives
                // one readable and unreadable = 2.
                medications.readable.append(Medication::fromRow(Row::fromJson(element.toObject())));
                continue;
            } catch (const std::exception&) {
            }
        }
        ++medications.unreadable;
    }
    return medications;
}

// A value a backup gave already decoded, kept as its JSON text so that it reads
// back as it was, damaged lines included.
QString jsonText(const QVariant& value) {
    // A JSON document holds only an array or an object at its top, so the value is wrapped in a
    // one-element array and the outer brackets are cut off again: 5 becomes [5], then 5.
    const QByteArray wrapped = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.sliced(1, wrapped.size() - 2));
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
    // Read straight from the row and not through the reader, so that a value of an unexpected type
    // cannot make the whole prescription fail. A none value leaves the text empty.
    const QVariant medications = row.value(kMedications);
    QString medicationsText;
    if (medications.typeId() == QMetaType::QString)
        medicationsText = medications.toString();
    else if (!Row::isNone(medications))
        medicationsText = jsonText(medications);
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

Prescription::Medications Prescription::readMedications() const {
    if (m.medicationsText.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(m.medicationsText.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return {.listUnreadable = true};
    // An object at the top is valid JSON but not a list; passed on as an object, it comes back
    // with listUnreadable set.
    return decodeMedications(document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
}

Row Prescription::toRow() const {
    // The keys and the values below pair up by position, so a new column must go into both lists
    // at the same place.
    static const QStringList keys = {kId, kPatientId, kPatientName, kDiagnosis, kMedications, kNotes, kCreatedAt};
    // Re-encoded, so a damaged text is written back as the lines that can be read.
    return Row(keys, {m.id, m.patientId, Row::textOrNone(m.patientName), Row::textOrNone(m.diagnosis),
                      encodeMedications(medications()), Row::textOrNone(m.notes), m.createdAt.toText()});
}

// Equality of prescriptions compares this text, so the order in which Medication::toRow gives its
// keys matters. An empty list gives an empty JSON array, not an empty string.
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
