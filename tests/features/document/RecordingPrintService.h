#pragma once

#include "features/document/PrintService.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The print service of the tests: keeps the PDF bytes of each document it is given,
// cancels as a user would, or fails as a printer would.
class RecordingPrintService : public PrintService {
public:
    QCoro::Task<> print(std::shared_ptr<const PagedDocument> document) override;

    // A non-empty text makes every print fail with it.
    void failWith(const QString& reason) { m_failure = reason; }
    // As when the user cancels the print dialog: nothing printed, no failure.
    void cancelEveryPrint(bool cancel) { m_cancel = cancel; }
    const QList<QByteArray>& printed() const { return m_printed; }

private:
    QString m_failure;
    bool m_cancel = false;
    QList<QByteArray> m_printed;
};
