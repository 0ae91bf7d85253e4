#pragma once

#include "features/prescriptions/Medicine.h"
#include "features/prescriptions/PrescriptionForm.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>

// The catalog medicines the name field of one medication row offers for `text`
// (MedicineCatalog::searchMedicines over the form's catalog), best match first, each
// shown by its name, its generic and its forms.
class MedicineSuggestionModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(PrescriptionForm* form READ form WRITE setForm NOTIFY formChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // The generic is empty for an entry that is the generic itself.
    enum Role { NameRole = Qt::DisplayRole, GenericNameRole = Qt::UserRole, FormsRole };

    using QAbstractListModel::QAbstractListModel;

    PrescriptionForm* form() const { return m_form; }
    void setForm(PrescriptionForm* form);
    QString text() const { return m_text; }
    void setText(const QString& text);
    int count() const { return int(m_matches.size()); }

    // What choosing the row writes: the brand, or the generic of an entry without one.
    Q_INVOKABLE QString nameAt(int row) const;
    Q_INVOKABLE QStringList formsAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void formChanged();
    void textChanged();
    void countChanged();

private:
    void search();

    QPointer<PrescriptionForm> m_form;
    QString m_text;
    QList<Medicine> m_matches;
};
