#pragma once

#include "support/Sandbox.h"
#include "ui/dialogs/Dialogs.h"

/// A sandbox with a started manager whose home screen is "Home", and the common dialogs.
class StackSandbox : public Sandbox {
protected:
    StackSandbox()
    {
        ScreenRegistry& registry = ScreenRegistry::Instance();
        registry.Clear();
        RegisterDialogs(registry);
        registry.AddAs<UIState>("Home", {}, ScreenOptions::Tab());
        registry.AddAs<UIState>("Page", {});
        StartManager();
    }
    ~StackSandbox() override { ScreenRegistry::Instance().Clear(); }

    void StartManager()
    {
        m_manager = Make<UIManager>();
        m_manager->DefaultState = "Home";
        StepFrames();
    }

    /// The names of the screens on the stack, from the bottom up.
    QString StackText() const
    {
        QStringList names;
        for (const UIState* screen : m_manager->Stack())
            names.append(screen->objectName());
        return names.join(u' ');
    }

    UIManager* m_manager = nullptr;
};
