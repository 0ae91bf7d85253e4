/*
 * Checks the settings service: its defaults, how it reads stored texts, when it announces changes,
 * and its export and import. The service is one object for the whole run, so each test first puts
 * its own RecordingPreferenceStore in place with openWith. A test of announcements then makes an
 * AnnouncementLog, performs its writes, waits for them with blockingWait and compares the names
 * logged. The log has to come after openWith, because opening a store also announces each value
 * that differs from the store before it.
 */
#include "core/AppError.h"
#include "core/BlockingWait.h"
#include "settings/AppServices.h"
#include "settings/RecordingPreferenceStore.h"

#include <QJsonObject>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

using Mode = RecordingPreferenceStore::Mode;
using Setter = std::function<QCoro::Task<>(AppServices&, const QString&)>;
using StoredValues = QMap<QString, QString>;

namespace {

// Listens to the change signal of every property of the settings store.
class AnnouncementLog {
public:
    // Finds the properties through Qt's meta-object, so a property added to AppServices is watched
    // without a change here.
    explicit AnnouncementLog(AppServices& services) {
        const QMetaObject& meta = AppServices::staticMetaObject;
        // Starting at the offset leaves out inherited properties such as objectName.
        for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
            const QMetaProperty property = meta.property(index);
            Q_ASSERT_X(property.hasNotifySignal(), property.name(),
                       "a settings property without its own signal");
            // QSignalSpy's text form expects what the SIGNAL() macro produces: a code digit, then
            // the signature, as in "2name()". The meta-object gives only the signature, so the
            // digit is put in front.
            const QByteArray signal =
                QByteArray::number(QSIGNAL_CODE) + property.notifySignal().methodSignature();
            m_spies.push_back({property.name(), std::make_unique<QSignalSpy>(&services, signal.constData())});
        }
    }

    // Property names in declaration order, one per signal emitted.
    QStringList announced() const {
        QStringList names;
        for (const auto& [name, spy] : m_spies) {
            // A signal emitted twice gives its name twice, so a repeated announcement fails the
            // comparison. The names follow the order of declaration, not the order in time.
            for (int emitted = 0; emitted < spy->count(); ++emitted)
                names << name;
        }
        return names;
    }

private:
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

// Any name other than "dark" and "light" gives System.
AppServices::ThemeMode themeModeNamed(const QString& name) {
    if (name == QLatin1String("dark"))
        return AppServices::ThemeMode::Dark;
    return name == QLatin1String("light") ? AppServices::ThemeMode::Light : AppServices::ThemeMode::System;
}

// The typed write of each key.
const QHash<QString, Setter>& setters() {
    // Lets the data rows name a setting by its stored key and its value as text, although the
    // setters differ in type. The theme mode and the text scale are converted on the way: "130"
    // becomes 130. The table is built on the first call and kept.
    static const QHash<QString, Setter> table = {
        {"clinic_name", [](AppServices& s, const QString& v) { return s.setClinicName(v); }},
        {"doctor_name", [](AppServices& s, const QString& v) { return s.setDoctorName(v); }},
        {"clinic_phone", [](AppServices& s, const QString& v) { return s.setClinicPhone(v); }},
        {"clinic_address", [](AppServices& s, const QString& v) { return s.setClinicAddress(v); }},
        {"whatsapp_country_code",
         [](AppServices& s, const QString& v) { return s.setWhatsappCountryCode(v); }},
        {"clinic_email", [](AppServices& s, const QString& v) { return s.setClinicEmail(v); }},
        {"doctor_specialty", [](AppServices& s, const QString& v) { return s.setDoctorSpecialty(v); }},
        {"clinic_logo", [](AppServices& s, const QString& v) { return s.setClinicLogo(v); }},
        {"doctor_signature", [](AppServices& s, const QString& v) { return s.setDoctorSignature(v); }},
        {"last_backup", [](AppServices& s, const QString& v) { return s.setLastBackup(v); }},
        {"locale", [](AppServices& s, const QString& v) { return s.setLocale(v); }},
        {"theme_mode", [](AppServices& s, const QString& v) { return s.setThemeMode(themeModeNamed(v)); }},
        {"text_scale", [](AppServices& s, const QString& v) { return s.setTextScale(v.toInt()); }},
    };
    return table;
}

} // namespace

class AppServicesTest : public QObject {
    Q_OBJECT

private:
    // The shared instance, whose values outlast a test; what one test wrote is still there until
    // the next one opens a store.
    AppServices& services = AppServices::instance();

    // Replaces the service's store and returns a pointer to the new one for looking at writes and
    // releasing them. The service owns the store, so the pointer must not be used after the next
    // openWith.
    RecordingPreferenceStore* openWith(QMap<QString, QString> values = {}, Mode mode = Mode::Immediate) {
        auto store = std::make_unique<RecordingPreferenceStore>(std::move(values), mode);
        auto* raw = store.get();
        services.open(std::move(store));
        return raw;
    }

private slots:
    void emptyStoreReadsDefaults() {
        openWith();
        QCOMPARE(services.clinicName(), QStringLiteral("My Clinic"));
        // The default keeps its trailing space, ready for a name to follow.
        QCOMPARE(services.doctorName(), QStringLiteral("Dr. "));
        for (const QString& empty : {services.clinicPhone(), services.clinicAddress(), services.clinicEmail(),
                                     services.doctorSpecialty(), services.clinicLogo(), services.doctorSignature()})
            QCOMPARE(empty, QString());
        // "Never" is the text read when no backup is recorded, not a stored value.
        QCOMPARE(services.lastBackup(), QStringLiteral("Never"));
        QCOMPARE(services.locale(), QStringLiteral("ar"));
        QVERIFY(services.isArabic());
        QCOMPARE(services.themeMode(), AppServices::ThemeMode::System);
        QCOMPARE(services.textScale(), 100);
    }

    void storedValuesAreReadAsTheyAre_data() {
        QTest::addColumn<QString>("themeText");
        QTest::addColumn<AppServices::ThemeMode>("mode");
        QTest::addColumn<QString>("localeText");
        QTest::addColumn<bool>("arabic");
        QTest::newRow("light, english") << "light" << AppServices::ThemeMode::Light << "en" << false;
        QTest::newRow("dark, arabic") << "dark" << AppServices::ThemeMode::Dark << "ar" << true;
        // Both texts are matched by exact case: "Dark" reads as System, and "AR" is not Arabic.
        QTest::newRow("other capitalisation") << "Dark" << AppServices::ThemeMode::System << "AR" << false;
        QTest::newRow("unknown texts") << "sepia" << AppServices::ThemeMode::System << "fr" << false;
        QTest::newRow("empty texts") << "" << AppServices::ThemeMode::System << "" << false;
    }

    void storedValuesAreReadAsTheyAre() {
        QFETCH(QString, themeText);
        QFETCH(AppServices::ThemeMode, mode);
        QFETCH(QString, localeText);
        QFETCH(bool, arabic);
        openWith({{"theme_mode", themeText}, {"locale", localeText}});
        QCOMPARE(services.themeMode(), mode);
        QCOMPARE(services.isArabic(), arabic);
        // The code comes back as stored even if unknown: "fr" stays "fr" and is not replaced by a
        // default.
        QCOMPARE(services.locale(), localeText);
    }

    // A signal says that what its property reads has changed: a write of the value
    // already read, or of another key, says nothing to it.
    void eachWriteAnnouncesOnlyTheValuesItChanged_data() {
        QTest::addColumn<StoredValues>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("announced");
        const StoredValues none;
        QTest::newRow("clinic name") << none << "clinic_name" << "عيادة النور" << QStringList{"clinicName"};
        QTest::newRow("clinic name as stored") << StoredValues{{"clinic_name", "عيادة النور"}}
                                               << "clinic_name" << "عيادة النور" << QStringList();
        // The comparison is with the value read before, default included: an empty store already
        // reads "My Clinic", so writing that text changes nothing a reader sees.
        QTest::newRow("clinic name as its default") << none << "clinic_name" << "My Clinic" << QStringList();
        QTest::newRow("doctor name") << none << "doctor_name" << "Dr. Sara سارة" << QStringList{"doctorName"};
        QTest::newRow("clinic phone") << none << "clinic_phone" << "0100 123 4567" << QStringList{"clinicPhone"};
        QTest::newRow("clinic address") << none << "clinic_address" << "12 Nile St" << QStringList{"clinicAddress"};
        // A country code is compared by what it reads as, not by the text written. The next rows
        // show the effect: "0020" reads the same as an empty store's code, and Arabic digits read
        // the same as "966".
        QTest::newRow("country code") << none << "whatsapp_country_code" << "+966"
                                      << QStringList{"whatsappCountryCode"};
        QTest::newRow("country code that reads as the default")
            << none << "whatsapp_country_code" << "0020" << QStringList();
        QTest::newRow("country code in Arabic digits as stored")
            << StoredValues{{"whatsapp_country_code", "966"}} << "whatsapp_country_code" << "٩٦٦"
            << QStringList();
        QTest::newRow("clinic email") << none << "clinic_email" << "a@b.c" << QStringList{"clinicEmail"};
        QTest::newRow("doctor specialty") << none << "doctor_specialty" << "باطنة" << QStringList{"doctorSpecialty"};
        QTest::newRow("clinic logo") << none << "clinic_logo" << "/l.png" << QStringList{"clinicLogo"};
        QTest::newRow("doctor signature") << none << "doctor_signature" << "/s.png" << QStringList{"doctorSignature"};
        QTest::newRow("last backup") << none << "last_backup" << "2025-03-07 09:05" << QStringList{"lastBackup"};
        // The default is Arabic, so this one write changes two readings, the code and whether it
        // is Arabic.
        QTest::newRow("english") << none << "locale" << "en" << QStringList{"locale", "arabic"};
        // From "en" to "fr" the code changes, but neither is Arabic, so only locale is announced.
        QTest::newRow("english to another english")
            << StoredValues{{"locale", "en"}} << "locale" << "fr" << QStringList{"locale"};
        QTest::newRow("arabic as it is") << none << "locale" << "ar" << QStringList();
        QTest::newRow("dark") << none << "theme_mode" << "dark" << QStringList{"themeMode"};
        // The unknown text "sepia" already reads as System, so replacing it changes the stored
        // text but not the value read.
        QTest::newRow("system over an unknown text")
            << StoredValues{{"theme_mode", "sepia"}} << "theme_mode" << "system" << QStringList();
        QTest::newRow("light as stored")
            << StoredValues{{"theme_mode", "light"}} << "theme_mode" << "light" << QStringList();
        QTest::newRow("larger text") << none << "text_scale" << "130" << QStringList{"textScale"};
        QTest::newRow("normal text as its default") << none << "text_scale" << "100" << QStringList();
        // 250 is not an offered size and already reads as 100, so writing 100 announces nothing.
        QTest::newRow("normal text over an unknown size")
            << StoredValues{{"text_scale", "250"}} << "text_scale" << "100" << QStringList();
    }

    void eachWriteAnnouncesOnlyTheValuesItChanged() {
        QFETCH(StoredValues, stored);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QStringList, announced);
        openWith(stored);
        AnnouncementLog log(services);
        // The key has to be in the table: for an unknown one value() gives an empty function, and
        // calling it throws. The wait matters because signals come only after the write has ended.
        blockingWait(setters().value(key)(services, value));
        QCOMPARE(log.announced(), announced);
    }

    void openingAnotherStoreAnnouncesTheValuesThatDiffer() {
        openWith({{"clinic_name", "Nour"}, {"locale", "en"}, {"theme_mode", "dark"}});
        AnnouncementLog log(services);
        // Of the four keys, the clinic name and the theme are equal in both stores. The locale
        // goes from "en" to "fr", which leaves arabic false, and the doctor's name goes from its
        // default to "Dr. A".
        openWith(
            {{"clinic_name", "Nour"}, {"locale", "fr"}, {"theme_mode", "dark"}, {"doctor_name", "Dr. A"}});
        QCOMPARE(log.announced(), (QStringList{"doctorName", "locale"}));
    }

    void writeIsReadableAtOnceAndNotifiesAfterPersist() {
        // The deferred mode holds the write open, which gives the test a moment between the value
        // in memory and the value stored.
        RecordingPreferenceStore* store = openWith({}, Mode::Deferred);
        QSignalSpy changed(&services, &AppServices::clinicNameChanged);
        // The setter runs up to its first wait as soon as it is called, so the new value is
        // readable before the task is awaited.
        auto write = services.setClinicName(QStringLiteral("عيادة النور"));
        QCOMPARE(services.clinicName(), QStringLiteral("عيادة النور"));
        QCOMPARE(changed.count(), 0);
        store->releasePending();
        // Waiting lets the released write run on to its signal; finishing the promise alone does
        // not prove that the signal has been sent.
        blockingWait(std::move(write));
        QCOMPARE(changed.count(), 1);
    }

    // The first persist to end announces the value the last write left in memory;
    // the second then has nothing new to say.
    void writesStartedTogetherApplyInCallOrderAndAnnounceOnce() {
        RecordingPreferenceStore* store = openWith({}, Mode::Deferred);
        AnnouncementLog log(services);
        auto first = services.setLocale(QStringLiteral("en"));
        auto second = services.setLocale(QStringLiteral("fr"));
        // Both writes are still held open, yet the later call already decides what is read.
        QCOMPARE(services.locale(), QStringLiteral("fr"));
        store->releasePending();
        blockingWait(std::move(first));
        blockingWait(std::move(second));
        // "en" is never announced: by the time a write ends, memory holds "fr". Against the
        // default "ar" that changes both locale and arabic, each logged once.
        QCOMPARE(log.announced(), (QStringList{"locale", "arabic"}));
    }

    void failedPersistKeepsMemoryAndIsAnnouncedByTheNextWriteThatLasts() {
        RecordingPreferenceStore* store = openWith({}, Mode::Failing);
        AnnouncementLog log(services);
        // The store's error reaches the caller through the awaited task, so a caller can tell a
        // failed write from a stored one.
        QVERIFY_THROWS_EXCEPTION(AppError, blockingWait(services.setThemeMode(AppServices::ThemeMode::Dark)));
        // The value is not rolled back: Dark stays readable although it was neither stored nor
        // announced.
        QCOMPARE(services.themeMode(), AppServices::ThemeMode::Dark);
        QCOMPARE(log.announced(), QStringList());

        // Switches the same store and keeps the service's memory; opening a new store would
        // replace the unsaved Dark.
        store->setMode(Mode::Immediate);
        blockingWait(services.setClinicName(QStringLiteral("Nour")));
        // Another key's write succeeds but does not announce the theme still waiting in memory.
        QCOMPARE(log.announced(), QStringList{"clinicName"});
        // Dark is already in memory, yet this write announces it. The comparison is therefore with
        // the value last announced, not with what memory held just before the write.
        blockingWait(services.setThemeMode(AppServices::ThemeMode::Dark));
        QCOMPARE(log.announced(), (QStringList{"clinicName", "themeMode"}));
    }

    void themeModeIsStoredAsText() {
        RecordingPreferenceStore* store = openWith();
        blockingWait(services.setThemeMode(AppServices::ThemeMode::Light));
        // Reads the store itself, as the getter would give the enum value and hide the text that
        // was written.
        QCOMPARE(store->readAll().value("theme_mode"), QStringLiteral("light"));
        blockingWait(services.setThemeMode(AppServices::ThemeMode::System));
        // System is written out as a text of its own; the key is not removed.
        QCOMPARE(store->readAll().value("theme_mode"), QStringLiteral("system"));
    }

    void textScaleIsStoredAndReadBack_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("readBack");
        QTest::newRow("normal") << 100 << "100" << 100;
        QTest::newRow("large") << 115 << "115" << 115;
        QTest::newRow("larger") << 130 << "130" << 130;
        // A size that is not offered is replaced before it is stored: 120 is written as "100", not
        // rounded to the nearest offered 115.
        QTest::newRow("a size not offered") << 120 << "100" << 100;
        QTest::newRow("nothing") << 0 << "100" << 100;
    }

    // Read back by a new start on the same file, not from the memory the write filled.
    void textScaleIsStoredAndReadBack() {
        QFETCH(int, chosen);
        QFETCH(QString, stored);
        QFETCH(int, readBack);
        // Starts from 115, so the rows that expect 100 need a real write; on an empty store the
        // default would already read as 100.
        RecordingPreferenceStore* store = openWith({{"text_scale", "115"}});
        blockingWait(services.setTextScale(chosen));
        // Copied before the next openWith, which puts another store in place of the one this
        // pointer leads to.
        const StoredValues written = store->readAll();
        QCOMPARE(written.value("text_scale"), stored);
        openWith(written);
        QCOMPARE(services.textScale(), readBack);
    }

    void storedTextScalesOtherThanTheOfferedOnesReadAsNormal_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("percent");
        QTest::newRow("offered") << "130" << 130;
        QTest::newRow("not offered") << "120" << 100;
        // A stored text has to be a whole percentage: "1.3" is not taken to mean 130.
        QTest::newRow("a factor, not a percent") << "1.3" << 100;
        QTest::newRow("text") << "large" << 100;
        QTest::newRow("empty") << "" << 100;
    }

    void storedTextScalesOtherThanTheOfferedOnesReadAsNormal() {
        QFETCH(QString, stored);
        QFETCH(int, percent);
        openWith({{"text_scale", stored}});
        QCOMPARE(services.textScale(), percent);
    }

    void exportGivesEightEntriesInOrder() {
        // The logo, the last backup and the text scale are set here so that the comparison shows
        // they are left out of the export.
        openWith({{"doctor_name", "د. سارة"}, {"theme_mode", "dark"}, {"clinic_logo", "/x.png"},
                  {"last_backup", "2025-03-07 09:05"}, {"text_scale", "130"}});
        // The order counts, as the lists are compared entry by entry. Settings that were never
        // stored appear with their defaults, such as "My Clinic" and "ar".
        const AppServices::SettingsList expected = {
            {"clinic_name", "My Clinic"}, {"doctor_name", "د. سارة"}, {"clinic_phone", ""},
            {"clinic_address", ""},       {"clinic_email", ""},       {"doctor_specialty", ""},
            {"theme_mode", "dark"},       {"locale", "ar"},
        };
        QCOMPARE(services.exportSettings(), expected);
    }

    void exportOfEmptyStoreUsesSystemTheme() {
        openWith();
        // Index 6 is the seventh entry, the place of theme_mode in the fixed order. An unset theme
        // is exported as "system".
        QCOMPARE(services.exportSettings().at(6), std::pair(QStringLiteral("theme_mode"), QStringLiteral("system")));
    }

    void importWritesPresentKeysInFixedOrder_data() {
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("announced");
        QTest::newRow("empty") << QJsonObject() << QStringList() << QStringList();
        // The theme is exported but not imported, so a file holding nothing else causes no write.
        QTest::newRow("theme only is not imported")
            << QJsonObject{{"theme_mode", "dark"}} << QStringList() << QStringList();
        // The order in which the keys have to be written, whatever the order in the file.
        const QStringList allSeven{"clinic_name",  "doctor_name",      "clinic_phone", "clinic_address",
                                   "clinic_email", "doctor_specialty", "locale"};
        // QJsonObject keeps its keys sorted, which would put clinic_address first; the expected
        // order starts with clinic_name and so has to come from the import itself. The theme and
        // the logo are in the file but not among the writes.
        QTest::newRow("all seven, any order in the file")
            << QJsonObject{{"locale", "en"},          {"doctor_specialty", "باطنة"}, {"clinic_email", "a@b.c"},
                           {"clinic_address", "x"},   {"clinic_phone", "0100"},      {"doctor_name", "Dr. A"},
                           {"clinic_name", "Clinic"}, {"theme_mode", "light"},      {"clinic_logo", "/l.png"}}
            << allSeven
            << QStringList{"clinicName",  "doctorName",      "clinicPhone", "clinicAddress",
                           "clinicEmail", "doctorSpecialty", "locale",      "arabic"};
        // Writing and announcing are separate: each of the seven keys is written, but as the
        // values equal the defaults, no signal follows.
        QTest::newRow("all seven as they read already")
            << QJsonObject{{"clinic_name", "My Clinic"}, {"doctor_name", "Dr. "}, {"clinic_phone", ""},
                           {"clinic_address", ""},       {"clinic_email", ""},    {"doctor_specialty", ""},
                           {"locale", "ar"}}
            << allSeven << QStringList();
        // Keys missing from the file are not written, and of the two present only the doctor's
        // name differs from its default.
        QTest::newRow("one of two changed")
            << QJsonObject{{"clinic_name", "My Clinic"}, {"doctor_name", "د. سارة"}}
            << QStringList{"clinic_name", "doctor_name"} << QStringList{"doctorName"};
    }

    void importWritesPresentKeysInFixedOrder() {
        QFETCH(QJsonObject, settings);
        QFETCH(QStringList, written);
        QFETCH(QStringList, announced);
        RecordingPreferenceStore* store = openWith();
        AnnouncementLog log(services);
        blockingWait(services.importSettings(settings));
        QCOMPARE(store->writtenKeys, written);
        QCOMPARE(log.announced(), announced);
        // Holds for the rows whose file carries a theme or a logo too: neither setting is touched
        // by an import.
        QCOMPARE(services.themeMode(), AppServices::ThemeMode::System);
        QCOMPARE(services.clinicLogo(), QString());
    }

    void importStopsAtAValueThatIsNotText_data() {
        QTest::addColumn<QJsonValue>("badValue");
        QTest::newRow("number") << QJsonValue(42);
        // A null is a value that is present but not text, so it stops the import; it is not
        // treated like a missing key.
        QTest::newRow("null") << QJsonValue(QJsonValue::Null);
        QTest::newRow("object") << QJsonValue(QJsonObject{{"a", "b"}});
    }

    void importStopsAtAValueThatIsNotText() {
        QFETCH(QJsonValue, badValue);
        RecordingPreferenceStore* store = openWith();
        // In the fixed order the bad phone comes after the clinic name and before the locale, so
        // one good value lies on each side of it.
        const QJsonObject settings{{"clinic_name", "New"}, {"clinic_phone", badValue}, {"locale", "en"}};
        QVERIFY_THROWS_EXCEPTION(AppError, blockingWait(services.importSettings(settings)));
        // The import is not undone on failure: the name written before the bad value stays, and
        // the locale after it is never reached and keeps its default.
        QCOMPARE(store->writtenKeys, QStringList{"clinic_name"});
        QCOMPARE(services.clinicName(), QStringLiteral("New"));
        QCOMPARE(services.locale(), QStringLiteral("ar"));
    }
};

// Needs no display: the run has a core application only, which still gives the event loop that
// waiting for the writes relies on.
QTEST_GUILESS_MAIN(AppServicesTest)
#include "tst_AppServices.moc"
