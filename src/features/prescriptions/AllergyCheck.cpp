/*
 * Warns when a medicine meets what is recorded of a patient's allergies, and builds the key by
 * which two prescription rows compare. Groups come from JSON with their terms and generics folded
 * once at load, so a check only has to fold the patient's text and the medicine's ingredients.
 * Both the warning and the key split a medicine through the same helper, so they agree on what its
 * ingredients are. The group list is tried first and the plain name of an ingredient last.
 */
#include "features/prescriptions/AllergyCheck.h"

#include "data/PatientSearch.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

namespace {

// A shorter piece ("b", "12") says nothing of which medicine it is.
constexpr qsizetype kShortestIngredient = 4;

// A value that is not an array gives an empty list, and an item that is not a string reads as
// empty and is dropped. Empty texts must not get through: any text contains the empty one, so such
// a term would match whatever allergies are recorded.
QStringList foldedList(const QJsonValue& value) {
    QStringList folded;
    for (const QJsonValue& item : value.toArray()) {
        const QString text = PatientSearch::fold(item.toString()).trimmed();
        if (!text.isEmpty())
            folded.append(text);
    }
    return folded;
}

// The active ingredients a row names, as written and folded: its generic split at the
// signs of a combination, or its name when the catalog does not know it.
QList<std::pair<QString, QString>> ingredientsOf(QStringView name, QStringView generic) {
    static const QRegularExpression separators(QStringLiteral("[+/,،]"));
    QList<std::pair<QString, QString>> ingredients;
    for (const QString& piece : (generic.trimmed().isEmpty() ? name : generic).toString().split(separators)) {
        const QString written = piece.trimmed();
        const QString folded = PatientSearch::fold(written);
        // The length is taken after folding, so a piece that shrinks below four characters is left
        // out too.
        if (folded.size() >= kShortestIngredient)
            ingredients.append({written, folded});
    }
    return ingredients;
}

} // namespace

const AllergyCheck& AllergyCheck::shipped() {
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const AllergyCheck check = [] {
        QFile file(QStringLiteral(":/assets/allergy_groups.json"));
        return fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }();
    return check;
}

AllergyCheck AllergyCheck::fromJson(const QByteArray& json) {
    QList<Group> groups;
    // Text that does not parse gives a null document, whose array is empty, so the loop adds no
    // group.
    for (const QJsonValue& entry : QJsonDocument::fromJson(json).array()) {
        const QJsonObject group = entry.toObject();
        groups.append(Group{group.value(u"name_ar").toString(), group.value(u"name_en").toString(),
                            foldedList(group.value(u"terms")), foldedList(group.value(u"generics"))});
    }
    return AllergyCheck(std::move(groups));
}

std::optional<QString> AllergyCheck::warning(QStringView allergies, QStringView name, QStringView generic,
                                             bool arabic) const {
    const QString recorded = PatientSearch::fold(allergies);
    if (recorded.trimmed().isEmpty())
        return std::nullopt;
    const auto said = [arabic](const QString& what) {
        return (arabic ? QStringLiteral("حساسية مسجلة: ") : QStringLiteral("Recorded allergy: ")) + what;
    };
    const QList<std::pair<QString, QString>> ingredients = ingredientsOf(name, generic);
    const auto namedIn = [&recorded](const QStringList& words) {
        return std::any_of(words.cbegin(), words.cend(), [&recorded](const QString& word) { return recorded.contains(word); });
    };
    // A group has to be met on both sides: first by the recorded text, then by an ingredient of
    // the medicine.
    for (const Group& group : m_groups) {
        if (!namedIn(group.terms) && !namedIn(group.generics))
            continue;
        for (const auto& ingredient : ingredients) {
            // The ingredient is searched for the group's generic, not the reverse, so a longer
            // ingredient such as "amoxicillin trihydrate" still meets a member "amoxicillin".
            if (std::any_of(group.generics.cbegin(), group.generics.cend(),
                            [&ingredient](const QString& member) { return ingredient.second.contains(member); }))
                return said(arabic ? group.arabicName : group.englishName);
        }
    }
    // No group applied, so look for the ingredient itself in the recorded text; the message shows
    // it as the row wrote it, not folded.
    for (const auto& ingredient : ingredients) {
        if (recorded.contains(ingredient.second))
            return said(ingredient.first);
    }
    return std::nullopt;
}

QString AllergyCheck::medicineKey(QStringView name, QStringView generic) {
    QStringList folded;
    for (const auto& ingredient : ingredientsOf(name, generic))
        folded.append(ingredient.second);
    // Sorting makes the order of writing irrelevant: "A + B" and "B + A" give one key. The key is
    // empty when no piece is long enough to count.
    folded.sort();
    return folded.join(u'+');
}
