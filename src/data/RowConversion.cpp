#include "data/RowConversion.h"

namespace RowConversion {

QThreadPool& thread() {
    static QThreadPool* pool = [] {
        auto* threads = new QThreadPool;
        threads->setMaxThreadCount(1);
        return threads;
    }();
    return *pool;
}

} // namespace RowConversion
