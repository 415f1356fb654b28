#pragma once

#include "ui/stack/UIState.h"

#include <QImage>

/// Shows one picture at full size, with a title and a line of text.
class DisplayImagePopup : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString mainText MEMBER MainText NOTIFY changed)
    Q_PROPERTY(QString subText MEMBER SubText NOTIFY changed)
    Q_PROPERTY(QVariant coreImage READ CoreValue NOTIFY changed)
public:
    QString MainText;
    QString SubText;
    QImage CoreImage;

    QVariant CoreValue() const { return QVariant::fromValue(CoreImage); }

    void SetUpDisplay(const QString& main_, const QString& sub_, const QImage& icon_);
};
