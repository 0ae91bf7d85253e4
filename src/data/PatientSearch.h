#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// What a search box text finds among patients, as Arabic writers read names: the
// hamza forms of alef are one letter, so are ta marbuta and ha, and alef maqsura
// and ya; diacritics and tatweel are ignored; Latin letters ignore case. Every word
// of the text must be in the name, in any order. A phone matches its digits whatever
// the spaces, dashes and brackets between them and whatever digits they are written
// in. Stored texts are never changed: names and phones are folded as they are read.
class PatientSearch {
public:
    explicit PatientSearch(QStringView text);

    bool matches(QStringView name, QStringView phone) const;
    // The same for texts as SQLite stores them; folds into buffers of its own while
    // it decodes, so a scan of the whole register allocates nothing per row.
    bool matchesUtf8(QByteArrayView name, QByteArrayView phone) const;

    // The query of the search index (table "patient_search": the folded name, the
    // phone's digits and the folded phone, in runs of three letters) that finds at
    // least every patient this search matches; `exact` when it finds no other. None
    // when the index cannot serve the search: a word, or a number, of fewer than
    // three letters cannot be looked up in it.
    struct IndexQuery {
        QString text;
        bool exact = true;
    };
    std::optional<IndexQuery> indexQuery() const;

    // `text` with the letters Arabic readers take as one made one, marks dropped,
    // and Latin case folded.
    static QString fold(QStringView text);
    // The decimal digits of `text` as ASCII digits, everything else dropped.
    static QString digits(QStringView text);

private:
    bool matchesFolded(QStringView foldedName, QStringView phone, QStringView foldedPhone) const;

    QString m_text;      // as typed, for a text of spaces only
    QString m_folded;
    QStringList m_words; // of the folded text
    QString m_digits;    // empty when the text is not a phone number
    mutable QString m_nameBuffer;
    mutable QString m_phoneBuffer;
};
