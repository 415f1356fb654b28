#pragma once

#include "backend/records/SaveableSyncObject.h"
#include "engine/Routine.h"

/// How long a screen waits for the backend to take a new record before it goes on and leaves the upload for later.
constexpr double NewRecordRegistrationSeconds = 10;

/// Registers a new record with the backend and waits for the answer, a frame offline and at most `seconds` online (none
/// at all for 0). The record is on disk before the wait; whenever the backend has not taken it, it stays owed and goes
/// up later.
Routine RegisterNewRecord(QObject* owner, SaveablePtr record, double seconds = NewRecordRegistrationSeconds);
