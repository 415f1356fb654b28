#pragma once

#include "catalogue/ElasticDatabase.h"
#include "model/food/CustomFood.h"
#include "ui/stack/UIState.h"

/// Turns a product's barcode into a food to log. The code comes from the camera, from a picture or from the keyboard;
/// it is looked up among the user's own foods, then in the food search service, and an unknown one becomes a new food.
class ScannerWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool cameraShown READ CameraShown NOTIFY changed)
    Q_PROPERTY(QString cameraProblem READ CameraProblem NOTIFY changed)
    Q_PROPERTY(QString cameraProblemTitle READ CameraProblemTitle NOTIFY changed)
    Q_PROPERTY(bool helpShown READ HelpShown NOTIFY changed)
    Q_PROPERTY(QString searchText READ SearchText NOTIFY changed)
public:
    ~ScannerWindow() override;

    /// The grid opened the scanner: the screens that follow return to it.
    void SetOpenedFromGrid(bool fromGrid) { m_openedFromFoodGrid = fromGrid; }
    bool OpenedFromGrid() const { return m_openedFromFoodGrid; }

    /// Looks the code up, as read or typed.
    Q_INVOKABLE void BarcodeScanned(const QString& upc);
    /// Asks for the code as a text.
    Q_INVOKABLE void ManuallyEnterCode();
    /// Reads the code from a picture that the user picks.
    Q_INVOKABLE void ChoosePicture();
    Q_INVOKABLE void ToggleHelp();
    /// The view's video sink, which shows what the camera sees.
    Q_INVOKABLE void ShowPreviewOn(QObject* videoSink);

    /// One of the user's foods carries the code: it opens in the grid's portion panel.
    void FoodExists(const CustomFoodPtr& food);
    /// The search service's hits for the code; none is retried once in the code's other length.
    void ElasticUPCCallback(std::vector<ElasticResult> results);

    /// The camera is there and may be used.
    bool CameraShown() const;
    /// Why the camera is not shown; empty while it is.
    QString CameraProblem() const;
    /// The problem in two words.
    QString CameraProblemTitle() const;
    bool HelpShown() const { return m_helpShown; }
    /// "Searching for …" while a lookup runs.
    QString SearchText() const { return m_runningSearch ? LoadingMessage : QString(); }

protected:
    void Awake() override;
    void Start() override;
    void OnSupression() override;
    void OnUnsupressed() override;

private:
    /// Reads the camera's frames while the scanner is on top and waits for a code.
    void Look();
    void StopLooking();
    void EndSearch();
    void AskToAddUnknown(const QString& upc);

    bool m_openedFromFoodGrid = false;
    bool m_runningSearch = false;
    bool m_enteringUPC = false;
    bool m_choosingPicture = false;
    bool m_foodExists = false;
    bool m_secondaryUPCCalled = false;
    bool m_helpShown = false;
    bool m_looking = false;
};
