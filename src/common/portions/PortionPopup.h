#pragma once

#include "ui/stack/UIState.h"

/// Asks for a food's serving: a size and its unit.
class PortionPopup : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString servingSize MEMBER ServingSize NOTIFY changed)
    Q_PROPERTY(QString servingType MEMBER ServingType NOTIFY changed)
public:
    using PortionCompleteDelegate = Callback<void(float, QString)>;

    PortionCompleteDelegate OnPortionCompleteCallback;
    // What the fields hold.
    QString ServingSize;
    QString ServingType;

    void Setup(float size, const QString& type);
    /// Offers the common fractions as the size.
    Q_INVOKABLE void FractionTapped();
    /// Reports the serving and closes, or says what is wrong with the size.
    Q_INVOKABLE void Submit();
};
