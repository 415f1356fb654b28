/*
 * Takes a code from the camera, a picture or the keyboard, and every route ends in BarcodeScanned.
 * That method tries the user's own foods first, then rejects texts that cannot be a barcode, then
 * asks the search service, whose answer arrives in ElasticUPCCallback. Look and StopLooking start
 * and stop the camera scan around all this, with m_looking recording whether a scan is on. The
 * other flags tell OnSupression that the window itself caused what now covers it, so they have to
 * be set before a popup is pushed.
 */
#include "catalogue/scanner/ScannerWindow.h"

#include "base/Log.h"
#include "base/Text.h"
#include "catalogue/ElasticFood.h"
#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "catalogue/nutrition/VerifyNutritionWindow.h"
#include "common/grid/GridLink.h"
#include "device/BarcodeReader.h"
#include "device/Device.h"
#include "device/NativeCamera.h"
#include "model/food/BrandedFood.h"
#include "model/food/FoodDatabase.h"
#include "ui/dialogs/Popup.h"
#include "ui/dialogs/StringPopup.h"
#include "ui/stack/UIManager.h"

namespace {

// False for an empty text too, so confirming an empty entry ends in the same message as scanning
// plain words.
bool HasDigit(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar character) { return character.isDigit(); });
}

} // namespace

ScannerWindow::~ScannerWindow()
{
    StopLooking();
}

void ScannerWindow::Awake()
{
    UIState::Awake();
    Device& device = Device::Instance();
    connect(&device, &Device::barcodeScanned, this, [this](const QString& text) {
        // Clearing the flag here claims the code: a second signal is ignored until Look starts
        // another scan. A code that arrives while the window is covered is dropped, not kept for
        // later.
        if (!std::exchange(m_looking, false) || Supressed())
            return;
        BarcodeScanned(text);
    });
    // Either event can turn the camera on or off for this window, so the bound properties are
    // refreshed and Look decides anew whether to scan.
    const auto follow = [this] {
        emit changed();
        Look();
    };
    connect(&device, &Device::permissionChanged, this, follow);
    connect(&device, &Device::camerasChanged, this, follow);
}

void ScannerWindow::Start()
{
    Look();
}

void ScannerWindow::OnUnsupressed()
{
    UIState::OnUnsupressed();
    if (HasStarted())
        Look();
}

void ScannerWindow::OnSupression()
{
    UIState::OnSupression();
    StopLooking();
    // Paths that remove the window before showing something else end here, so PopToDefault does
    // not touch the screens that follow.
    if (!IsOnStack())
        return;
    // Whatever else covers the scanner leads away from it.
    if (!m_foodExists && !m_enteringUPC && !m_choosingPicture && !m_runningSearch)
        Manager()->PopToDefault();
}

bool ScannerWindow::CameraShown() const
{
    const Device& device = Device::Instance();
    return device.HasCamera() && device.CheckPermission(Device::Permission::Camera) == Device::PermissionState::Granted;
}

QString ScannerWindow::CameraProblem() const
{
    // A missing camera is reported before a missing permission, since allowing the camera would
    // not help without one.
    const Device& device = Device::Instance();
    if (!device.HasCamera())
        return "No camera was found. Type the code, or choose a picture of it.";
    if (device.CheckPermission(Device::Permission::Camera) != Device::PermissionState::Granted)
        return "The camera may not be used. Allow it in the settings, type the code, or choose a picture of it.";
    return {};
}

QString ScannerWindow::CameraProblemTitle() const
{
    if (!Device::Instance().HasCamera())
        return "No Camera";
    // With a camera present, the only thing left that can keep it from being shown is the
    // permission.
    return CameraShown() ? QString() : "Camera Not Allowed";
}

// May be called at any time: it brings the scan in line with the current state, stopping it when a
// condition fails and starting it when all hold. Callers therefore need no checks of their own.
void ScannerWindow::Look()
{
    if (!HasStarted() || Supressed() || !IsOnStack() || m_runningSearch || m_choosingPicture || !CameraShown()) {
        StopLooking();
        return;
    }
    // The old value tells whether a scan is already on, so repeated calls start the device only
    // once.
    if (std::exchange(m_looking, true))
        return;
    Device::Instance().StartBarcodeScan();
}

// Does nothing when no scan is on, which lets the destructor, OnSupression and BarcodeScanned call
// it freely.
void ScannerWindow::StopLooking()
{
    if (std::exchange(m_looking, false))
        Device::Instance().StopBarcodeScan();
}

void ScannerWindow::ShowPreviewOn(QObject* videoSink)
{
    Device::Instance().SetScanPreview(videoSink);
}

void ScannerWindow::ToggleHelp()
{
    Set(m_helpShown, !m_helpShown);
}

void ScannerWindow::ManuallyEnterCode()
{
    // Keeps the scanner visible behind the popup; BarcodeScanned sets it back to true once a code
    // is entered.
    HideWhenSupressed = false;
    m_enteringUPC = true;
    const auto entered = [this](QString text) {
        m_enteringUPC = false;
        // Codes are often typed in groups as printed: "0 12345 67890 5" becomes "012345678905".
        // Other separators stay in.
        text.remove(u' ');
        BarcodeScanned(text);
    };
    StringPopup* popup = Manager()->PushStringPopup("Enter UPC code.", "UPC", {this, entered});
    if (!popup) {
        // Without a popup no callback will ever clear the flag, and OnSupression would go on
        // treating any cover as the code entry.
        m_enteringUPC = false;
        return;
    }
    popup->ContentType = StringPopup::InputKind::Standard;
    popup->OnCancelledCallback = {this, [this] { m_enteringUPC = false; }};
}

void ScannerWindow::ChoosePicture()
{
    // The camera rests while the gallery is open, and the scanner stays under what the picture leads to.
    StopLooking();
    // While this is set, Look does not restart the camera and OnSupression leaves the stack alone.
    // Each way out of the callback has to clear it.
    m_choosingPicture = true;
    OrbiskNative::Camera::LoadFromGallery(
        {this, [this](QImage picture) {
             // A null picture skips the reader and counts as no text; below, it leads quietly back
             // to scanning, while a real picture without a code gets a message.
             const QString text = picture.isNull() ? QString() : BarcodeReader::Read(picture);
             if (!text.isEmpty()) {
                 m_choosingPicture = false;
                 BarcodeScanned(text);
                 return;
             }
             if (picture.isNull() || !IsOnStack()) {
                 m_choosingPicture = false;
                 Look();
                 return;
             }
             // The flag stays set until the message is dismissed, so that the message covering the
             // scanner does not send the user away from it.
             HideWhenSupressed = false;
             Manager()->ShowMessage("No barcode was found in that picture. Choose one where the "
                                    "whole code is sharp, or type its digits instead.",
                                    "OK", "No Barcode", {this, [this](int) {
                                                             m_choosingPicture = false;
                                                             Look();
                                                         }});
         }});
}

void ScannerWindow::BarcodeScanned(const QString& upc)
{
    StopLooking();
    // Set before anything is looked up, so that Look stays idle and SearchText shows the message.
    // Each path from here on must reach EndSearch, at once or through the service's callback.
    m_runningSearch = true;
    LoadingMessage = "Searching for " + upc;
    SetIsLoading(true);
    HideWhenSupressed = true;
    emit changed();

    // Runs before the checks on the text, so a code that one of the user's foods carries is
    // accepted whatever it looks like. Without a database it counts as not found.
    if (const CustomFoodPtr food = FoodDatabase::Instance ? FoodDatabase::Instance->FindUPC(upc) : nullptr) {
        Log::Debug(Log::Ui, "Existing food found for " + upc);
        FoodExists(food);
        return;
    }
    UIManager* manager = Manager();
    // Tested before the digits, because a web address may contain digits and would pass that test.
    if (upc.contains("http")) {
        EndSearch();
        manager->Remove(this);
        manager->ShowMessage("It looks like you scanned a QR code. Please find the barcode and try again.", "OK",
                             "QR Code");
        return;
    }
    if (!HasDigit(upc)) {
        EndSearch();
        manager->PopToDefault();
        manager->ShowMessage(
            "This field only works for barcodes. To search for a food, try the searchbar in the upper right.", "OK",
            "QR Code");
        return;
    }
    // Gives each new code its own retry in the other form.
    m_secondaryUPCCalled = false;
    if (ElasticDatabase* search = ElasticDatabase::Instance)
        search->CallUPCScan(upc, {this, &ScannerWindow::ElasticUPCCallback});
    else
        AskToAddUnknown(upc);
}

void ScannerWindow::EndSearch()
{
    m_runningSearch = false;
    SetIsLoading(false);
    emit changed();
}

// Needs a non-null food. A deleted food is restored and marked dirty, so scanning a product again
// brings back the user's earlier entry; a food that was not deleted is left unmarked.
void ScannerWindow::FoodExists(const CustomFoodPtr& food)
{
    m_foodExists = true;
    if (food->IsDeleted()) {
        food->SetIsDeleted(false);
        food->SetDirty(true);
    }
    EndSearch();
    Manager()->Remove(this);
    Log::Debug(Log::Ui, "Pushing Portion Panel with food: " + food->DisplayName());
    if (GridLink* link = GridLink::Instance)
        link->OpenPortionPanel(food);
}

void ScannerWindow::ElasticUPCCallback(std::vector<ElasticResult> results)
{
    // The code is not handed to the callback but read back from the service, and is empty when the
    // service is gone.
    const QString upc = ElasticDatabase::Instance ? ElasticDatabase::Instance->PreviousSearch : QString();
    std::vector<BrandedFoodPtr> brandedFoods;
    brandedFoods.reserve(results.size());
    // Under the code that found them: the backend knows a food that someone confirms by its code, name and values.
    for (const ElasticResult& result : results) {
        const std::shared_ptr<CustomFood> found = ElasticFood(result).ToCustomFood();
        found->SetUPC(upc);
        brandedFoods.push_back(std::make_shared<BrandedFood>(*found));
    }
    Log::Debug(Log::Ui, "UPC was Searched as: " + upc);

    if (brandedFoods.empty()) {
        const QString other = CustomFood::OtherUPCForm(upc);
        // The flag limits a scan to two requests: the first empty answer sends the other form, the
        // second finds the flag set and asks the user. A code without another form is asked about
        // at once.
        if (!m_secondaryUPCCalled && !other.isEmpty() && ElasticDatabase::Instance) {
            m_secondaryUPCCalled = true;
            ElasticDatabase::Instance->CallUPCScan(other, {this, &ScannerWindow::ElasticUPCCallback});
            return;
        }
        AskToAddUnknown(upc);
        return;
    }
    SetIsLoading(false);
    m_secondaryUPCCalled = false;
    UIManager* manager = Manager();
    manager->Remove(this);
    if (auto* cards = manager->Push<VerifyNutritionWindow>()) {
        cards->ScannedFromFoodGrid = m_openedFromFoodGrid;
        cards->LoadResults(brandedFoods, upc);
    }
    // Stands outside the condition, so the search ends even when the cards could not be pushed.
    EndSearch();
}

void ScannerWindow::AskToAddUnknown(const QString& upc)
{
    SetIsLoading(false);
    m_secondaryUPCCalled = false;
    // The answer comes later, so the callback holds its own copy of the code instead of the
    // reference.
    Manager()->ShowYesNoDialog("This is a food we've never seen before, would you like to add it?",
                               {this,
                                [this, upc](int choice) {
                                    UIManager* manager = Manager();
                                    manager->Remove(this);
                                    // The scanner is already removed at this point, so any answer
                                    // but yes just closes it and adds nothing.
                                    if (choice != Popup::Yes)
                                        return;
                                    auto food = std::make_shared<CustomFood>();
                                    food->SetID(NewGuid());
                                    food->SetUPC(upc);
                                    if (auto* editor = manager->Push<NutritionEditorWindow>()) {
                                        editor->ScannedFromFoodGrid = m_openedFromFoodGrid;
                                        editor->CreateNewBrandedFood = true;
                                        editor->SetEditedFood(food);
                                    }
                                }},
                               "UPC Not Found");
    // Follows the dialog, so that m_runningSearch still holds if the dialog covers the scanner
    // while being pushed.
    EndSearch();
}
