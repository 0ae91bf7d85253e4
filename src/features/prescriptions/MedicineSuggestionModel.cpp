/*
 * Keeps the list of catalog medicines that match a typed text. A new form, a new text or a newly
 * read catalog leads to search(), which replaces all matches within one model reset. The roles and
 * the row getters then read from that stored list, so a row number holds only until the next
 * search.
 */
#include "features/prescriptions/MedicineSuggestionModel.h"

#include "features/prescriptions/MedicineCatalog.h"

void MedicineSuggestionModel::setForm(PrescriptionForm* form) {
    if (form == m_form)
        return;
    // Without this the former form's medicinesChanged would go on starting searches here.
    if (m_form)
        disconnect(m_form, nullptr, this, nullptr);
    m_form = form;
    if (form)
        connect(form, &PrescriptionForm::medicinesChanged, this, &MedicineSuggestionModel::search);
    emit formChanged();
    search();
}

void MedicineSuggestionModel::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
    search();
}

void MedicineSuggestionModel::search() {
    // Taken before the reset so that countChanged tells of a different number only: three matches
    // replaced by three others reset the rows without it.
    const int before = count();
    beginResetModel();
    m_matches = m_form ? MedicineCatalog::searchMedicines(m_form->medicines(), m_text) : QList<Medicine>();
    endResetModel();
    if (count() != before)
        emit countChanged();
}

// A row outside the matches, such as -1, gives an empty text.
QString MedicineSuggestionModel::nameAt(int row) const {
    return row >= 0 && row < m_matches.size() ? m_matches.at(row).name() : QString();
}

QStringList MedicineSuggestionModel::formsAt(int row) const {
    return row >= 0 && row < m_matches.size() ? m_matches.at(row).forms() : QStringList();
}

int MedicineSuggestionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_matches.size());
}

QVariant MedicineSuggestionModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case NameRole:
        return m_matches.at(index.row()).name();
    case GenericNameRole: {
        const Medicine& medicine = m_matches.at(index.row());
        return medicine.brandName().isEmpty() ? QString() : medicine.genericName();
    }
    case FormsRole:
        return m_matches.at(index.row()).forms();
    default:
        return {};
    }
}

QHash<int, QByteArray> MedicineSuggestionModel::roleNames() const {
    return {{NameRole, "name"}, {GenericNameRole, "genericName"}, {FormsRole, "forms"}};
}
