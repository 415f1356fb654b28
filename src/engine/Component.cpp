/*
 * Carries a component from waking to destruction, leaning on FrameLoop for the order. Wake queues
 * Start for the next frame and runs Awake at once; Destroy only marks the component and leaves the
 * work to DestroyNow at the end of the frame.
 */
#include "engine/Component.h"

#include "base/Log.h"

void Component::Wake(QObject* parent)
{
    setParent(parent);
    FrameLoop& loop = FrameLoop::Instance();
    connect(&loop, &FrameLoop::pausedChanged, this, &Component::OnApplicationPause);
    // Queued before Awake runs, so this Start comes ahead of those of components that Awake
    // creates.
    loop.Soon(this, [this] {
        // End-of-frame calls come last, so a doomed component can still be alive here.
        if (m_doomed)
            return;
        m_started = true;
        Start();
    });
    Awake();
}

void Component::Destroy()
{
    if (!std::exchange(m_doomed, true))
        FrameLoop::Instance().AtEndOfFrame(this, [this] { DestroyNow(this); });
}

DelayedCall Component::Invoke(double seconds, std::function<void()> call)
{
    return FrameLoop::Instance().After(seconds, this, std::move(call));
}

void Component::DestroyNow(QObject* object)
{
    if (!object)
        return;
    QList<QPointer<QObject>> tree{object};
    for (QObject* descendant : object->findChildren<QObject*>())
        tree.append(descendant);

    // An OnDestroy may delete other members, hence the guarded pointers; m_notified keeps a nested
    // call from notifying anyone twice.
    for (const QPointer<QObject>& member : tree) {
        auto* component = qobject_cast<Component*>(member.data());
        if (component && !std::exchange(component->m_notified, true)) {
            component->m_doomed = true;
            component->OnDestroy();
        }
    }
    // Routines end before any destructor runs, so that their locals never see a half-destroyed owner.
    for (const QPointer<QObject>& member : tree) {
        if (member)
            Routine::StopAll(member);
    }
    delete tree.first().data();
}

void Component::ReportSecondInstance(const QObject* self)
{
    Log::Error(Log::App, QString("PROGRAMMING ERROR: a second %1 woke while the first lives; it is dropped")
                             .arg(self->metaObject()->className()));
}
