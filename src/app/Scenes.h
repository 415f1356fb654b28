#pragma once

#include <QObject>

class QQmlEngine;

// The one place that knows every scene and every screen.

void RegisterScreens();
/// With an engine, a scene's warm-up has it compile the scene's first views.
void RegisterScenes(QQmlEngine* engine = nullptr);
/// Makes the backend, the model and the start-up driver, which goes on to the edition's scene.
void BuildStartScene(QObject* scene);
