#pragma once

#include "data/Row.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <optional>

class DatabaseService;

// Operations on table "prescriptions". Rows are the column maps of
// Prescription::toRow / Prescription::fromRow.
class PrescriptionRepository {
public:
    explicit PrescriptionRepository(DatabaseService& database) : m_database(database) {}

    // Every prescription, newest first.
    QFuture<QList<Row>> queryPrescriptions() const;
    // None when no prescription has this id.
    QFuture<std::optional<Row>> queryPrescriptionById(const QString& id) const;
    QFuture<qint64> insertPrescriptionRow(const Row& row) const;
    QFuture<int> deletePrescriptionRow(const QString& id) const;

private:
    DatabaseService& m_database;
};
