#include "i18n/QtTranslations.h"

#include "i18n/Language.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <optional>

namespace {

std::optional<bool> followedArabic;
// Owned by the application object, so it goes with it.
QPointer<QTranslator> arabicCatalogue;

// "qt_ar" gathers the Arabic texts of every Qt module that has them.
QTranslator* loadArabicCatalogue() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QLocale arabic = Language::localeFor(QStringLiteral("ar"));
    // Beside the program first (a deployed build carries its own), then Qt's folder.
    for (const QString& folder : {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator->load(arabic, QStringLiteral("qt"), QStringLiteral("_"), folder))
            return translator;
    }
    delete translator;
    return nullptr;
}

} // namespace

void QtTranslations::follow(const QString& code) {
    const bool arabic = Language::localeFor(code).language() == QLocale::Arabic;
    if (followedArabic == arabic)
        return;
    followedArabic = arabic;
    QGuiApplication::setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    delete arabicCatalogue; // a translator removes itself from the application
    // Without the catalogue Qt's texts simply stay English.
    if (arabic && (arabicCatalogue = loadArabicCatalogue()))
        QCoreApplication::installTranslator(arabicCatalogue);
}
