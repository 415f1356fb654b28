#pragma once

#include <QObject>
#include <QPointF>
#include <QtQml/qqml.h>

/// The total and the average hours of the finished fasts.
class DisplayFastConstants : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by a screen")
    Q_PROPERTY(QString averageText READ AverageText NOTIFY changed)
    Q_PROPERTY(QString totalText READ TotalText NOTIFY changed)
public:
    using QObject::QObject;

    /// Without fasts both read "-- Hours".
    void UpdateRecords(double totalIldrunTime, int numberOfFasts);
    QString AverageText() const { return m_averageText; }
    QString TotalText() const { return m_totalText; }
    /// The whole part, and the tenths when they are not 0, both rounded down: 20.57 reads "20.5", 16.04 "16".
    static QString CalculateDecimal(double value);

signals:
    void changed();

private:
    QString m_averageText = "-- Hours";
    QString m_totalText = "-- Hours";
};

/// A pressed button's icon moves a little: in while it is held, back out when it is let go.
class IconMovement : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QPointF movedInPosition MEMBER MovedInPosition NOTIFY changed)
    Q_PROPERTY(QPointF movedOutPosition MEMBER MovedOutPosition NOTIFY changed)
    /// Whether the button that carries the icon takes presses; an icon without one always moves.
    Q_PROPERTY(bool parentInteractable MEMBER ParentInteractable NOTIFY changed)
    Q_PROPERTY(QPointF position READ Position NOTIFY changed)
public:
    using QObject::QObject;

    QPointF MovedInPosition;
    QPointF MovedOutPosition;
    bool ParentInteractable = true;

    Q_INVOKABLE void MoveIconIn();
    Q_INVOKABLE void MoveIconOut();
    /// Within the icon's parent.
    QPointF Position() const { return m_in ? MovedInPosition : MovedOutPosition; }

signals:
    void changed();

private:
    bool m_in = false;
};
