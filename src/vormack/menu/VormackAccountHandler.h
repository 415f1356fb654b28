#pragma once

#include "common/account/AccountSection.h"

/// The account section of the exercise edition's settings, with that edition's texts and its counted sign-ups.
class VormackAccountHandler : public AccountSection {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    explicit VormackAccountHandler(UIState* screen)
        : AccountSection(screen, VormackTexts())
    {
    }
};
