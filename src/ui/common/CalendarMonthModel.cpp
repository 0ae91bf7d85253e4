#include "ui/common/CalendarMonthModel.h"

#include "data/Clock.h"
#include "i18n/Language.h"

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

void CalendarMonthModel::start(QDate date) {
    const QDate selected = clamped(date);
    if (selected != m_selectedDate) {
        m_selectedDate = selected;
        emit selectedDateChanged();
    }
    showMonthOf(selected);
    refreshCells();
}

void CalendarMonthModel::showMonthOf(QDate date) {
    const QDate month(date.year(), date.month(), 1);
    if (month == m_shownMonth)
        return;
    m_shownMonth = month;
    emit shownMonthChanged();
    refreshCells();
}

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

void CalendarMonthModel::showYear(int year) {
    const QDate inYear(year, m_shownMonth.month(), 1);
    if (!inYear.isValid())
        return;
    // Within the limits month by month: the first or last month when the shown
    // month of that year lies beyond them.
    const QDate firstMonth(m_firstDate.year(), m_firstDate.month(), 1);
    const QDate lastMonth(m_lastDate.year(), m_lastDate.month(), 1);
    showMonthOf(qMax(firstMonth, qMin(inYear, qMax(firstMonth, lastMonth))));
}

QDate CalendarMonthModel::cellDate(int index) const {
    const int firstWeekday = Language::localeFor(m_languageCode).firstDayOfWeek();
    const int lead = (m_shownMonth.dayOfWeek() - firstWeekday + 7) % 7;
    return m_shownMonth.addDays(index - lead);
}

bool CalendarMonthModel::selectable(QDate date) const { return date >= m_firstDate && date <= m_lastDate; }

void CalendarMonthModel::selectCell(int index) {
    if (index < 0 || index >= kCells)
        return;
    const QDate date = cellDate(index);
    if (!selectable(date) || date == m_selectedDate)
        return;
    m_selectedDate = date;
    emit selectedDateChanged();
    showMonthOf(date);
    refreshCells();
}

void CalendarMonthModel::refreshCells() { emit dataChanged(index(0), index(kCells - 1)); }

QString CalendarMonthModel::monthTitle() const {
    return Language::localeFor(m_languageCode).toString(m_shownMonth, QStringLiteral("MMMM yyyy"));
}

QString CalendarMonthModel::selectedTitle() const {
    const bool arabic = m_languageCode == QLatin1String("ar");
    return Language::localeFor(m_languageCode)
        .toString(m_selectedDate, arabic ? QStringLiteral("dddd، d MMMM yyyy") : QStringLiteral("ddd, MMM d, yyyy"));
}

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

QString CalendarMonthModel::numberText(int number) const {
    QLocale locale = Language::localeFor(m_languageCode);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

int CalendarMonthModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kCells; }

QVariant CalendarMonthModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QDate date = cellDate(index.row());
    switch (role) {
    case DayRole:
        return numberText(date.day());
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
