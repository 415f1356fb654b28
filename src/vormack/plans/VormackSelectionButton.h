#pragma once

#include "model/exercise/ExerciseBlueprint.h"

#include <QObject>
#include <QtQml/qqml.h>

class VormackSelectEditor;

/// One plan of the plan list: its name and when it was last done, a tap to start it, and its edit and delete buttons.
class VormackSelectionButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString displayName READ DisplayName NOTIFY changed)
    Q_PROPERTY(QString displayDate READ DisplayDate NOTIFY changed)
    Q_PROPERTY(qreal playAlpha READ PlayAlpha NOTIFY changed)
public:
    static constexpr qreal DimmedPlayAlpha = 0.25;

    /// `holder` is the plan list that the row lies on, or null.
    explicit VormackSelectionButton(VormackSelectEditor* holder, QObject* parent = nullptr);

    VormackBlueprintPtr MyVormack() const { return m_vormack; }
    void SetMyVormack(const VormackBlueprintPtr& plan) { m_vormack = plan; }

    void SetVormack(const VormackBlueprintPtr& plan);
    Q_INVOKABLE void TapVormack();
    void SelectResponse(int answer);
    Q_INVOKABLE void EditVormack();
    Q_INVOKABLE void Delete();
    void DoDelete(int answer);

    const QString& DisplayName() const { return m_name; }
    const QString& DisplayDate() const { return m_date; }
    /// The play icon's alpha: dimmed while the plan has no exercise.
    qreal PlayAlpha() const { return m_playAlpha; }

signals:
    void changed();

private:
    QPointer<VormackSelectEditor> m_holder;
    VormackBlueprintPtr m_vormack;
    QString m_name;
    QString m_date;
    qreal m_playAlpha = 1;
};
