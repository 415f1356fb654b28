#pragma once

#include <QObject>

// The one place that knows every scene and every screen.

void RegisterScreens();
void RegisterScenes();
/// Makes the backend, the model and the start-up driver, which goes on to the edition's scene.
void BuildStartScene(QObject* scene);
