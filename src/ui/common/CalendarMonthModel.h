#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QQmlEngine>
#include <QStringList>

// The calendar behind the date picker: the 42 day cells (six weeks) of the shown
// month, starting on the first day of the week of the language, with the limits
// of what can be picked. Names and numbers follow the language code ("ar" or "en").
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
    // One narrow name per column, in column order.
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames NOTIFY languageCodeChanged)
    // Every year between the limits, oldest first, for the year list, and the
    // place of the shown year in it.
    Q_PROPERTY(QList<int> years READ years NOTIFY rangeChanged)
    Q_PROPERTY(int shownYearIndex READ shownYearIndex NOTIFY shownMonthChanged)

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
    QStringList weekdayNames() const;
    QList<int> years() const;
    int shownYearIndex() const { return shownYear() - m_firstDate.year(); }

    // Starts a picking: `date` (brought inside the limits) is selected and its month shown.
    Q_INVOKABLE void start(QDate date);
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();
    // Shows the shown month of `year`, kept inside the limits.
    Q_INVOKABLE void showYear(int year);
    // Selects the date of a cell; dates outside the limits are ignored.
    Q_INVOKABLE void selectCell(int index);
    // A number in the digits of the language.
    Q_INVOKABLE QString numberText(int number) const;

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
    void showMonthOf(QDate date);
    void refreshCells();

    QDate m_firstDate{1900, 1, 1};
    QDate m_lastDate{2100, 12, 31};
    QDate m_selectedDate;
    QDate m_shownMonth; // the first day of the shown month
    QString m_languageCode = QStringLiteral("en");
};
