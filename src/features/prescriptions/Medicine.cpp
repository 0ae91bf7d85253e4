#include "features/prescriptions/Medicine.h"

Medicine::Medicine(Fields fields)
    : m(std::move(fields)), m_brandKey(m.brandName.toLower()), m_genericKey(m.genericName.toLower()) {}

bool Medicine::matches(QStringView loweredText) const {
    return m_brandKey.contains(loweredText) || m_genericKey.contains(loweredText);
}
