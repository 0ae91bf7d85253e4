#include "features/appointments/AppointmentForm.h"

#include "data/Clock.h"
#include "ui/common/TimePickerModel.h"
#include "ui/common/TypedDate.h"

const QStringList& AppointmentForm::typeOptions() {
    static const QStringList options = {
        QStringLiteral("كشف"),     QStringLiteral("متابعة"),    QStringLiteral("استشارة"),
        QStringLiteral("طوارئ"),   QStringLiteral("إجراء طبي"), QStringLiteral("تحليل مختبري"),
    };
    return options;
}

const QList<int>& AppointmentForm::durationOptions() {
    static const QList<int> options = {15, 30, 45, 60, 90};
    return options;
}

AppointmentForm::AppointmentForm(QObject* parent) : AppointmentForm(DatabaseService::instance(), parent) {}

AppointmentForm::AppointmentForm(DatabaseService& store, QObject* parent) : SavingForm(parent), m_editor(store) {
    const QDateTime now = Clock::now();
    m_date = now.date().toString(QStringLiteral("yyyy-MM-dd"));
    m_time = now.time().toString(QStringLiteral("HH:mm"));
}

QDate AppointmentForm::firstDate() const { return Clock::now().date(); }

void AppointmentForm::choosePatient(const QString& id, const QString& name, const QString& label) {
    m_patientId = id;
    m_patientName = name;
    m_patientLabel = label;
    emit fieldsChanged();
}

void AppointmentForm::chooseType(int index) {
    if (index < -1 || index >= typeOptions().size())
        return;
    m_type = index == -1 ? std::nullopt : std::optional<QString>(typeOptions().at(index));
    emit fieldsChanged();
}

void AppointmentForm::chooseDuration(int index) {
    if (index < -1 || index >= durationOptions().size())
        return;
    m_durationMinutes = index == -1 ? 30 : durationOptions().at(index);
    emit fieldsChanged();
}

void AppointmentForm::save() {
    m_patientMissing = m_patientId.isEmpty();
    m_dateMissing = m_date.trimmed().isEmpty();
    m_dateInvalid = !m_dateMissing && !TypedDate::acceptable(m_date, firstDate(), lastDate());
    m_timeMissing = !TimePickerModel::read(m_time);
    emit checked();
    if (m_patientMissing || m_dateMissing || m_dateInvalid || m_timeMissing || saving())
        return;
    store(m_editor.schedule({
        .date = TypedDate::storedText(m_date),
        .durationMinutes = m_durationMinutes,
        .notes = m_notes.trimmed(),
        .patientId = m_patientId,
        .patientName = m_patientName,
        .time = TimePickerModel::read(m_time)->toString(QStringLiteral("HH:mm")),
        .type = m_type,
    }));
}
