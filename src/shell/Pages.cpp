/*
 * Describes the shell's pages in one constant table whose row index equals the page's enum value.
 * Lookups by page index it directly, a lookup by name turns a position in the name list back into
 * a page, and section lists filter it in table order. The QML components are made on first request
 * and kept in a second array with the same indexing.
 */
#include "shell/Pages.h"

#include <QDebug>

namespace {

struct PageRow {
    Pages::Page page;
    QStringView name;
    QStringView arabic;
    QStringView english;
    QStringView icon;
    Pages::Section section;
    bool remindsToBackUp;
    QStringView screen; // the QML type of the module
};

// A new page needs its row at the position of its enum value. The row count comes from About, so
// About has to stay the last enumerator.
constexpr std::array<PageRow, Pages::count> kPages = {{
    {Pages::Dashboard, u"dashboard", u"الرئيسية", u"Dashboard", u"dashboard", Pages::MainSection, false,
     u"DashboardScreen"},
    {Pages::Patients, u"patients", u"المرضى", u"Patients", u"people", Pages::MainSection, false,
     u"PatientsScreen"},
    {Pages::Prescriptions, u"prescriptions", u"الوصفات الطبية", u"Prescriptions", u"receipt_long",
     Pages::MainSection, false, u"PrescriptionsScreen"},
    {Pages::Appointments, u"appointments", u"المواعيد", u"Appointments", u"calendar_month",
     Pages::MainSection, false, u"AppointmentsScreen"},
    {Pages::Reports, u"reports", u"التقارير", u"Reports", u"bar_chart", Pages::MainSection, false,
     u"ReportsScreen"},
    {Pages::Settings, u"settings", u"الإعدادات", u"Settings", u"settings", Pages::SystemSection, false,
     u"SettingsScreen"},
    {Pages::Backup, u"backup", u"النسخ الاحتياطي", u"Backup", u"backup", Pages::SystemSection, true,
     u"BackupScreen"},
    {Pages::About, u"about", u"حول التطبيق", u"About", u"info", Pages::SystemSection, false, u"AboutScreen"},
}};

// The table is read by page value.
constexpr bool inPageOrder() {
    for (int i = 0; i < Pages::count; ++i) {
        if (kPages[i].page != i)
            return false;
    }
    return true;
}
// Stops the build when a row is out of place: with Patients and Reports swapped, kPages[1].page is
// 4. A row left out is caught too, as the zero-filled last row reads as Dashboard at index 7.
static_assert(inPageOrder());

const PageRow& row(Pages::Page page) {
    return kPages.at(page);
}

} // namespace

QString Pages::name(Page page) {
    return row(page).name.toString();
}

QStringList Pages::names() {
    QStringList names;
    for (const PageRow& page : kPages)
        names.append(page.name.toString());
    return names;
}

std::optional<Pages::Page> Pages::fromName(const QString& name) {
    // The match is exact and case-sensitive: "reports" is found at 4, which is Reports, while
    // "Reports" gives no page.
    const qsizetype index = names().indexOf(name);
    if (index < 0)
        return std::nullopt;
    return Page(index);
}

// Pages come back as ints in table order: SystemSection gives 5, 6, 7.
QList<int> Pages::inSection(Section section) const {
    QList<int> pages;
    for (const PageRow& page : kPages) {
        if (page.section == section)
            pages.append(page.page);
    }
    return pages;
}

QString Pages::arabicLabel(Page page) const {
    return row(page).arabic.toString();
}

QString Pages::englishLabel(Page page) const {
    return row(page).english.toString();
}

QString Pages::icon(Page page) const {
    return row(page).icon.toString();
}

bool Pages::remindsToBackUp(Page page) const {
    return row(page).remindsToBackUp;
}

QQmlComponent* Pages::screen(Page page) {
    // A reference into the array, so the assignment below fills the slot that later calls find.
    QQmlComponent*& screen = m_screens.at(page);
    if (!screen) {
        // By type name rather than file: where the module keeps its files is the build's business.
        screen = new QQmlComponent(m_engine, this);
        // For Patients the source is the import line followed by "PatientsScreen {}".
        screen->setData(QStringLiteral("import Tessaloran\n%1 {}\n").arg(row(page).screen).toUtf8(), QUrl());
        // A component with errors stays in its slot and is still returned, so the warning is
        // logged once per page.
        if (screen->isError())
            qWarning().noquote() << screen->errorString();
    }
    return screen;
}
