#pragma once

#include <QString>

// Qt's own texts (file and print dialogs, standard buttons) in the interface
// language: Qt's Arabic catalogue is installed while the language is Arabic and
// removed when it turns English. The application's direction follows too, so the
// widget dialogs lay out right to left in Arabic.
class QtTranslations {
public:
    // Does nothing when the language of `code` is the one already followed.
    static void follow(const QString& code);

    QtTranslations() = delete;
};
