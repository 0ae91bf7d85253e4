/*
 * Supplies the suggestion lists of the medication fields and narrows them to a typed text. The
 * three list functions pick a language by their flag, and their result can be passed to the
 * matching function, which works on whatever list it is given.
 */
#include "features/prescriptions/MedicationPresets.h"

#include "data/PatientSearch.h"

// Both lists are built on the first call, whichever language is asked for, and live until the
// process ends, so callers may hold the reference. The two languages give the same choices in the
// same order; a change to one list needs the same change in the other.
const QStringList& MedicationPresets::frequencies(bool arabic) {
    static const QStringList arabicTexts = {
        QStringLiteral("مرة يومياً"),      QStringLiteral("مرتان يومياً"), QStringLiteral("ثلاث مرات يومياً"),
        QStringLiteral("أربع مرات يومياً"), QStringLiteral("كل 6 ساعات"),  QStringLiteral("كل 8 ساعات"),
        QStringLiteral("كل 12 ساعة"),      QStringLiteral("مرة أسبوعياً"), QStringLiteral("عند الحاجة"),
        QStringLiteral("قبل الأكل"),       QStringLiteral("بعد الأكل"),    QStringLiteral("عند النوم"),
    };
    static const QStringList englishTexts = {
        QStringLiteral("Once daily"),    QStringLiteral("Twice daily"),    QStringLiteral("Three times daily"),
        QStringLiteral("Four times daily"), QStringLiteral("Every 6 hours"), QStringLiteral("Every 8 hours"),
        QStringLiteral("Every 12 hours"), QStringLiteral("Once weekly"),   QStringLiteral("As needed"),
        QStringLiteral("Before meals"),  QStringLiteral("After meals"),    QStringLiteral("At bedtime"),
    };
    return arabic ? arabicTexts : englishTexts;
}

// The Arabic and English entries pair up by position here too, from 3 days up to the two choices
// without a number.
const QStringList& MedicationPresets::durations(bool arabic) {
    static const QStringList arabicTexts = {
        QStringLiteral("3 أيام"),   QStringLiteral("5 أيام"),   QStringLiteral("7 أيام"),
        QStringLiteral("10 أيام"),  QStringLiteral("14 يوماً"), QStringLiteral("21 يوماً"),
        QStringLiteral("30 يوماً"), QStringLiteral("60 يوماً"), QStringLiteral("90 يوماً"),
        QStringLiteral("حتى النهاية"), QStringLiteral("مستمر"),
    };
    static const QStringList englishTexts = {
        QStringLiteral("3 days"),  QStringLiteral("5 days"),  QStringLiteral("7 days"),
        QStringLiteral("10 days"), QStringLiteral("14 days"), QStringLiteral("21 days"),
        QStringLiteral("30 days"), QStringLiteral("60 days"), QStringLiteral("90 days"),
        QStringLiteral("Until finished"), QStringLiteral("Ongoing"),
    };
    return arabic ? arabicTexts : englishTexts;
}

const QStringList& MedicationPresets::instructions(bool arabic) {
    static const QStringList arabicTexts = {
        QStringLiteral("قبل الأكل"), QStringLiteral("بعد الأكل"),   QStringLiteral("مع الأكل"),
        QStringLiteral("عند النوم"), QStringLiteral("عند اللزوم"),
    };
    static const QStringList englishTexts = {
        QStringLiteral("Before meals"), QStringLiteral("After meals"), QStringLiteral("With meals"),
        QStringLiteral("At bedtime"),   QStringLiteral("When needed"),
    };
    return arabic ? arabicTexts : englishTexts;
}

// Trimming applies to the typed text before folding, so spaces around it do not spoil a match.
QStringList MedicationPresets::matching(const QStringList& suggestions, const QString& text) {
    const QString folded = PatientSearch::fold(text.trimmed());
    // A text equal to a suggestion brings back the full list, so that a field already holding "7
    // days" still offers the other durations. The comparison is exact, with neither trimming nor
    // folding.
    if (folded.isEmpty() || suggestions.contains(text))
        return suggestions;
    QStringList matches;
    for (const QString& suggestion : suggestions) {
        // The text may stand anywhere in a suggestion, and the order of the list is kept: "1"
        // among the English durations leaves "10 days", "14 days" and "21 days".
        if (PatientSearch::fold(suggestion).contains(folded))
            matches.append(suggestion);
    }
    return matches;
}
