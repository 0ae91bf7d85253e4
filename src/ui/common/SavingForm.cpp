/*
 * Runs a form's save as a coroutine and publishes its progress, with one signal covering both the
 * flag and the failure text.
 */
#include "ui/common/SavingForm.h"

#include "core/WhileAlive.h"

QCoro::Task<> SavingForm::store(QCoro::Task<std::optional<QString>> storing) {
    setSaving(true);
    // The outer optional is empty when the form is gone, the inner one when the save succeeded.
    const std::optional<std::optional<QString>> answered = co_await whileAlive(this, std::move(storing));
    // A form closed meanwhile has nobody to tell; the save stands.
    if (!answered)
        co_return;
    const std::optional<QString>& failure = *answered;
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
