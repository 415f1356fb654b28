#pragma once

#include "engine/Component.h"

#include <QHash>

/// Holds the one loaded scene, a named group of components, and the components that outlive scene loads.
class SceneManager : public QObject {
    Q_OBJECT
public:
    /// Creates a scene's components under the given parent.
    using Builder = std::function<void(QObject* scene)>;
    /// Starts what a scene needs and can be made in the background before it loads, such as its views.
    using Preparation = std::function<void()>;

    SceneManager();
    ~SceneManager() override;
    static SceneManager& Instance();

    /// The first scene registered is the start scene.
    void Register(const QString& name, Builder builder, Preparation warmUp = {});
    bool HasScene(const QString& name) const { return m_builders.contains(name); }
    /// Lets the scene's warm-up begin, well before `LoadScene`; nothing for a scene without one.
    void WarmUp(const QString& name) const;

    /// At the end of the frame, destroys the loaded scene and builds this one. False when there is no such scene.
    bool LoadScene(const QString& name);
    /// At the end of the frame, destroys every component, the surviving ones too, and builds the start scene. It wins
    /// over any `LoadScene` of the same frame.
    void Reboot();
    /// Destroys every component at once.
    void Unload();

    /// Moves the object out of its scene: it now lasts until the next reboot.
    void KeepAcrossScenes(QObject* object) { object->setParent(m_survivors); }

    /// The component belongs to a scene that goes at the end of this frame, which a reboot or a load has asked for.
    bool IsLeaving(const QObject* component) const;

    /// The parent of the loaded scene's components; never null.
    QObject* ActiveScene() const { return m_scene; }
    QString ActiveSceneName() const { return m_scene->objectName(); }

signals:
    void sceneLoaded(const QString& name);

private:
    void Request(const QString& name);
    void Empty(QObject*& group);

    QHash<QString, Builder> m_builders;
    QHash<QString, Preparation> m_warmUps;
    QString m_startScene;
    QString m_requested;
    bool m_rebooting = false;
    DelayedCall m_load;
    QObject* m_scene = new QObject(this);
    QObject* m_survivors = new QObject(this);
};
