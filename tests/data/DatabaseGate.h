#pragma once

#include "data/DatabaseService.h"

#include <QFuture>
#include <QSemaphore>

// Holds the database thread until released (or destroyed), so that work asked for
// meanwhile is caught half-way, whatever the machine's speed.
class DatabaseGate {
public:
    explicit DatabaseGate(DatabaseService& database) {
        m_held = database.run([this](SQLite::Database&) { m_open.acquire(); });
    }
    ~DatabaseGate() { release(); }
    DatabaseGate(const DatabaseGate&) = delete;
    DatabaseGate& operator=(const DatabaseGate&) = delete;

    void release() {
        if (m_released)
            return;
        m_released = true;
        m_open.release();
        m_held.waitForFinished();
    }

private:
    QSemaphore m_open;
    QFuture<void> m_held;
    bool m_released = false;
};
