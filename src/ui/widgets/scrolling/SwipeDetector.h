#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// Decides where a row lies that a sideways swipe slides off the actions behind it.
class SwipeDetector : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double amountToMove MEMBER AmountToMove NOTIFY changed)
    Q_PROPERTY(bool omniDirectional MEMBER OmniDirectional NOTIFY changed)
    Q_PROPERTY(bool enabled MEMBER m_enabled NOTIFY changed)
    Q_PROPERTY(double offset READ Offset NOTIFY changed)
public:
    using QObject::QObject;

    /// How far the row slides, and how far a swipe has to go.
    double AmountToMove = 100;
    /// The row slides either way, and half the distance will do.
    bool OmniDirectional = false;

    void SetEnabled(bool enabled);
    /// Where the row belongs, from its rest position; the view takes it there.
    double Offset() const { return m_side * AmountToMove; }
    bool IsOffset() const { return m_side != 0; }

    Q_INVOKABLE void GoLeft() { SlideTo(-1); }
    Q_INVOKABLE void GoRight();

    Q_INVOKABLE void BeginSwipe() { m_detecting = m_enabled; }
    /// The pointer is this far to the right of where it went down. One swipe slides the row once.
    Q_INVOKABLE void Swipe(double distance);

signals:
    void changed();

private:
    void SlideTo(int side);

    bool m_enabled = true;
    bool m_detecting = false;
    int m_side = 0;
};
