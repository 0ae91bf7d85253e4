/*
 * Reads the medicine catalog from JSON and searches it for a typed text. Reading takes two passes:
 * the first checks the entries and gathers the other names of generics, the second builds the
 * medicines with those names attached. A fault in the structure throws and abandons the whole
 * read, so no partial catalog is returned. The background version runs the same read on a worker
 * thread, and the search orders its results by the kind of match.
 */
#include "features/prescriptions/MedicineCatalog.h"

#include "core/AppError.h"
#include "data/PatientSearch.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtConcurrent>

#include <array>
#include <numeric>
#include <vector>

namespace {

const QString kBrandName = QStringLiteral("brand_name");
const QString kGenericName = QStringLiteral("generic_name");
const QString kCategory = QStringLiteral("category");
const QString kForms = QStringLiteral("forms");
const QString kAliases = QStringLiteral("aliases");

// Marked as not returning, so the checks below can call it and carry on without a return of their
// own.
[[noreturn]] void fail(const QString& reason) { throw AppError(QStringLiteral("Medicine catalog: ") + reason); }

// Counts from zero, as the JSON array does: the first entry is "element 0".
QString elementText(qsizetype index) { return QStringLiteral("element %1").arg(index); }

// Absent and null keys read as empty; any other value that is not a string stops the read with the
// key and the element in the message.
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
    // An element of an unexpected type does not fail the read: true becomes "true", a nested array
    // or object its compact JSON, and a null the word "null".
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

// The texts of the array at `key` (forms, aliases); none when absent or null.
QStringList textsOf(const QJsonObject& entry, const QString& key, qsizetype index) {
    const QJsonValue value = entry.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    if (!value.isArray())
        fail(QStringLiteral("%1 of %2 is not an array").arg(key, elementText(index)));
    QStringList texts;
    for (const QJsonValue& text : value.toArray())
        texts.append(formText(text));
    return texts;
}

// The generic itself and each of its parts, folded: how an entry's generic meets
// the other names given to a generic.
QStringList genericParts(const QString& generic) {
    // For "A + B" this gives the folded whole, then the two parts. A generic without "+" comes out
    // twice, which the caller evens out by removing duplicate aliases.
    QStringList parts{PatientSearch::fold(generic.trimmed())};
    for (const QString& part : generic.split(QLatin1Char('+')))
        parts.append(PatientSearch::fold(part.trimmed()));
    return parts;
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
    QList<Medicine::Fields> fields;
    fields.reserve(entries.size());
    // The aliases of an entry without a brand are other names of its generic, for
    // every medicine made of it.
    QHash<QString, QStringList> genericAliases;
    // Medicines cannot be built in this loop, because an entry that gives other names to a generic
    // may come after the medicines made of it.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QJsonValue entry = entries.at(i);
        if (!entry.isObject())
            fail(QStringLiteral("%1 is not an object").arg(elementText(i)));
        const QJsonObject object = entry.toObject();
        fields.append({
            .brandName = textOf(object, kBrandName, i),
            .genericName = textOf(object, kGenericName, i),
            .category = textOf(object, kCategory, i),
            .forms = textsOf(object, kForms, i),
            .aliases = textsOf(object, kAliases, i),
        });
        // The key is trimmed and folded just as the parts are in the second pass, or the lookup
        // would miss. Several entries of the same generic add their aliases to one list.
        if (fields.last().brandName.isEmpty() && !fields.last().aliases.isEmpty())
            genericAliases[PatientSearch::fold(fields.last().genericName.trimmed())] += fields.last().aliases;
    }
    QList<Medicine> medicines;
    medicines.reserve(fields.size());
    for (Medicine::Fields& entry : fields) {
        QStringList aliases;
        // Looks up the whole generic and its parts, so a combination is also found by the other
        // names of one ingredient. A part without other names adds nothing.
        for (const QString& part : genericParts(entry.genericName))
            aliases += genericAliases.value(part);
        aliases.removeDuplicates();
        // The entry is moved from here, so its generic name has to be read before this point.
        medicines.append(Medicine(std::move(entry), aliases));
    }
    return medicines;
}

QFuture<QList<Medicine>> MedicineCatalog::readInBackground(const QString& path) {
    // Started by the first call, whatever path that call asks for. The future is kept for the
    // process, so a failed read is shared like a good one and is not tried again.
    static const QFuture<QList<Medicine>> shipped = QtConcurrent::run([] { return read(shippedPath()); });
    if (path == shippedPath())
        return shipped;
    // Another path is read anew on each call; it is captured by value because the task can outlive
    // the caller's string.
    return QtConcurrent::run([path] { return read(path); });
}

QList<Medicine> MedicineCatalog::searchMedicines(const QList<Medicine>& catalog, const QString& text) {
    // Tested before matching, since an empty text would count as the start of a name and return
    // medicines.
    if (text.isEmpty())
        return {};
    const QString folded = PatientSearch::fold(text);
    // One list of places per kind of match, each in catalog order; every medicine is
    // then copied once, straight to its place (a letter matches most of a catalog).
    std::array<std::vector<qsizetype>, 4> matches;
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        // The enumerator's value is the index of its list, so the array needs as many places as
        // there are kinds of match; a new kind means a larger array.
        if (const std::optional<Medicine::Match> match = catalog.at(i).match(folded))
            matches.at(std::size_t(*match)).push_back(i);
    }
    QList<Medicine> ranked;
    ranked.reserve(std::accumulate(matches.begin(), matches.end(), qsizetype(0),
                                   [](qsizetype sum, const auto& kind) { return sum + qsizetype(kind.size()); }));
    // The lists follow the enumerators, best first, so walking them in turn gives the ranking
    // without a sort. With entry 5 an exact name and entries 2 and 7 name starts, the order is 5,
    // 2, 7.
    for (const std::vector<qsizetype>& kind : matches) {
        for (const qsizetype place : kind)
            ranked.append(catalog.at(place));
    }
    return ranked;
}
