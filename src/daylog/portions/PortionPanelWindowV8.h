#pragma once

#include "daylog/portions/PortionPanelWindow.h"
#include "daylog/portions/PortionSteps.h"

/// The older grid's portion panel: the amount is a number of servings, set by steps instead of the wheels, and it is
/// logged with no unit. It shows no fibre.
class PortionPanelWindowV8 : public PortionPanelWindow {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(PortionSteps* steps MEMBER Steps CONSTANT)

public:
    PortionPanelWindowV8();

    PortionSteps* Steps;

    /// Called right after the push; it opens on one serving in the food's own unit. The opener tells the grid.
    void SetUpPortionWindow(const FoodPtr& food);

    float Portion() const override { return Steps->Portion(); }
    QString AmountText() const override;
    bool IsFiberShown() const override { return false; }
    /// The amount is typed into the steps, in the food's unit.
    void ChangePortionByInput() override { Steps->ChangePortionTap(); }

    /// Logs through the older grid; nothing happens while that grid is not the home screen.
    void EatFood() override;
    void Cancel() override;

protected:
    void OnSupression() override { Steps->CloseInput(); }
};
