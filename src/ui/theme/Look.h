#pragma once

#include <QObject>
#include <QtQml/qqml.h>

/// Tells the QML theme which colour scheme and edition to draw, and whose colour the loaded scene takes.
class Look : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ IsDark NOTIFY changed)
    Q_PROPERTY(QString edition READ Edition CONSTANT)
    Q_PROPERTY(QString sceneEdition READ SceneEdition NOTIFY changed)
public:
    Look();

    bool IsDark() const;
    QString Edition() const;
    /// The edition whose screens the loaded scene shows: the fasting and exercise scenes are Ildrun's and Vormack's
    /// in whichever edition opened them; the start scene and the diet scenes are the app's own edition's.
    QString SceneEdition() const;

signals:
    void changed();
};
