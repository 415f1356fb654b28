#pragma once

class QObject;

/// Makes the model's managers and then `LocalUser` under the parent, after `CreateBackend`. It loads nothing.
///
/// The managers enter the registry in the order in which they must be loaded: foods, goals, fasts and last the day
/// logs, which refer to all three.
void CreateModel(QObject* parent);
