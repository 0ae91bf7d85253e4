#pragma once

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>

#include <array>
#include <optional>

// The pages of the main shell in sidebar order, and for each what the sidebar shows,
// the screen the shell builds and the name the command line knows it by.
class Pages : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Page { Dashboard, Patients, Prescriptions, Appointments, Reports, Settings, Backup, About };
    Q_ENUM(Page)

    enum Section { MainSection, SystemSection };
    Q_ENUM(Section)

    static constexpr int count = About + 1;

    // "dashboard", "patients"...: the names `--screenshot` takes, in page order.
    static QString name(Page page);
    static QStringList names();
    static std::optional<Page> fromName(const QString& name);

    Q_INVOKABLE QList<int> inSection(Section section) const;
    Q_INVOKABLE QString arabicLabel(Page page) const;
    Q_INVOKABLE QString englishLabel(Page page) const;
    // A Material icon name.
    Q_INVOKABLE QString icon(Page page) const;
    // Whether the page's entry carries the dot of an overdue backup.
    Q_INVOKABLE bool remindsToBackUp(Page page) const;
    // The page's screen, made once per engine.
    Q_INVOKABLE QQmlComponent* screen(Page page);

    static Pages* create(QQmlEngine* engine, QJSEngine*) { return new Pages(engine); }

private:
    explicit Pages(QQmlEngine* engine) : m_engine(engine) {}

    QQmlEngine* m_engine;
    std::array<QQmlComponent*, count> m_screens{};
};
