#pragma once

/// Has Qt draw in software and without a display; call it before the application object is made.
void UseHeadlessPlatform();
