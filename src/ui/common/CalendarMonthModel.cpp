/*
 * Keeps three things, the date limits, the selected date and the first day of the shown month, and
 * computes the day cells, titles and lists from them on request. Date changes go through select(),
 * which clamps the date, stores it, shows its month and refreshes the cells. The month arrows go
 * straight to showMonthOf(), so browsing leaves the selection alone. Changing a limit runs the
 * current selection through the same path again.
 */
#include "ui/common/CalendarMonthModel.h"

#include "data/Clock.h"
#include "i18n/DateFormatter.h"
#include "i18n/Language.h"

#include <QVariantMap>

CalendarMonthModel::CalendarMonthModel(QObject* parent) : QAbstractListModel(parent) {
    start(Clock::now().date());
}

void CalendarMonthModel::setFirstDate(QDate date) {
    if (!date.isValid() || date == m_firstDate)
        return;
    m_firstDate = date;
    emit rangeChanged();
    start(m_selectedDate);
}

void CalendarMonthModel::setLastDate(QDate date) {
    if (!date.isValid() || date == m_lastDate)
        return;
    m_lastDate = date;
    emit rangeChanged();
    start(m_selectedDate);
}

void CalendarMonthModel::setLanguageCode(const QString& code) {
    if (code == m_languageCode)
        return;
    m_languageCode = code;
    // The dates stay the same, but the titles and month names are announced by the month and
    // selection signals, so these must fire too. The cells shift when the new language starts its
    // week on another day.
    emit languageCodeChanged();
    emit shownMonthChanged();
    emit selectedDateChanged();
    refreshCells();
}

QDate CalendarMonthModel::clamped(QDate date) const {
    if (!date.isValid())
        date = Clock::now().date();
    // A range whose limits are crossed keeps the first one.
    return qMax(m_firstDate, qMin(date, qMax(m_firstDate, m_lastDate)));
}

void CalendarMonthModel::start(QDate date) { select(date); }

void CalendarMonthModel::select(QDate date) {
    const QDate selected = clamped(date);
    if (selected != m_selectedDate) {
        m_selectedDate = selected;
        emit selectedDateChanged();
    }
    // Runs even when the selection is unchanged: after browsing away with the arrows, picking the
    // same date brings its month back.
    showMonthOf(selected);
    refreshCells();
}

void CalendarMonthModel::showMonthOf(QDate date) {
    // Stored as day 1, which the arrow limits and the cell arithmetic rely on.
    const QDate month(date.year(), date.month(), 1);
    if (month == m_shownMonth)
        return;
    m_shownMonth = month;
    emit shownMonthChanged();
    refreshCells();
}

// With a first date of 15 March, 1 April allows going back, but 1 March does not.
bool CalendarMonthModel::canShowPrevious() const { return m_shownMonth > m_firstDate; }

bool CalendarMonthModel::canShowNext() const { return m_shownMonth.addMonths(1) <= m_lastDate; }

void CalendarMonthModel::showPreviousMonth() {
    if (canShowPrevious())
        showMonthOf(m_shownMonth.addMonths(-1));
}

void CalendarMonthModel::showNextMonth() {
    if (canShowNext())
        showMonthOf(m_shownMonth.addMonths(1));
}

QDate CalendarMonthModel::selectedDayIn(int year, int month) const {
    const QDate first(year, month, 1);
    // With the 31st selected, February 2023 gives min(31, 28) - 1 = 27 days after the 1st, so the
    // 28th. A month such as 13 yields an invalid date, which the callers ignore.
    return first.isValid() ? first.addDays(qMin(m_selectedDate.day(), first.daysInMonth()) - 1) : QDate();
}

void CalendarMonthModel::chooseYear(int year) {
    const QDate date = selectedDayIn(year, shownMonth());
    if (date.isValid())
        select(date);
}

void CalendarMonthModel::chooseMonth(int month) {
    const QDate date = selectedDayIn(shownYear(), month);
    if (date.isValid())
        select(date);
}

void CalendarMonthModel::moveSelection(int days) { select(m_selectedDate.addDays(days)); }

// addMonths() shortens to the month's end, so 31 January plus one month is 28 or 29 February; a
// further step starts from that shorter day.
void CalendarMonthModel::moveSelectionByMonths(int months) { select(m_selectedDate.addMonths(months)); }

QDate CalendarMonthModel::cellDate(int index) const {
    const int firstWeekday = Language::localeFor(m_languageCode).firstDayOfWeek();
    // Days of the previous month before the 1st. A month starting on Wednesday (3) in a week
    // starting on Sunday (7) gives (3 - 7 + 7) % 7 = 3, so cell 3 is the 1st. Adding 7 keeps the
    // remainder from going negative.
    const int lead = (m_shownMonth.dayOfWeek() - firstWeekday + 7) % 7;
    return m_shownMonth.addDays(index - lead);
}

bool CalendarMonthModel::selectable(QDate date) const { return date >= m_firstDate && date <= m_lastDate; }

void CalendarMonthModel::selectCell(int index) {
    if (index < 0 || index >= kCells)
        return;
    const QDate date = cellDate(index);
    // Checked here because select() would otherwise move to the nearest limit instead of ignoring
    // the cell.
    if (selectable(date))
        select(date);
}

// The number of cells is fixed, so a change of month is only a change of data and needs no model
// reset.
void CalendarMonthModel::refreshCells() { emit dataChanged(index(0), index(kCells - 1)); }

QString CalendarMonthModel::monthTitle() const {
    return DateFormatter::format(m_shownMonth, QStringLiteral("MMMM yyyy"), m_languageCode);
}

QString CalendarMonthModel::selectedTitle() const {
    const bool arabic = m_languageCode == QLatin1String("ar");
    return DateFormatter::format(m_selectedDate,
                                 arabic ? QStringLiteral("dddd، d MMMM yyyy") : QStringLiteral("ddd, MMM d, yyyy"),
                                 m_languageCode);
}

QString CalendarMonthModel::selectedText() const { return DateFormatter::dateText(m_selectedDate); }

QStringList CalendarMonthModel::weekdayNames() const {
    const QLocale locale = Language::localeFor(m_languageCode);
    QStringList names;
    for (int column = 0; column < 7; ++column)
        names.append(locale.dayName((locale.firstDayOfWeek() - 1 + column) % 7 + 1, QLocale::NarrowFormat));
    return names;
}

QList<int> CalendarMonthModel::years() const {
    QList<int> list;
    for (int year = m_firstDate.year(); year <= m_lastDate.year(); ++year)
        list.append(year);
    return list;
}

QVariantList CalendarMonthModel::monthsOfShownYear() const {
    const QLocale locale = Language::localeFor(m_languageCode);
    QVariantList months;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(shownYear(), month, 1);
        // A month is selectable when at least one of its days lies inside the limits: with a first
        // date of 15 March, March passes because 1 April is later, while February fails.
        months.append(QVariantMap{
            {QStringLiteral("name"), locale.standaloneMonthName(month)},
            {QStringLiteral("selectable"), first <= m_lastDate && first.addMonths(1) > m_firstDate},
        });
    }
    return months;
}

int CalendarMonthModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kCells; }

QVariant CalendarMonthModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QDate date = cellDate(index.row());
    switch (role) {
    case DayRole:
        return QString::number(date.day());
    case DateRole:
        return date;
    case InMonthRole:
        return date.month() == m_shownMonth.month();
    case SelectableRole:
        return selectable(date);
    case SelectedRole:
        return date == m_selectedDate;
    case TodayRole:
        return date == Clock::now().date();
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarMonthModel::roleNames() const {
    return {{DayRole, "day"},           {DateRole, "date"},         {InMonthRole, "inMonth"},
            {SelectableRole, "selectable"}, {SelectedRole, "selected"}, {TodayRole, "today"}};
}
