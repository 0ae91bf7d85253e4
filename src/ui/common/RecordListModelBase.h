#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

// What every RecordListModel tells its views, whatever its records.
class RecordListModelBase : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

    // Whether the record of `row` is held, rather than shown blank while it is read.
    virtual bool isRead(int row) const = 0;

signals:
    // The list of another search or filter is shown; its views go back to its start.
    void replaced();
};
