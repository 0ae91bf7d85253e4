#pragma once

#include <QString>
#include <QStringList>

// One entry of the medicine catalog: what the medication editor suggests for a
// typed name and the dosage forms it then offers. Every field is present; an
// absent key of the catalog file reads as empty.
class Medicine {
public:
    struct Fields {
        QString brandName;
        QString genericName;
        QString category;
        QStringList forms;
        bool operator==(const Fields&) const = default;
    };

    Medicine() = default;
    explicit Medicine(Fields fields);

    const QString& brandName() const { return m.brandName; }
    const QString& genericName() const { return m.genericName; }
    const QString& category() const { return m.category; }
    const QStringList& forms() const { return m.forms; }

    // Whether the lower-cased brand or generic name contains `loweredText`.
    bool matches(QStringView loweredText) const;

    bool operator==(const Medicine& other) const { return m == other.m; }

private:
    Fields m;
    // Lower-cased once here rather than on every keystroke of a search.
    QString m_brandKey;
    QString m_genericKey;
};

Q_DECLARE_TYPEINFO(Medicine, Q_RELOCATABLE_TYPE);
