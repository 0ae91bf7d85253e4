#include "features/prescriptions/MedicineCatalog.h"

#include "core/AppError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent>

namespace {

const QString kBrandName = QStringLiteral("brand_name");
const QString kGenericName = QStringLiteral("generic_name");
const QString kCategory = QStringLiteral("category");
const QString kForms = QStringLiteral("forms");

[[noreturn]] void fail(const QString& reason) { throw AppError(QStringLiteral("Medicine catalog: ") + reason); }

QString elementText(qsizetype index) { return QStringLiteral("element %1").arg(index); }

QString textOf(const QJsonObject& entry, const QString& key, qsizetype index) {
    const QJsonValue value = entry.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isString())
        fail(QStringLiteral("%1 of %2 is not a string").arg(key, elementText(index)));
    return value.toString();
}

// A form as plain text: a string unchanged, a number as it is written (500, 2.5).
QString formText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return value.toVariant().toString();
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return QStringLiteral("null");
    }
}

QStringList formsOf(const QJsonObject& entry, qsizetype index) {
    const QJsonValue value = entry.value(kForms);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        fail(QStringLiteral("%1 of %2 is not an array").arg(kForms, elementText(index)));
    QStringList forms;
    for (const QJsonValue& form : value.toArray())
        forms.append(formText(form));
    return forms;
}

} // namespace

QString MedicineCatalog::shippedPath() { return QStringLiteral(":/assets/medicines.json"); }

QList<Medicine> MedicineCatalog::read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(file.errorString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        fail(QStringLiteral("not JSON: ") + error.errorString());
    if (!document.isArray())
        fail(QStringLiteral("the top level is not an array"));
    const QJsonArray entries = document.array();
    QList<Medicine> medicines;
    medicines.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonValue entry = entries.at(i);
        if (!entry.isObject())
            fail(QStringLiteral("%1 is not an object").arg(elementText(i)));
        const QJsonObject object = entry.toObject();
        medicines.append(Medicine({
            .brandName = textOf(object, kBrandName, i),
            .genericName = textOf(object, kGenericName, i),
            .category = textOf(object, kCategory, i),
            .forms = formsOf(object, i),
        }));
    }
    return medicines;
}

QFuture<QList<Medicine>> MedicineCatalog::readInBackground(const QString& path) {
    static const QFuture<QList<Medicine>> shipped = QtConcurrent::run([] { return read(shippedPath()); });
    if (path == shippedPath())
        return shipped;
    return QtConcurrent::run([path] { return read(path); });
}

QList<Medicine> MedicineCatalog::searchMedicines(const QList<Medicine>& catalog, const QString& text) {
    if (text.isEmpty())
        return {};
    const QString lowered = text.toLower();
    QList<Medicine> matches;
    for (const Medicine& medicine : catalog) {
        if (medicine.matches(lowered))
            matches.append(medicine);
    }
    return matches;
}
