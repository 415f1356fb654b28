#pragma once

#include "engine/Routine.h"

#include "model/food/BaseFood.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// A portion as a plain number of servings, changed by steps: eight presets, plus and minus that repeat while held,
/// and a typed amount of the serving's unit. It shows the amount in that unit, which the user can swap for the other.
class PortionSteps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(float portion READ Portion NOTIFY changed)
    Q_PROPERTY(QString amountText READ AmountText NOTIFY changed)
    Q_PROPERTY(QString unitText READ UnitText NOTIFY changed)
    Q_PROPERTY(QString gramsText READ GramsText NOTIFY changed)
    Q_PROPERTY(QString otherUnitText READ OtherUnitText NOTIFY changed)
    Q_PROPERTY(bool swapShown READ IsSwapShown NOTIFY changed)
    Q_PROPERTY(QVariantList presets READ Presets NOTIFY changed)
    Q_PROPERTY(bool typing READ IsTyping NOTIFY changed)

public:
    /// The presets in the order of their buttons; 0.33 and 0.66 stand for the thirds.
    static constexpr std::array<float, 8> PresetAmounts{0.25f, 0.33f, 0.5f, 0.66f, 0.75f, 1, 2, 3};
    static constexpr float MaxServings = 999;
    /// The widest amount that can be typed, in the unit shown.
    static constexpr float MaxTyped = 9999;

    using QObject::QObject;

    /// Starts again at one serving of the food.
    void SetFood(const std::shared_ptr<BaseFood>& food);

    float Portion() const { return m_portion; }
    /// The servings in the unit shown: "1.5".
    QString AmountText() const;
    /// The unit shown, or "---" when the food names none.
    QString UnitText() const;
    /// What the portion weighs, when the food says; may be empty.
    QString GramsText() const;
    /// The other unit, in parentheses.
    QString OtherUnitText() const;
    bool IsSwapShown() const;
    /// One entry a preset button: its "label", its "amount", and whether it is "selected".
    QVariantList Presets() const;
    /// The typed amount is being entered.
    bool IsTyping() const { return m_typing; }

    Q_INVOKABLE void SetPortionByButton(float amount);
    /// One step up, then more while the press lasts.
    Q_INVOKABLE void AddPortionAmount(float amount);
    Q_INVOKABLE void SubtractPortionAmount(float amount);
    /// The press that began a step ended.
    Q_INVOKABLE void Release();
    /// Opens the typed amount; nothing while it is open.
    Q_INVOKABLE void ChangePortionTap();
    /// The typed text so far, in the unit shown; millilitres in millilitre mode. False when it is no number, and the
    /// field is to be emptied.
    Q_INVOKABLE bool TypePortion(const QString& text);
    /// Typing ended; with nothing typed the portion goes back to one serving.
    Q_INVOKABLE void FinishTyping();
    Q_INVOKABLE void ResetPortion();
    /// Weight for volume, or the other way round.
    Q_INVOKABLE void ToggleServingType();
    /// Stops the repeat and the typing.
    void CloseInput();

signals:
    void changed();

private:
    struct ShownUnit {
        QString name;
        /// One serving in that unit.
        float amount = 0;
        /// Millilitres for one of the food's own unit in millilitre mode, else 1.
        float millilitres = 1;
    };

    ShownUnit Unit(bool weight) const;
    /// The unit in which the food is counted.
    ShownUnit Shown() const { return Unit(m_food && m_food->ServingTypePrefIsWeight()); }
    /// The servings that one step of `amount` of the unit makes; 0 when the food gives no size.
    float StepOf(float amount) const;
    void Change(float portion);
    Routine Repeat(float direction);

    std::shared_ptr<BaseFood> m_food;
    float m_portion = 1;
    bool m_held = false;
    bool m_typing = false;
    bool m_typed = false;
    Routine m_repeat;
};
