#pragma once

#include "ui/stack/UIManager.h"

#include <QQuickItem>

/// Leads from an item to the screen whose view it lies in.
class ScreenFinder : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static UIState* ScreenOf(const QQuickItem* item)
    {
        for (; item; item = item->parentItem()) {
            if (auto* screen = qobject_cast<UIState*>(item->property("screen").value<QObject*>()))
                return screen;
        }
        return nullptr;
    }

    /// Has the item's screen go back; outside any screen, pops the current manager's top one.
    Q_INVOKABLE static void GoBackFrom(QQuickItem* item)
    {
        if (UIState* screen = ScreenOf(item))
            screen->PopFromStack();
        else if (UIManager::ManagerInstance)
            UIManager::ManagerInstance->Pop();
    }
};
