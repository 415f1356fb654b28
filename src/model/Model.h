#pragma once

class QObject;

/// Makes the model's managers and then `LocalUser` under the parent, after `CreateBackend`. It loads nothing.
///
/// The managers enter the registry in the order in which they must be loaded: foods, goals, fasts, exercises and their
/// sessions, and last the day logs, which refer to them.
void CreateModel(QObject* parent);
