/*
 * Swaps groups of components at the end of a frame. LoadScene and Reboot only record what is
 * wanted; the one delayed call in m_load then empties the old group, runs the builder and emits
 * sceneLoaded. Surviving components hang under a second group, which a load leaves alone.
 */
#include "engine/SceneManager.h"

#include "base/Log.h"

namespace {

SceneManager* theScenes = nullptr;

} // namespace

SceneManager::SceneManager()
{
    Q_ASSERT(!theScenes);
    theScenes = this;
}

SceneManager::~SceneManager()
{
    // Done while theScenes is still set, so that components may call Instance() as they go.
    Unload();
    theScenes = nullptr;
}

SceneManager& SceneManager::Instance()
{
    Q_ASSERT(theScenes);
    return *theScenes;
}

void SceneManager::Register(const QString& name, Builder builder, Preparation warmUp)
{
    if (m_builders.isEmpty())
        m_startScene = name;
    m_builders.insert(name, std::move(builder));
    if (warmUp)
        m_warmUps.insert(name, std::move(warmUp));
    else
        m_warmUps.remove(name);
}

void SceneManager::WarmUp(const QString& name) const
{
    if (const auto warmUp = m_warmUps.find(name); warmUp != m_warmUps.end())
        (*warmUp)();
}

bool SceneManager::LoadScene(const QString& name)
{
    if (!HasScene(name)) {
        Log::Error(Log::App, "PROGRAMMING ERROR: there is no scene " + name);
        return false;
    }
    // During a reboot the request is ignored, yet the answer is still true.
    if (!m_rebooting)
        Request(name);
    return true;
}

void SceneManager::Reboot()
{
    m_rebooting = true;
    Request(m_startScene);
}

bool SceneManager::IsLeaving(const QObject* component) const
{
    if (!m_load.IsPending())
        return false;
    for (const QObject* owner = component; owner; owner = owner->parent()) {
        if (owner == m_scene || (m_rebooting && owner == m_survivors))
            return true;
    }
    return false;
}

void SceneManager::Unload()
{
    Empty(m_scene);
    Empty(m_survivors);
}

void SceneManager::Request(const QString& name)
{
    m_requested = name;
    // The pending call reads m_requested when it runs: asking for A and then B in one frame builds
    // only B.
    if (m_load.IsPending())
        return;
    m_load = FrameLoop::Instance().AtEndOfFrame(this, [this] {
        const QString next = m_requested;
        if (std::exchange(m_rebooting, false))
            Unload();
        else
            Empty(m_scene);
        // Named before the builder runs, so that ActiveSceneName is already right for the new
        // components.
        m_scene->setObjectName(next);
        if (const Builder builder = m_builders.value(next))
            builder(m_scene);
        emit sceneLoaded(next);
    });
}

void SceneManager::Empty(QObject*& group)
{
    // Last made, first gone: a component may rely on those made before it until its end.
    while (!group->children().isEmpty())
        Component::DestroyNow(group->children().last());
    // The new group takes its place before the old one is deleted, so the pointer never dangles.
    delete std::exchange(group, new QObject(this));
}
