/*
 * Holds the rows of the prescription form and tells the views what changed. Field setters go
 * through one edit function, which checks the row, applies the change to a copy and signals only a
 * real difference. Structural changes are wrapped in the begin and end calls that Qt requires,
 * followed by the count signal. Missing-name marks and warnings are set from outside over the
 * whole list and signal just their own role.
 */
#include "features/prescriptions/MedicationRowModel.h"

namespace {

// Blank text becomes none, but other text is kept untrimmed, so spaces typed in the middle of
// editing are not taken away; trimming waits for the conversion to a medication.
std::optional<QString> choice(const QString& text) {
    return text.trimmed().isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// `form` as the medicine's forms write it, or empty when it is not one of them.
QString formAmong(const QString& form, const QStringList& forms) {
    // Returns the catalog's own spelling: "tablet " against an offered "Tablet" gives "Tablet".
    for (const QString& offered : forms) {
        if (offered.compare(form.trimmed(), Qt::CaseInsensitive) == 0)
            return offered;
    }
    return {};
}

} // namespace

// The one default row is there from the start, without a signal.
MedicationRowModel::MedicationRowModel(QObject* parent) : QAbstractListModel(parent), m_rows(1) {}

void MedicationRowModel::addRow() {
    // The new row's index equals the present size, so it must be read before the append.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.append(MedicationRow{});
    endInsertRows();
    emit countChanged();
}

void MedicationRowModel::removeRow(int row) {
    // A call for a row out of range, or for the sole remaining row, does nothing.
    if (row < 0 || row >= m_rows.size() || m_rows.size() < 2)
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

// The shared path of the field setters. The change gets a copy, so the old values remain for
// comparison, and a row index out of range is ignored.
template <typename Edit>
void MedicationRowModel::edit(int row, Edit change) {
    if (row < 0 || row >= m_rows.size())
        return;
    MedicationRow edited = m_rows.at(row);
    change(edited);
    // A name given, or a row emptied, is no longer one to mend.
    if (!edited.lacksName())
        edited.nameMissing = false;
    // Writing back a value the row already has emits nothing, which keeps a field bound to the
    // model from setting off needless updates.
    if (edited == m_rows.at(row))
        return;
    m_rows[row] = std::move(edited);
    // No roles are listed, which tells views that any of them may have changed; one edit can touch
    // the name, the forms and the missing-name mark together.
    emit dataChanged(index(row), index(row));
}

void MedicationRowModel::setName(int row, const QString& name) {
    edit(row, [&](MedicationRow& edited) {
        // Setting the same name again must keep the forms of the chosen medicine, so it leaves
        // before they are cleared.
        if (name == edited.name)
            return;
        edited.name = name;
        edited.availableForms.clear();
    });
}

void MedicationRowModel::setForm(int row, const QString& form) {
    edit(row, [&](MedicationRow& edited) { edited.form = form; });
}

void MedicationRowModel::setDosage(int row, const QString& dosage) {
    edit(row, [&](MedicationRow& edited) { edited.dosage = dosage; });
}

void MedicationRowModel::setInstructions(int row, const QString& instructions) {
    edit(row, [&](MedicationRow& edited) { edited.instructions = instructions; });
}

void MedicationRowModel::setFrequency(int row, const QString& frequency) {
    edit(row, [&](MedicationRow& edited) { edited.frequency = choice(frequency); });
}

void MedicationRowModel::setDuration(int row, const QString& duration) {
    edit(row, [&](MedicationRow& edited) { edited.duration = choice(duration); });
}

void MedicationRowModel::chooseMedicine(int row, const QString& name, const QStringList& forms) {
    edit(row, [&](MedicationRow& edited) {
        edited.name = name;
        edited.availableForms = forms;
        // A form that matches is kept in the catalog's spelling; otherwise the field becomes
        // empty.
        edited.form = formAmong(edited.form, forms);
    });
}

// A reset is used because the rows are replaced as a whole, so views drop what they knew of the
// old ones. Marks and warnings start clear, as the rows are new.
void MedicationRowModel::setMedications(const QList<Medication>& medications) {
    beginResetModel();
    m_rows.clear();
    for (const Medication& medication : medications) {
        MedicationRow row;
        row.name = medication.name();
        row.form = medication.form().value_or(QString());
        row.dosage = medication.dosage().value_or(QString());
        row.instructions = medication.instructions().value_or(QString());
        row.frequency = medication.frequency();
        row.duration = medication.duration();
        m_rows.append(std::move(row));
    }
    // Added before the reset ends, so views do not see a model without rows.
    if (m_rows.isEmpty())
        m_rows.append(MedicationRow{});
    endResetModel();
    emit countChanged();
}

bool MedicationRowModel::markRowsWithoutName() {
    bool found = false;
    // Goes through the whole list even after a hit, since later rows need their marks set or
    // cleared as well.
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        const bool lacks = m_rows.at(row).lacksName();
        found = found || lacks;
        if (m_rows.at(row).nameMissing != lacks) {
            m_rows[row].nameMissing = lacks;
            emit dataChanged(index(int(row)), index(int(row)), {NameMissingRole});
        }
    }
    return found;
}

void MedicationRowModel::setWarnings(const QStringList& warnings) {
    // Stops at the shorter of the two lists: rows beyond the given warnings keep the one they had,
    // and surplus warnings are ignored.
    for (qsizetype row = 0; row < m_rows.size() && row < warnings.size(); ++row) {
        if (m_rows.at(row).warning != warnings.at(row)) {
            m_rows[row].warning = warnings.at(row);
            emit dataChanged(index(int(row)), index(int(row)), {WarningRole});
        }
    }
}

int MedicationRowModel::rowCount(const QModelIndex& parent) const {
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MedicationRowModel::data(const QModelIndex& index, int role) const {
    // Refuses an invalid index, one of another model or one past the end, so the row lookup below
    // stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const MedicationRow& row = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return row.name;
    case FormRole:
        return row.form;
    case DosageRole:
        return row.dosage;
    case FrequencyRole:
        // An unset choice is shown as empty text, the reverse of what the setters do with it.
        return row.frequency.value_or(QString());
    case DurationRole:
        return row.duration.value_or(QString());
    case InstructionsRole:
        return row.instructions;
    case AvailableFormsRole:
        return row.availableForms;
    case NameMissingRole:
        return row.nameMissing;
    case WarningRole:
        return row.warning;
    default:
        return {};
    }
}

// These are the names by which QML delegates read the roles; renaming one breaks the bindings that
// use it.
QHash<int, QByteArray> MedicationRowModel::roleNames() const {
    return {
        {NameRole, "name"},
        {FormRole, "form"},
        {DosageRole, "dosage"},
        {FrequencyRole, "frequency"},
        {DurationRole, "duration"},
        {InstructionsRole, "instructions"},
        {AvailableFormsRole, "availableForms"},
        {NameMissingRole, "nameMissing"},
        {WarningRole, "warning"},
    };
}
