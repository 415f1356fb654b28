#pragma once

class QObject;

/// Makes the backend's components under the parent, in the order in which they need each other: the connection, the
/// connection monitor, `Server`, `FitnessUser`, `IconManager` and `FitnessLibrary`. It signs nobody in and loads
/// nothing.
void CreateBackend(QObject* parent);
