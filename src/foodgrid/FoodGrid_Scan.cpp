#include "base/Log.h"
#include "catalogue/scanner/ScannerWindow.h"
#include "device/Device.h"
#include "foodgrid/FoodGrid.h"
#include "ui/stack/UIManager.h"

namespace {

/// How long the grid waits for the answer to its question about the camera.
constexpr double CameraPermissionWaitSeconds = 60;

bool CameraAllowed()
{
    return Device::Instance().CheckPermission(Device::Permission::Camera) == Device::PermissionState::Granted;
}

} // namespace

void FoodGrid::ScanBarcode(bool fromGrid)
{
    m_permissionWait.Stop();
    Device& device = Device::Instance();
    if (!device.IsReachable()) {
        Manager()->ShowMessage(
            "The barcode scanner only works when you are connected to the internet. Please connect and try again.",
            "OK", "Connection");
        return;
    }
    const bool allowed = CameraAllowed();
    if (m_generation.scanFollowsPermission)
        Log::Debug(Log::Ui, QString("CHECKING FOR CAMERA PERMISSION: ") + (allowed ? "True" : "False"));
    // Without a camera there is nothing to allow: the scanner says so, and takes the code typed or as a picture.
    if (allowed || !device.HasCamera()) {
        OpenScanner(fromGrid);
        return;
    }
    Manager()->ShowMessage("The barcode scanner only works with camera permissions enabled. Please allow access, no "
                           "images will be saved.",
                           "OK", "Permissions", {this, [this, fromGrid](int) {
                                                     if (m_generation.scanFollowsPermission)
                                                         m_permissionWait = ListenForCameraPermission(fromGrid);
                                                     Device::Instance().RequestPermission(Device::Permission::Camera);
                                                 }});
}

void FoodGrid::OpenScanner(bool fromGrid)
{
    m_permissionWait.Stop();
    // A food logged after the scan has no tile of its own to fly from: no flight follows it.
    m_selection.reset();
    if (auto* scanner = Manager()->Push<ScannerWindow>())
        scanner->SetOpenedFromGrid(fromGrid);
}

Routine FoodGrid::ListenForCameraPermission(bool fromGrid)
{
    Device& device = Device::Instance();
    const std::function<bool()> allowed = CameraAllowed;
    if (co_await Until(&device, &Device::permissionChanged, allowed, CameraPermissionWaitSeconds))
        OpenScanner(fromGrid);
}
