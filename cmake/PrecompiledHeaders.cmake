# The headers nearly every file of a layer reads, parsed once per library instead of
# once per file; the tests add their own.
set(TESSALORAN_PRECOMPILED_HEADERS
  <QObject> <QString> <QStringList> <QList> <QHash> <QVariant> <QDateTime> <QFuture>
  <QCoroTask> <QCoroFuture> <functional> <memory> <optional> <vector>)
set(TESSALORAN_PRECOMPILED_INTERFACE_HEADERS
  ${TESSALORAN_PRECOMPILED_HEADERS} <QQmlEngine> <QAbstractListModel> <QQuickItem> <QGuiApplication>)

