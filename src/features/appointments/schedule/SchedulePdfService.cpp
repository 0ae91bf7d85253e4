/*
 * Turns one day's stored appointments into a laid-out document and prints it. `printDay` awaits
 * `buildDocument`, which queries the appointments, then looks up the phones, then takes the
 * settings through `input` and only then starts the layout on a worker thread. The finished
 * document is shared as const, so nobody changes it after the layout.
 */
#include "features/appointments/schedule/SchedulePdfService.h"

#include "data/DatabaseService.h"
#include "features/document/SystemPrintService.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"
#include "ui/BuildInfo.h"

#include <QCoroFuture>
#include <QtConcurrent>

SchedulePdfService& SchedulePdfService::instance() {
    // Created on first use and never deleted, so a print still running cannot outlive it.
    static SchedulePdfService* service = new SchedulePdfService(std::make_unique<SystemPrintService>());
    return *service;
}

SchedulePdfService::SchedulePdfService(std::unique_ptr<PrintService> printService)
    : m_printService(std::move(printService)) {}

ScheduleDocument::Input SchedulePdfService::input(const QDate& day, const Records<Appointment>& appointments,
                                                  QHash<QString, QString> phones) {
    const AppServices& settings = AppServices::instance();
    // Direction and labels are read in the same call, so the two agree on the language.
    return {.direction = Language::direction(),
            .labels = ScheduleLabels::current(),
            .fonts = DocumentFonts::resolve(),
            .clinicName = settings.clinicName(),
            .clinicAddress = settings.clinicAddress(),
            .clinicPhone = settings.clinicPhone(),
            .day = day,
            .appointments = appointments.list,
            .phones = std::move(phones),
            .unreadable = appointments.skipped(),
            .credit = QStringLiteral("Powered by %1 - %2").arg(BuildInfo::developerName(), BuildInfo::supportPhone())};
}

// `day` is taken by value because the coroutine still needs it after it has been suspended.
QCoro::Task<std::shared_ptr<const ScheduleDocument>> SchedulePdfService::buildDocument(QDate day) {
    DatabaseService& store = DatabaseService::instance();
    // The whole day, in time order.
    const Records<Appointment> appointments = co_await store.appointments().queryAppointments(day.toString(Qt::ISODate));
    QHash<QString, QString> phones;
    for (const Appointment& appointment : appointments.list) {
        // One query for each different patient: five appointments of two patients ask twice. A
        // patient who is not found, or has no phone, is stored with an empty text and so is not
        // asked for again.
        if (phones.contains(appointment.patientId()))
            continue;
        const std::optional<Patient> patient = co_await store.patients().queryPatientById(appointment.patientId());
        phones.insert(appointment.patientId(), patient ? patient->phone().value_or(QString()) : QString());
    }
    // The settings here; the layout, which can take a while, on a worker.
    co_return co_await QtConcurrent::run([](const ScheduleDocument::Input& made) {
        // `input` is evaluated on the calling thread before the task is queued; the worker
        // receives the finished Input and none of this coroutine's locals.
        return std::make_shared<const ScheduleDocument>(made);
    }, input(day, appointments, std::move(phones)));
}

QCoro::Task<> SchedulePdfService::printDay(QDate day) {
    const std::shared_ptr<const ScheduleDocument> document = co_await buildDocument(day);
    co_await m_printService->print(document);
}
