#include "engine/Rests.h"

#include "engine/FrameLoop.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"

#include <QTimer>

namespace {

Routine AfterStart(QObject* owner, std::function<void()> work)
{
    co_await Until(&SceneManager::Instance(), &SceneManager::sceneLoaded, [] {
        const QString scene = SceneManager::Instance().ActiveSceneName();
        return !scene.isEmpty() && scene != u"Startup";
    });
    // Not at once, so that it is not the rest between a screen's first frames (a frame that nothing follows, and the
    // window's drawing of it). A timer, since a routine awaiting the rest would go on in a frame of its own, which
    // would end still again.
    auto* rested = new QTimer(owner);
    rested->setSingleShot(true);
    rested->setInterval(200);
    QObject::connect(rested, &QTimer::timeout, owner, [work = std::move(work)] {
        if (!FrameLoop::Instance().WantsFrame())
            work();
    });
    QObject::connect(&FrameLoop::Instance(), &FrameLoop::wentStill, rested, qOverload<>(&QTimer::start));
}

} // namespace

void WhenRestingAfterStart(QObject& owner, std::function<void()> work)
{
    AfterStart(&owner, std::move(work));
}
