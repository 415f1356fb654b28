#pragma once

#include "ui/stack/UIState.h"

/// Covers a scene that needs the network while there is none; see `UIManager::RequireInternet`.
class NoInternetScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
};
