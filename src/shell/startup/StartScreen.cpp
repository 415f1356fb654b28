#include "shell/startup/StartScreen.h"

#include "engine/SceneManager.h"
#include "shell/startup/StartupUIManager.h"

QString StartScreen::Message() const
{
    if (QuickStart::Instance)
        return QuickStart::Instance->Message();
    const auto* manager = qobject_cast<const StartupUIManager*>(Manager());
    return manager ? manager->Message() : QString();
}

namespace {

/// A start that takes longer than this shows its mark, whatever it is doing.
constexpr double LongestHiddenSeconds = 0.3;

} // namespace

void StartScreen::Awake()
{
    if (QuickStart::Instance) {
        connect(QuickStart::Instance, &QuickStart::messageChanged, this, &UIState::changed);
        if (QuickStart::Instance->IsReadingDiary()) {
            m_revealed = false;
            // At the end of the frame, once the start has gone as far as it can in it.
            connect(QuickStart::Instance, &QuickStart::diaryRead, this,
                    [this] { m_reveal = FrameLoop::Instance().AtEndOfFrame(this, [this] { Reveal(); }); });
            m_reveal = FrameLoop::Instance().After(LongestHiddenSeconds, this, [this] { Reveal(); });
        }
    }
    // A start-up other than the usual one puts its line on the manager.
    if (auto* manager = qobject_cast<StartupUIManager*>(Manager()))
        connect(manager, &StartupUIManager::messageChanged, this, &UIState::changed);
}

void StartScreen::Reveal()
{
    m_reveal.Cancel();
    // Not where the edition's scene takes its place already.
    if (!SceneManager::Instance().IsLeaving(this))
        Set(m_revealed, true);
}
