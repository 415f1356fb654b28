#pragma once

#include "engine/Callback.h"
#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

class UIState;

/// Shows a running fast on the food grid, and offers to end it.
class FastBanner : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString endText READ FastEndText NOTIFY changed)

public:
    explicit FastBanner(UIState* screen);

    /// When the fast ends; empty without a running one.
    QString FastEndText() const { return m_endText; }
    void EndOfFastCheck();
    Q_INVOKABLE void EndFast();
    /// During a fast, asks whether to end it (a "No" holds for an hour); goes on whatever the answer.
    void AskBeforeEating(const Callback<void()>& proceed);

signals:
    void changed();

private:
    static bool IsFasting();
    void StopFast();
    Routine SaveCheck();

    UIState* m_screen;
    QString m_endText;
};
