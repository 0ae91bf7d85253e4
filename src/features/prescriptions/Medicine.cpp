/*
 * Prepares the folded search keys of a medicine once, then ranks a typed text against them. The
 * match tests run from best to worst and stop at the first that holds.
 */
#include "features/prescriptions/Medicine.h"

#include "data/PatientSearch.h"

#include <algorithm>

namespace {

QStringList folded(const QStringList& texts) {
    QStringList keys;
    for (const QString& text : texts)
        keys.append(PatientSearch::fold(text.trimmed()));
    return keys;
}

bool anyStartsWith(const QStringList& keys, QStringView text) {
    return std::any_of(keys.begin(), keys.end(), [text](const QString& key) { return key.startsWith(text); });
}

bool anyContains(const QStringList& keys, QStringView text) {
    return std::any_of(keys.begin(), keys.end(), [text](const QString& key) { return key.contains(text); });
}

} // namespace

// The initializers rely on the fields being declared before the keys: name() and the aliases are
// read from the member already filled, not from the moved argument.
Medicine::Medicine(Fields fields, const QStringList& genericAliases)
    : m(std::move(fields)), m_nameKeys(folded(QStringList{name()} + m.aliases)),
      m_genericKeys(folded(m.genericName.split(QLatin1Char('+')) + genericAliases)),
      m_genericKey(PatientSearch::fold(m.genericName)) {}

std::optional<Medicine::Match> Medicine::match(QStringView folded) const {
    if (m_nameKeys.contains(folded))
        return Match::ExactName;
    if (anyStartsWith(m_nameKeys, folded))
        return Match::NameStart;
    if (anyStartsWith(m_genericKeys, folded))
        return Match::GenericStart;
    // The whole generic is searched besides its parts because they are split at "+": a text that
    // spans two parts is in neither of them.
    if (anyContains(m_nameKeys, folded) || m_genericKey.contains(folded) || anyContains(m_genericKeys, folded))
        return Match::Inside;
    return std::nullopt;
}
