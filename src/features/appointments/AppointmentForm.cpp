/*
 * Holds a booking as typed, checks it and passes it to the editor. save() sets the error flags and
 * stops if one is raised. Otherwise it writes at once when an overlap is already held, or lets
 * storeUnlessOverlapping() search first, which either records an overlap and leaves the next step
 * to another save, or calls write(). Changing the date, time or duration clears the held overlap,
 * so the new slot is searched again.
 */
#include "features/appointments/AppointmentForm.h"

#include "core/AppError.h"
#include "core/WhileAlive.h"
#include "data/Clock.h"
#include "data/RecordId.h"
#include "ui/common/ShownText.h"
#include "ui/common/TimePickerModel.h"
#include "ui/common/TypedDate.h"

namespace {

constexpr int kMinutesOfDay = 24 * 60;
constexpr int kStartStep = 15;

// A readable time becomes 24-hour text, so "9:15 AM" is stored as "09:15". Text that cannot be
// read is only trimmed, which lets values() compare it while the user is still typing.
QString storedTime(const QString& shown) {
    const std::optional<QTime> time = TimePickerModel::read(shown);
    return time ? time->toString(QStringLiteral("HH:mm")) : shown.trimmed();
}

} // namespace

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

// The next quarter hour after the current minute; late in the evening that is tomorrow.
AppointmentForm::AppointmentForm(DatabaseService& store, QObject* parent) : SavingForm(parent), m_editor(store) {
    const QDateTime now = Clock::now();
    // The division drops to the last quarter hour and one step is added: 10:07 is minute 607,
    // which becomes 600 and then 615, or 10:15. An exact 10:15 moves on to 10:30.
    const int next = (now.time().hour() * 60 + now.time().minute()) / kStartStep * kStartStep + kStartStep;
    // At 23:50 the next quarter is minute 1440, so one day is added here and the remainder below
    // gives 00:00.
    const QDate day = now.date().addDays(next / kMinutesOfDay);
    m_date = day.toString(QStringLiteral("yyyy-MM-dd"));
    m_time = TimePickerModel::labelOf(QTime(0, 0).addSecs(next % kMinutesOfDay * 60).toString(QStringLiteral("HH:mm")));
    m_opened = values();
}

// Date, time and notes are normalized as for storing, so added spaces around the notes do not
// count as a change.
AppointmentForm::Values AppointmentForm::values() const {
    return {.patientId = m_patientId, .date = TypedDate::storedText(m_date), .time = storedTime(m_time),
            .type = m_type, .durationMinutes = m_durationMinutes, .notes = m_notes.trimmed()};
}

void AppointmentForm::edit(const AppointmentEntry& entry) {
    if (!entry.isValid())
        return;
    const Appointment& appointment = entry.appointment();
    m_edited = appointment;
    m_patientId = appointment.patientId();
    m_patientName = appointment.patientName().value_or(QString());
    m_patientLabel = ShownText::line(m_patientName);
    m_date = appointment.date();
    m_time = TimePickerModel::labelOf(appointment.time());
    // A stored time the form cannot read is shown as stored, for the user to mend.
    if (m_time.isEmpty())
        m_time = appointment.time();
    m_type = appointment.type();
    m_durationMinutes = int(appointment.durationMinutes());
    m_notes = appointment.notes().value_or(QString());
    m_opened = values();
    setOverlap(std::nullopt);
    // Sent after every field is set. The choice lists notify before the indexes, which are
    // positions in those lists.
    emit editingChanged();
    emit fieldsChanged();
}

void AppointmentForm::startOn(const QString& day) {
    // An edited appointment keeps its own day, and a day that cannot be booked leaves the date as
    // it was.
    if (editing() || day.isEmpty() || !TypedDate::acceptable(day, firstDate(), lastDate()))
        return;
    m_date = TypedDate::storedText(day);
    keepAsOpened();
}

void AppointmentForm::keepAsOpened() {
    m_opened = values();
    emit fieldsChanged();
}

void AppointmentForm::setDate(const QString& date) { setWhen(m_date, date); }

void AppointmentForm::setTime(const QString& time) { setWhen(m_time, time); }

void AppointmentForm::setWhen(QString& field, const QString& text) {
    // Setting the same text again must not clear an overlap the user is being asked about.
    if (text == field)
        return;
    field = text;
    // Another day or time is looked at again.
    setOverlap(std::nullopt);
    emit fieldsChanged();
}

QDate AppointmentForm::firstDate() const {
    const QDate today = Clock::now().date();
    // An appointment of an earlier day can be edited and kept on its day.
    if (m_edited) {
        const QDate stored = QDate::fromString(m_edited->date(), Qt::ISODate);
        if (stored.isValid() && stored < today)
            return stored;
    }
    return today;
}

bool AppointmentForm::dateInPast() const {
    const QDate day = TypedDate::read(m_date, QDate(), QDate());
    if (!day.isValid() || day >= Clock::now().date())
        return false;
    // The edited appointment may stay on its own past day, but may not move to another one.
    return !m_edited || day.toString(Qt::ISODate) != m_edited->date();
}

QStringList AppointmentForm::typeChoices() const {
    const std::optional<QString> stored = m_edited ? m_edited->type() : std::nullopt;
    if (!stored || typeOptions().contains(*stored))
        return typeOptions();
    // Added last, so the fixed options keep their indexes.
    return typeOptions() + QStringList{*stored};
}

QList<int> AppointmentForm::durationChoices() const {
    // A new appointment takes 30, which is in the list, so nothing is added for it.
    const int stored = m_edited ? int(m_edited->durationMinutes()) : durationOptions().at(1);
    if (durationOptions().contains(stored))
        return durationOptions();
    return durationOptions() + QList<int>{stored};
}

QString AppointmentForm::overlapPatient() const {
    return m_overlap ? ShownText::line(m_overlap->patientName().value_or(QStringLiteral("غير محدد"))) : QString();
}

void AppointmentForm::choosePatient(const QString& id, const QString& name, const QString& label) {
    m_patientId = id;
    m_patientName = name;
    m_patientLabel = label;
    emit fieldsChanged();
}

void AppointmentForm::chooseType(int index) {
    const QStringList choices = typeChoices();
    // The index counts in typeChoices(), including an edited appointment's own type. Anything
    // below -1 or past the end is ignored.
    if (index < -1 || index >= choices.size())
        return;
    m_type = index == -1 ? std::nullopt : std::optional<QString>(choices.at(index));
    emit fieldsChanged();
}

void AppointmentForm::chooseDuration(int index) {
    const QList<int> choices = durationChoices();
    if (index < -1 || index >= choices.size())
        return;
    m_durationMinutes = index == -1 ? 30 : choices.at(index);
    setOverlap(std::nullopt);
    emit fieldsChanged();
}

void AppointmentForm::setOverlap(std::optional<Appointment> overlap) {
    if (overlap == m_overlap)
        return;
    m_overlap = std::move(overlap);
    emit overlapChanged();
}

void AppointmentForm::save() {
    // A second press during the search or the write must not book twice.
    if (saving())
        return;
    m_patientMissing = m_patientId.isEmpty();
    m_dateMissing = m_date.trimmed().isEmpty();
    // firstDate() goes back to an old appointment's day, which also admits the days between it and
    // today; dateInPast() refuses those. With 3 May stored and today 10 May, 3 May passes and 5
    // May does not.
    m_dateInvalid = !m_dateMissing && (!TypedDate::acceptable(m_date, firstDate(), lastDate()) || dateInPast());
    m_timeMissing = m_time.trimmed().isEmpty();
    m_timeInvalid = !m_timeMissing && !TimePickerModel::read(m_time);
    emit checked();
    if (m_patientMissing || m_dateMissing || m_dateInvalid || m_timeMissing || m_timeInvalid)
        return;
    AppointmentEditor::NewAppointment values{
        .date = TypedDate::storedText(m_date),
        .durationMinutes = m_durationMinutes,
        .notes = m_notes.trimmed(),
        .patientId = m_patientId,
        .patientName = m_patientName,
        .time = storedTime(m_time),
        .type = m_type,
    };
    // Asked once already: the user means it.
    if (m_overlap) {
        write(std::move(values));
        return;
    }
    storeUnlessOverlapping(std::move(values));
}

QCoro::Task<> AppointmentForm::storeUnlessOverlapping(AppointmentEditor::NewAppointment values) {
    // Set before the first wait, so save() turns away further calls while the search runs.
    setSaving(true);
    // Its own statements: g++ 12 can destroy the temporaries of a co_await expression twice.
    const QString edited = m_edited ? m_edited->id() : QString();
    // An edited appointment passes its own id, so it is not found overlapping itself; a new one
    // passes an empty id.
    QCoro::Task<std::optional<Appointment>> finding = m_editor.findOverlap(values, edited);
    // The outer optional stays empty when the form is gone, and then no member may be touched. The
    // inner one is empty when nothing overlaps.
    std::optional<std::optional<Appointment>> found;
    try {
        found = co_await whileAlive(this, std::move(finding));
    } catch (const std::exception& error) {
        setSaving(false, (m_edited ? AppointmentEditor::updateFailurePrefix() : AppointmentEditor::scheduleFailurePrefix())
                             + failureText(error));
        co_return;
    }
    // A form closed meanwhile (Cancel) books nothing.
    if (!found)
        co_return;
    // Cleared before an overlap is shown, because the user's confirming save() would otherwise be
    // ignored.
    setSaving(false);
    if (*found) {
        setOverlap(*found);
        co_return;
    }
    write(std::move(values));
}

void AppointmentForm::write(AppointmentEditor::NewAppointment values) {
    // The id is made here instead of by schedule()'s default, so savedId names the appointment
    // being stored. It and the date are set before the write ends, so they say nothing yet about
    // its success.
    m_savedId = m_edited ? m_edited->id() : newRecordId();
    // Copied before `values` is moved into the editor below.
    m_savedDate = values.date;
    emit savedIdChanged();
    store(m_edited ? m_editor.update(*m_edited, std::move(values)) : m_editor.schedule(std::move(values), m_savedId));
}
