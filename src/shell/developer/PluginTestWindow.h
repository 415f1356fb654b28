#pragma once

#include "backend/services/Sprite.h"
#include "ui/stack/UIState.h"

#include <QImage>

/// A developer's screen that tries each device service and each kind of dialog, and shows what came back.
class PluginTestWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QUrl takePicImage READ TakenPicture NOTIFY changed)
    Q_PROPERTY(QUrl loadPicImage READ LoadedPicture NOTIFY changed)
    Q_PROPERTY(QString popupResult MEMBER PopupResult NOTIFY changed)

public:
    /// What the last dialog returned.
    QString PopupResult;

    QUrl TakenPicture() const { return m_taken.sprite.Url(); }
    QUrl LoadedPicture() const { return m_loaded.sprite.Url(); }

    Q_INVOKABLE void RatingTest();
    /// A notification a minute from now.
    Q_INVOKABLE void NotificationTest();
    Q_INVOKABLE void TakePicTest();
    Q_INVOKABLE void LoadPicTest();
    /// Saves the photo taken; nothing before there is one.
    Q_INVOKABLE void SavePicTest();
    Q_INVOKABLE void ShowPopup();
    Q_INVOKABLE void ShowListPopup();
    Q_INVOKABLE void ShowStringPopup();
    Q_INVOKABLE void ShowNumberPopup();

private:
    struct Shown {
        QImage image;
        Sprite sprite;
    };

    void Show(Shown& slot, const QImage& image);
    void SetResult(const QString& result);

    Shown m_taken;
    Shown m_loaded;
};
