#pragma once

#include "ui/common/RecordList.h"

#include <QString>

// One list of a patient's chart (PatientChart): that patient's records as the
// repository's reads of one patient give them, a screen at a time, read again whenever
// a table it shows changes.
template <typename Model, typename Repository>
class PatientHistoryList : public RecordList<Model> {
public:
    using Record = typename Model::Record;
    using RepositoryOf = Repository& (DatabaseService::*)();
    using Query = QFuture<Records<Record>> (Repository::*)(const QString& patientId, ListWindow window) const;
    using Count = QFuture<qsizetype> (Repository::*)(const QString& patientId) const;

    PatientHistoryList(DatabaseService& store, DatabaseService::Tables shown, QString noun, RepositoryOf repository,
                       Query query, Count count, QObject* parent)
        : RecordList<Model>(store, shown, std::move(noun), parent), m_repository(repository), m_query(query),
          m_count(count) {}

    // Before the first load.
    void setPatientId(const QString& patientId) { m_patientId = patientId; }

protected:
    QFuture<Records<Record>> query(ListWindow window) override {
        return (repository().*m_query)(m_patientId, window);
    }
    QFuture<qsizetype> queryCount() override { return (repository().*m_count)(m_patientId); }

private:
    Repository& repository() const { return (this->store().*m_repository)(); }

    RepositoryOf m_repository;
    Query m_query;
    Count m_count;
    QString m_patientId;
};
