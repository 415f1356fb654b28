#pragma once

#include "common/account/AccountSection.h"

/// The account section of the fasting edition's settings, with that edition's texts.
class IldrunAccountHandler : public AccountSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    explicit IldrunAccountHandler(UIState* screen)
        : AccountSection(screen, IldrunTexts())
    {
    }
};
