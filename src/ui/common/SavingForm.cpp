#include "ui/common/SavingForm.h"

#include <QPointer>

QCoro::Task<> SavingForm::store(QCoro::Task<std::optional<QString>> storing) {
    QPointer<SavingForm> self(this);
    setSaving(true);
    const std::optional<QString> failure = co_await storing;
    // A form closed meanwhile has nobody to tell; the save stands.
    if (!self)
        co_return;
    setSaving(false, failure.value_or(QString()));
    if (!failure)
        emit saved();
}

void SavingForm::setSaving(bool saving, const QString& failure) {
    if (saving == m_saving && failure == m_saveFailure)
        return;
    m_saving = saving;
    m_saveFailure = failure;
    emit savingChanged();
}
