#include "core/StateHolder.h"

#include <QtTest>

namespace {

struct ListState {
    struct Changes {
        std::optional<QString> list = std::nullopt;
    };
    QString list;
    ListState copyWith(Changes changes) const { return {changes.list.value_or(list)}; }
    bool operator==(const ListState&) const = default;
};

} // namespace

class StateHolderTest : public QObject {
    Q_OBJECT

private slots:
    // Loads answer in the order they were asked, except when one resumes ahead of an
    // earlier one still queued: then the earlier, older answer is dropped.
    void anAnswerOvertakenByALaterLoadIsDropped() {
        QObject controller;
        StateHolder<ListState> holder(&controller, [](ListState) {});
        const quint64 search = holder.startLoad();
        const quint64 cleared = holder.startLoad();
        QVERIFY(holder.takeAnswer(cleared));
        QVERIFY(!holder.takeAnswer(search));
        // In order, every load still answers.
        const quint64 first = holder.startLoad();
        const quint64 second = holder.startLoad();
        QVERIFY(holder.takeAnswer(first));
        QVERIFY(holder.takeAnswer(second));
    }
};

QTEST_GUILESS_MAIN(StateHolderTest)
#include "tst_StateHolder.moc"
