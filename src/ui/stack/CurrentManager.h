/*
 * Lets QML follow the static `UIManager::ManagerInstance`: each object enlists itself in a shared
 * list, and `Announce`, open to `UIManager` as a friend, has them emit `changed`.
 */
#pragma once

#include "ui/stack/UIManager.h"

/// Follows `UIManager::ManagerInstance`: `ScreenStackView { manager: CurrentManager.manager }`. C++ makes its own.
class CurrentManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(UIManager* manager READ Manager NOTIFY changed)
public:
    explicit CurrentManager(QObject* parent = nullptr)
        : QObject(parent)
    {
        s_followers.append(this);
    }
    ~CurrentManager() override { s_followers.removeOne(this); }

    /// Null between two scenes.
    UIManager* Manager() const { return UIManager::ManagerInstance; }

signals:
    void changed();

private:
    friend class UIManager;

    static void Announce()
    {
        // Walks a copy, since a slot run by `changed` may create or delete a follower and so alter
        // the list.
        for (const QPointer<CurrentManager>& follower : QList(s_followers)) {
            if (follower)
                emit follower->changed();
        }
    }

    static inline QList<QPointer<CurrentManager>> s_followers;
};
