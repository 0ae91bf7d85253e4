#include "quick/TestSupport.h"

#include "app/Appearance.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

void TestSupport::resetSettings(const QVariantMap& values) {
    QMap<QString, QString> stored;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        stored.insert(it.key(), it.value().toString());
    AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(stored));
}

void TestSupport::setSystemDark(bool dark) { Appearance::instance().setSystemDark(dark); }
