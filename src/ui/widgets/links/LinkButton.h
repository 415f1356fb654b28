#pragma once

#include "ui/widgets/links/ClickActions.h"

class AppLink;

/// Shows another app of the family, and opens its page in the store.
class LinkButton : public WebLinkButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text MEMBER TextField NOTIFY changed)
    Q_PROPERTY(QUrl icon MEMBER Icon NOTIFY changed)
public:
    using WebLinkButton::WebLinkButton;

    QString TextField;
    QUrl Icon;

    const std::shared_ptr<AppLink>& Link() const { return m_link; }
    /// `URL` stays empty, and so the view hidden, where the deployment names no store.
    void SetLink(std::shared_ptr<AppLink> link);

private:
    std::shared_ptr<AppLink> m_link;
};
