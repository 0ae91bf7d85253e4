#pragma once

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QString>

// The text of a date field read as a date: "yyyy-MM-dd", or day first as
// "dd/MM/yyyy", "dd-MM-yyyy" or "dd.MM.yyyy" (a one-digit month or day too, the
// year always in four digits), in Latin or Arabic-Indic digits, a day that exists
// and lies within firstDate..lastDate (an invalid limit sets none). An empty text
// holds no date and is acceptable: a form checks a required date on its own.
class TypedDate : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QDate firstDate READ firstDate WRITE setFirstDate NOTIFY changed)
    Q_PROPERTY(QDate lastDate READ lastDate WRITE setLastDate NOTIFY changed)
    // Where a picker opens when the text holds no acceptable date.
    Q_PROPERTY(QDate fallbackDate READ fallbackDate WRITE setFallbackDate NOTIFY changed)

    Q_PROPERTY(bool acceptable READ acceptable NOTIFY changed)
    // The text names a day that exists, within the limits or not: a refused text that
    // does not is told the forms a date is typed in.
    Q_PROPERTY(bool namesADay READ namesADay NOTIFY changed)
    // The typed date when the text holds one, otherwise the fallback.
    Q_PROPERTY(QDate pickerDate READ pickerDate NOTIFY changed)
    // The text as it is stored (see storedText()).
    Q_PROPERTY(QString storedText READ storedText NOTIFY changed)

public:
    using QObject::QObject;

    // The date `text` names within the limits, or an invalid date.
    static QDate read(const QString& text, QDate first, QDate last);
    static bool acceptable(const QString& text, QDate first, QDate last);
    // Trimmed; a date becomes "yyyy-MM-dd" in Latin digits, any other text stays as typed.
    static QString storedText(const QString& text);

    QString text() const { return m_text; }
    void setText(const QString& text);
    QDate firstDate() const { return m_firstDate; }
    void setFirstDate(QDate date);
    QDate lastDate() const { return m_lastDate; }
    void setLastDate(QDate date);
    QDate fallbackDate() const { return m_fallbackDate; }
    void setFallbackDate(QDate date);

    bool acceptable() const { return acceptable(m_text, m_firstDate, m_lastDate); }
    bool namesADay() const;
    QDate pickerDate() const;
    QString storedText() const { return storedText(m_text); }

signals:
    void changed();

private:
    template <typename T>
    void assign(T& member, const T& value);

    QString m_text;
    QDate m_firstDate;
    QDate m_lastDate;
    QDate m_fallbackDate;
};
