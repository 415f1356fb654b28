#include "../bench/Readings.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

// A bare Qt Quick window with one label: the least that any Qt Quick program takes to start and to hold.
int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 390; height: 844; visible: true; Text { text: 'Kindora' } }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)), &QQuickWindow::frameSwapped, [] {
        Report("ready", NowMs());
        Report("memory", PeakMemoryMb());
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
