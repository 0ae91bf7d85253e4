#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What the clinic has recorded of a patient's allergies, held against a medicine. A group
// of medicines that cross-react (penicillins, NSAIDs and aspirin...) concerns a patient
// whose allergies name the group, one of its terms or one of its medicines; a medicine
// named in the allergies concerns them too. Texts are compared folded as the patient
// search folds them, so Arabic spellings with or without hamza, and Latin case, meet.
class AllergyCheck {
public:
    struct Group {
        QString arabicName;
        QString englishName;
        QStringList terms;    // folded: words that name the group in an allergies text
        QStringList generics; // folded: its medicines
    };

    explicit AllergyCheck(QList<Group> groups) : m_groups(std::move(groups)) {}

    // The groups of ":/assets/allergy_groups.json". A file that cannot be read gives
    // none: then only medicines named in the allergies themselves are warned of.
    static const AllergyCheck& shipped();
    // The groups of a JSON array of {"name_ar", "name_en", "terms", "generics"}; none
    // for a text that is not one.
    static AllergyCheck fromJson(const QByteArray& json);

    // Why a medicine (its name as written, and its generic when known, "A + B" for a
    // combination) may harm a patient whose allergies read `allergies`, in Arabic or in
    // English: "Recorded allergy: penicillins"; none when nothing recorded concerns it.
    std::optional<QString> warning(QStringView allergies, QStringView name, QStringView generic, bool arabic) const;

    // The same for two rows of one prescription: equal keys are the same medicine,
    // whatever brand or spelling each row was written with.
    static QString medicineKey(QStringView name, QStringView generic);

private:
    QList<Group> m_groups;
};
