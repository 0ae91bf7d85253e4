#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// One entry of the medicine catalog: what the medication editor suggests for a
// typed name and the dosage forms it then offers. An entry without a brand is the
// generic itself, written by its generic name. Every field is present; an absent key
// of the catalog file reads as empty.
class Medicine {
public:
    struct Fields {
        QString brandName;
        QString genericName;
        QString category;
        QStringList forms;
        // Other names people type for it: the brand in Arabic letters, another spelling.
        QStringList aliases;
        bool operator==(const Fields&) const = default;
    };

    // How a typed text meets a medicine, best first; suggestions come in this order.
    enum class Match { ExactName, NameStart, GenericStart, Inside };

    Medicine() = default;
    // `genericAliases`: the other names of its generic (acetaminophen for
    // paracetamol), searched as the generic is.
    explicit Medicine(Fields fields, const QStringList& genericAliases = {});

    const QString& brandName() const { return m.brandName; }
    const QString& genericName() const { return m.genericName; }
    const QString& category() const { return m.category; }
    const QStringList& forms() const { return m.forms; }
    const QStringList& aliases() const { return m.aliases; }
    // What a prescription writes when it is chosen: the brand, or the generic of an
    // entry without one.
    const QString& name() const { return m.brandName.isEmpty() ? m.genericName : m.brandName; }

    // How `folded` (PatientSearch::fold of the typed text) meets the name, its
    // aliases, the generic or one of the generic's parts; none when it is in none.
    std::optional<Match> match(QStringView folded) const;

    bool operator==(const Medicine& other) const { return m == other.m; }

private:
    Fields m;
    // Folded once here rather than on every keystroke of a search.
    QStringList m_nameKeys;    // the name and its aliases
    QStringList m_genericKeys; // each part of the generic and the generic's other names
    QString m_genericKey;      // the whole generic
};

Q_DECLARE_TYPEINFO(Medicine, Q_RELOCATABLE_TYPE);
