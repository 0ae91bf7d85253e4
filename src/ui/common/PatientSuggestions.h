#pragma once

#include "data/PatientChoice.h"

#include <QAbstractListModel>
#include <QCoroTask>
#include <QList>
#include <QQmlEngine>
#include <QQmlParserStatus>
#include <QString>

class DatabaseService;

// The patients a form's patient field offers: at most `limit` of them, newest first,
// found by the patients page's own search (name as Arabic writers read it, or phone
// digits) on the database thread. Before anything is typed it offers the newest
// patients; the register is never read whole. Each search replaces the one before:
// only the latest text's answer is shown. A read that fails keeps the offered
// patients and sets `error` until a read succeeds.
class PatientSuggestions : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int count READ count NOTIFY changed)
    // True from a search until its answer (or failure) is shown.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // Why the last read failed; empty once a read succeeds.
    Q_PROPERTY(QString error READ error NOTIFY changed)
    // True once a read has answered.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)

public:
    enum Role { LabelRole = Qt::DisplayRole, PatientIdRole = Qt::UserRole, NameRole, PhoneRole };

    static constexpr int defaultLimit = 50;

    explicit PatientSuggestions(QObject* parent = nullptr);
    PatientSuggestions(DatabaseService& database, QObject* parent = nullptr);

    // The name, and the phone in brackets after it when there is one, each kept in
    // its own direction inside a text of either language.
    static QString label(const QString& name, const QString& phone);

    QString searchText() const { return m_searchText; }
    // Starts the search for `text` (once the QML element is complete).
    void setSearchText(const QString& text);
    int limit() const { return m_limit; }
    void setLimit(int limit);
    int count() const { return int(m_suggestions.size()); }
    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    bool loaded() const { return m_loaded; }
    const QList<PatientChoice>& suggestions() const { return m_suggestions; }

    // Completes when the answer for `text` is shown, or was overtaken by a later search.
    QCoro::Task<> search(QString text);
    // Searches the current text again after a read that failed; nothing otherwise.
    Q_INVOKABLE void retry();

    Q_INVOKABLE QString idAt(int row) const;
    Q_INVOKABLE QString nameAt(int row) const;
    Q_INVOKABLE QString labelAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override {}
    void componentComplete() override;

signals:
    void searchTextChanged();
    void limitChanged();
    void changed();

private:
    void show(QList<PatientChoice> suggestions);

    DatabaseService& m_database;
    QString m_searchText;
    int m_limit = defaultLimit;
    QList<PatientChoice> m_suggestions;
    quint64 m_latest = 0; // number of the latest search
    bool m_complete = true;
    bool m_loading = false;
    bool m_loaded = false;
    QString m_error;
};
