#pragma once

#include "engine/FrameLoop.h"
#include "shell/startup/QuickStart.h"
#include "ui/stack/UIState.h"

/// The edition's mark, the start-up's status line, and whether it works offline.
class StartScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ Message NOTIFY changed)
    Q_PROPERTY(bool offline READ IsOffline NOTIFY changed)
    Q_PROPERTY(bool revealed READ IsRevealed NOTIFY changed)
public:
    QString Message() const;
    bool IsOffline() const { return QuickStart::Instance && QuickStart::Instance->IsWorkingOffline(); }
    /// Whether the mark and the status line show. While the device's records are read they wait, a moment at most: a
    /// start that needs nothing more goes straight on to the edition's scene, and building them would only make the
    /// frames of the reading longer.
    bool IsRevealed() const { return m_revealed; }

protected:
    void Awake() override;

private:
    void Reveal();

    DelayedCall m_reveal;
    bool m_revealed = true;
};
