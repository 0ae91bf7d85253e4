// The floor of the start-up benchmark: the least a Qt Quick Material window costs
// from process start to its first frame, so the program's start-up is read as a
// ratio on any machine.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/StartupFloor/StartupFloor.qml")));
    return engine.rootObjects().isEmpty() ? 1 : app.exec();
}
