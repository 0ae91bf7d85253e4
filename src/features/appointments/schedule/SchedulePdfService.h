#pragma once

#include "data/Appointment.h"
#include "data/Records.h"
#include "features/appointments/schedule/ScheduleDocument.h"
#include "features/document/PrintService.h"

#include <QCoroTask>
#include <QDate>

#include <memory>

// Prints the day's schedule: reads the day's appointments and their patients'
// phones from the store and the clinic from the settings as they are now, lays the
// document out off the interface thread and hands it to the print service.
class SchedulePdfService {
public:
    // The process-wide service, printing through the system print dialog.
    static SchedulePdfService& instance();

    explicit SchedulePdfService(std::unique_ptr<PrintService> printService);

    // What the document of `day` is made of besides the store's records: the language,
    // the fonts and the clinic, read from the settings. Throws AppError when a font
    // cannot be resolved.
    static ScheduleDocument::Input input(const QDate& day, const Records<Appointment>& appointments,
                                         QHash<QString, QString> phones);

    // The document of `day` as the store holds it. Throws AppError when the store or
    // a font fails.
    static QCoro::Task<std::shared_ptr<const ScheduleDocument>> buildDocument(QDate day);

    // A cancelled print dialog completes normally.
    QCoro::Task<> printDay(QDate day);

    // Tests print through a double instead of the system dialog.
    void setPrintService(std::unique_ptr<PrintService> printService) { m_printService = std::move(printService); }

private:
    std::unique_ptr<PrintService> m_printService;
};
