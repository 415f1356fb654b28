#pragma once

#include "ui/stack/UIState.h"

#include <optional>

/// Asks for a body height in the user's units and reports it in inches. Only `Submit` reports it.
class HeightPopup : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool metric MEMBER m_metric NOTIFY changed)
    Q_PROPERTY(QString feet MEMBER FeetInput NOTIFY changed)
    Q_PROPERTY(QString inches MEMBER InchesInput NOTIFY changed)
    Q_PROPERTY(QString centimetres MEMBER CMInput NOTIFY changed)
public:
    /// Set by the opener after the push.
    Callback<void(float)> OnClosedCallbackFloat;
    /// The height in inches that the fields start with; the user's own unless the opener sets it after the push.
    std::optional<float> StartingInches;

    // What the fields hold.
    QString FeetInput;
    QString InchesInput;
    QString CMInput;

    /// Pops the dialog, then reports 1 to 1000 inches; unreadable text counts as 0.
    Q_INVOKABLE void Submit();

protected:
    void Start() override;

private:
    float EnteredInches() const;

    bool m_metric = false;
};
