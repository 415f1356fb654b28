#pragma once

#include "ui/stack/UIState.h"

/// The exercise edition's help: a few pages on what the edition does, the tutorial, the way to support, and the help
/// site.
class VormackCustomerSupport : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool descriptionShown READ IsDescriptionShown NOTIFY changed)
    Q_PROPERTY(int descriptionPage READ DescriptionPage NOTIFY changed)
    Q_PROPERTY(int descriptionPages MEMBER DescriptionPages CONSTANT)
    Q_PROPERTY(bool hasWebsite READ HasWebsite CONSTANT)
public:
    static constexpr int DescriptionPages = 3;

    Q_INVOKABLE void TappedLearnVormacks();
    /// Leaves the description, at its first page for the next time; without it, back to the menu.
    Q_INVOKABLE void TappedBack();
    Q_INVOKABLE void TappedTutorial();
    Q_INVOKABLE void PushContact();
    Q_INVOKABLE void TappedVisitWebsite();
    /// Turns the description's pages, within them.
    Q_INVOKABLE void TurnDescriptionPage(int by);

    bool IsDescriptionShown() const { return m_descriptionShown; }
    int DescriptionPage() const { return m_descriptionPage; }
    static bool HasWebsite();

    bool HandleBackKey() override;

private:
    bool m_descriptionShown = false;
    int m_descriptionPage = 0;
};
