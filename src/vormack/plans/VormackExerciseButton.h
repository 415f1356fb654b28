#pragma once

#include "engine/Routine.h"
#include "model/exercise/ExerciseBlueprint.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>

class VormackChangeEditor;

/// One exercise of the plan editor: its icon and name, a tap to send it to the start or end, a hold to drag it to
/// another place, and its info and delete buttons.
class VormackExerciseButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QUrl icon READ Icon NOTIFY changed)
    Q_PROPERTY(bool divider READ Divider NOTIFY changed)
    Q_PROPERTY(bool userHolding READ UserHolding NOTIFY changed)
    Q_PROPERTY(qreal holdOffset READ HoldOffset NOTIFY changed)
public:
    /// Frames that the pointer stays down on a row before the row can be dragged.
    static constexpr int HoldFrames = 15;

    VormackExerciseButton(VormackChangeEditor* editor, const VormackBlueprintPtr& plan,
                          const ExerciseBlueprintPtr& exercise, QObject* parent);

    VormackBlueprintPtr MyVormack() const { return m_vormack; }
    ExerciseBlueprintPtr MyExerciseBlueprint() const { return m_exercise; }
    /// The blueprint's index when the row was made.
    int ExerciseOrderIndex() const { return m_orderIndex; }
    int InstanceID() const { return m_exercise ? m_exercise->InstanceID : -1; }

    /// Fills the icon and name; `last` hides the divider.
    void UpdateDisplay(bool last);
    Q_INVOKABLE void Delete();
    /// The pointer went down on the row.
    Q_INVOKABLE void OrderChangeHold();
    Q_INVOKABLE void ShowDescription();
    /// The goal window of the entry.
    Q_INVOKABLE void EditGoals();
    void SendToTopOrBottomResponse(int answer);
    /// The row was rebuilt under a drag: it carries the drag on.
    void AlreadyHoldingChange();
    /// The floating copy follows the pointer, and past a step up or down the exercise changes places.
    void MoveWithMouse();
    /// The editor rebuilt its rows: this one goes at the end of the frame, and its drag ends here.
    void Retire();

    const QString& Text() const { return m_text; }
    const QUrl& Icon() const { return m_icon; }
    bool Divider() const { return m_divider; }
    bool UserHolding() const { return m_userHolding; }
    /// How far the floating copy lies above the row, in layout units.
    qreal HoldOffset() const { return m_holdOffset; }

signals:
    void changed();

private:
    Routine Holding(bool dragging);
    void EndDrag();
    /// The floating copy back on the row, under the pointer where it is now.
    void SnapBack();

    QPointer<VormackChangeEditor> m_changeParent;
    VormackBlueprintPtr m_vormack;
    ExerciseBlueprintPtr m_exercise;
    int m_orderIndex = -1;
    QString m_text;
    QUrl m_icon;
    bool m_divider = true;
    bool m_userHolding = false;
    qreal m_holdOffset = 0;
    qreal m_grabY = 0;
    Routine m_holding;
};
