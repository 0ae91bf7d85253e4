#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

// The calendar behind the date picker: the 42 day cells (six weeks) of the shown
// month, starting on the first day of the week of the language, with the limits
// of what can be picked. Names follow the language code ("ar" or "en"); digits are
// Latin in both.
class CalendarMonthModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QDate firstDate READ firstDate WRITE setFirstDate NOTIFY rangeChanged)
    Q_PROPERTY(QDate lastDate READ lastDate WRITE setLastDate NOTIFY rangeChanged)
    Q_PROPERTY(QDate selectedDate READ selectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(QString languageCode READ languageCode WRITE setLanguageCode NOTIFY languageCodeChanged)

    Q_PROPERTY(int shownYear READ shownYear NOTIFY shownMonthChanged)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY shownMonthChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canShowPrevious READ canShowPrevious NOTIFY shownMonthChanged)
    Q_PROPERTY(bool canShowNext READ canShowNext NOTIFY shownMonthChanged)
    Q_PROPERTY(QString selectedTitle READ selectedTitle NOTIFY selectedDateChanged)
    // The selected date as a date field holds it, "yyyy-MM-dd".
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectedDateChanged)
    // One narrow name per column, in column order.
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames NOTIFY languageCodeChanged)
    // Every year between the limits, oldest first, for the year list, and the
    // place of the shown year in it.
    Q_PROPERTY(QList<int> years READ years NOTIFY rangeChanged)
    Q_PROPERTY(int shownYearIndex READ shownYearIndex NOTIFY shownMonthChanged)
    // The twelve months of the shown year for the month list: {"name", "selectable"}.
    Q_PROPERTY(QVariantList monthsOfShownYear READ monthsOfShownYear NOTIFY shownMonthChanged)

public:
    enum Role { DayRole = Qt::DisplayRole, DateRole = Qt::UserRole, InMonthRole, SelectableRole, SelectedRole, TodayRole };
    Q_ENUM(Role)

    static constexpr int kCells = 42;

    explicit CalendarMonthModel(QObject* parent = nullptr);

    QDate firstDate() const { return m_firstDate; }
    void setFirstDate(QDate date);
    QDate lastDate() const { return m_lastDate; }
    void setLastDate(QDate date);
    QDate selectedDate() const { return m_selectedDate; }
    QString languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString& code);

    int shownYear() const { return m_shownMonth.year(); }
    int shownMonth() const { return m_shownMonth.month(); }
    QString monthTitle() const;
    bool canShowPrevious() const;
    bool canShowNext() const;
    QString selectedTitle() const;
    QString selectedText() const;
    QStringList weekdayNames() const;
    QList<int> years() const;
    int shownYearIndex() const { return shownYear() - m_firstDate.year(); }
    QVariantList monthsOfShownYear() const;

    // Starts a picking: `date` (brought inside the limits, today when invalid) is
    // selected and its month shown.
    Q_INVOKABLE void start(QDate date);
    // The month arrows: they show another month and leave the selection.
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();
    // The year and month lists: they select the selected day in the shown month of
    // `year`, or in `month` of the shown year, kept inside the limits, and show it.
    Q_INVOKABLE void chooseYear(int year);
    Q_INVOKABLE void chooseMonth(int month);
    // The keyboard: the selection moves by days or by months, kept inside the limits.
    Q_INVOKABLE void moveSelection(int days);
    Q_INVOKABLE void moveSelectionByMonths(int months);
    // Selects the date of a cell; dates outside the limits are ignored.
    Q_INVOKABLE void selectCell(int index);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rangeChanged();
    void selectedDateChanged();
    void languageCodeChanged();
    void shownMonthChanged();

private:
    QDate clamped(QDate date) const;
    QDate cellDate(int index) const;
    bool selectable(QDate date) const;
    void select(QDate date);
    // The selected day of the month, or the month's last day when it has fewer.
    QDate selectedDayIn(int year, int month) const;
    void showMonthOf(QDate date);
    void refreshCells();

    QDate m_firstDate{1900, 1, 1};
    QDate m_lastDate{2100, 12, 31};
    QDate m_selectedDate;
    QDate m_shownMonth; // the first day of the shown month
    QString m_languageCode = QStringLiteral("en");
};
