#pragma once

#include "features/prescriptions/MedicationRow.h"

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>

// The medication lines of the prescription form, one editor each. It starts with one
// empty row; rows are added at the end and removed from anywhere, and each keeps its
// own values and form choices wherever it moves.
class MedicationRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by PrescriptionForm")

    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        NameRole = Qt::UserRole,
        FormRole,
        DosageRole,
        FrequencyRole,
        DurationRole,
        InstructionsRole,
        AvailableFormsRole,
        NameMissingRole,
        WarningRole,
    };

    explicit MedicationRowModel(QObject* parent = nullptr);

    int count() const { return int(m_rows.size()); }
    const QList<MedicationRow>& rows() const { return m_rows; }

    Q_INVOKABLE void addRow();
    // The last row stays: a form has at least one.
    Q_INVOKABLE void removeRow(int row);
    // A name typed anew is no longer the catalog medicine chosen before: its forms
    // are no longer offered.
    Q_INVOKABLE void setName(int row, const QString& name);
    Q_INVOKABLE void setForm(int row, const QString& form);
    Q_INVOKABLE void setDosage(int row, const QString& dosage);
    Q_INVOKABLE void setInstructions(int row, const QString& instructions);
    // A preset or free text; an empty one is none.
    Q_INVOKABLE void setFrequency(int row, const QString& frequency);
    Q_INVOKABLE void setDuration(int row, const QString& duration);
    // A catalog medicine chosen for the row: its name becomes the row's name and its
    // forms what the form field offers. A form text that is not one of them (typed
    // before, or kept from the medicine chosen earlier) is cleared, so the form shown
    // and saved is always the chosen medicine's or one typed for it afterwards.
    Q_INVOKABLE void chooseMedicine(int row, const QString& name, const QStringList& forms);
    // One row for each of `medications`, in place of every row (one empty row for none).
    // Their names are typed ones: no catalog forms are offered until one is chosen.
    void setMedications(const QList<Medication>& medications);
    // Marks the rows that cannot be saved for want of a name, and clears the others;
    // true when there is one.
    bool markRowsWithoutName();
    // Shows `warnings`, one for each row in order (empty: none).
    void setWarnings(const QStringList& warnings);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    template <typename Edit>
    void edit(int row, Edit change);

    QList<MedicationRow> m_rows;
};
