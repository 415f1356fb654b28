#pragma once

/// Whether the running `FrameLoop` is stepped by a test. Work that would be spread over real frames is done at once
/// then, so that a test sees the same frames on every machine.
bool FramesAreStepped();
