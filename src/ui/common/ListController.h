#pragma once

#include "ui/common/LoadingController.h"
#include "ui/common/RecordListModelBase.h"

// A page controller whose answer is a list of records: what a list page's frame
// (ListPageFrame) needs of it besides loading, its model and how many rows it holds.
class ListController : public LoadingController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The base of the list page controllers")

    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(RecordListModelBase* model READ model CONSTANT)

public:
    using LoadingController::LoadingController;

    virtual RecordListModelBase* model() = 0;
    int count() const { return const_cast<ListController*>(this)->model()->rowCount(); }

signals:
    void countChanged();
};
