#pragma once

class DesktopDevice;
class QQuickWindow;

/// Shows the camera and the file dialog in the window whenever the device asks for them. Their Qt modules are loaded at
/// the first use, so they cost nothing at start.
void ServePictureRequests(DesktopDevice& device, QQuickWindow& window);
