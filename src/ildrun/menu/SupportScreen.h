#pragma once

#include "ui/stack/UIState.h"

class IldrunToolbar;

/// The fasting edition's help: what the edition does, the way to support, and the help site.
class SupportScreen : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool descriptionShown READ IsDescriptionShown NOTIFY changed)
    Q_PROPERTY(bool hasWebsite READ HasWebsite CONSTANT)
public:
    Q_INVOKABLE void TappedLearnMore();
    Q_INVOKABLE void TappedContact();
    Q_INVOKABLE void TappedVisitWebsite();

    bool IsDescriptionShown() const { return m_descriptionShown; }
    /// The help site: the server's configured one, else this deployment's.
    static QString HelpSite();
    static bool HasWebsite() { return !HelpSite().isEmpty(); }

protected:
    void Start() override;

private:
    QPointer<IldrunToolbar> m_Toolbar;
    bool m_descriptionShown = false;
};
