/*
 * Shows a failed print in the shared message bars, its reason introduced by an Arabic or English
 * label.
 */
#include "features/document/PrintFailure.h"

#include "core/AppError.h"
#include "i18n/Language.h"
#include "ui/common/MessageBars.h"

namespace PrintFailure {

void show(const std::exception& error) {
    MessageBars::instance().showFailure(
        failureText(error, Language::pickText(QStringLiteral("فشل الطباعة:"), QStringLiteral("Print failed:"))));
}

} // namespace PrintFailure
