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
    Q_PROPERTY(bool readingAnotherList READ readingAnotherList NOTIFY loadingChanged)
    // While the list on show is counted: `count` is then the rows read so far, and a
    // count line keeps what it said.
    Q_PROPERTY(bool counting READ isCounting NOTIFY countChanged)

public:
    using LoadingController::LoadingController;

    virtual RecordListModelBase* model() = 0;
    // While a new search or filter is read, the list on screen is not its answer and
    // the page shows the spinner instead; a list read again after a change stays.
    virtual bool readingAnotherList() const = 0;
    virtual bool isCounting() const = 0;
    int count() { return model()->rowCount(); }

signals:
    void countChanged();
};
