/*
 * Shows the success text of a write on the shared message bars.
 */
#include "ui/common/EditorWrite.h"

#include "ui/common/MessageBars.h"

namespace EditorWrite {

void tellSuccess(const QString& text) { MessageBars::instance().showSuccess(text); }

} // namespace EditorWrite
