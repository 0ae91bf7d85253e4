/*
 * Checks how the stored locale code decides text, direction and date names, and which date formats
 * stay the same in both languages. The text choice reads the code from AppServices, so those tests
 * open an in-memory store first; the named dates take the code as an argument and need no store.
 * The fixed patterns are checked under both codes.
 */
#include "i18n/DateFormatter.h"
#include "i18n/Language.h"
#include "settings/AppServices.h"
#include "settings/MemoryPreferenceStore.h"

#include <QTest>

class LanguageTest : public QObject {
    Q_OBJECT

private:
    // With no code the store is opened without a locale key at all, which is a different case from
    // a stored but unknown code.
    static void openWithLocale(const std::optional<QString>& code) {
        QMap<QString, QString> values;
        if (code)
            values.insert(QStringLiteral("locale"), *code);
        AppServices::instance().open(std::make_unique<MemoryPreferenceStore>(values));
    }

private slots:
    void textChoiceFollowsTheStoredCode_data() {
        QTest::addColumn<std::optional<QString>>("code");
        QTest::addColumn<bool>("arabic");
        // An absent code counts as Arabic, the default language.
        QTest::newRow("absent") << std::optional<QString>() << true;
        QTest::newRow("ar") << std::optional<QString>("ar") << true;
        QTest::newRow("en") << std::optional<QString>("en") << false;
        QTest::newRow("other code") << std::optional<QString>("fr") << false;
        // Only the exact code "ar" selects Arabic: "ar_EG" gives English text and a left-to-right
        // layout, just as "fr" does.
        QTest::newRow("regional arabic is not ar") << std::optional<QString>("ar_EG") << false;
    }

    void textChoiceFollowsTheStoredCode() {
        QFETCH(std::optional<QString>, code);
        QFETCH(bool, arabic);
        openWithLocale(code);
        QCOMPARE(Language::isArabic(), arabic);
        QCOMPARE(Language::pickText("المرضى", "Patients"), arabic ? QStringLiteral("المرضى") : QStringLiteral("Patients"));
        QCOMPARE(Language::direction(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
    }

    void namedDatesFollowTheLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("contains");
        QTest::newRow("ar short month") << "ar" << "d MMM" << "مارس";
        QTest::newRow("en short month") << "en" << "d MMM" << "5 Mar";
        QTest::newRow("ar weekday and month") << "ar" << "dddd, d MMMM yyyy" << "الأربعاء";
        QTest::newRow("en weekday and month") << "en" << "dddd, d MMMM yyyy" << "Wednesday, 5 March 2025";
        QTest::newRow("en month and year") << "en" << "MMMM yyyy" << "March 2025";
        // Arabic names, Latin digits: one digit style in both languages.
        QTest::newRow("ar digits are Latin") << "ar" << "dddd، d MMMM yyyy" << "الأربعاء، 5 مارس 2025";
        QTest::newRow("other code is English") << "fr" << "MMMM" << "March";
    }

    void namedDatesFollowTheLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, pattern);
        QFETCH(QString, contains);
        // The date is Wednesday, 5 March 2025; its single-digit day shows that "d" adds no leading
        // zero.
        const QString text = DateFormatter::format(QDate(2025, 3, 5), pattern, code);
        // Looks for a part of the text, so a row can check one name, such as the weekday, without
        // fixing the rest.
        QVERIFY2(text.contains(contains), qPrintable(text));
    }

    void fixedPatternsIgnoreTheLanguage() {
        // Month, day, hour, minute and second are all below 10, so a lost leading zero would show
        // in each pattern.
        const QDateTime moment(QDate(2025, 3, 7), QTime(9, 5, 2));
        for (const auto& code : {std::optional<QString>("ar"), std::optional<QString>("en")}) {
            openWithLocale(code);
            // Qt's default locale is switched too, so a formatter that leaned on it would give
            // itself away under Arabic.
            QLocale::setDefault(Language::localeFor(*code));
            QCOMPARE(DateFormatter::dateText(moment.date()), QStringLiteral("2025-03-07"));
            QCOMPARE(DateFormatter::timeText(moment.time()), QStringLiteral("09:05"));
            QCOMPARE(DateFormatter::minuteStamp(moment), QStringLiteral("2025-03-07 09:05"));
            QCOMPARE(DateFormatter::fileStamp(moment), QStringLiteral("2025-03-07_09-05-02"));
        }
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_Language.moc"
