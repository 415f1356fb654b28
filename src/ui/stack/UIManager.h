#pragma once

#include "base/DateTime.h"
#include "ui/stack/ScreenRegistry.h"
#include "ui/stack/UIState.h"

class DateTimePicker;
class ListSelectionPopup;
class NumberPopupText;
class Popup;
class StringPopup;

/// A scene's stack of screens: the top one is in use, and the bottom one is the scene's home.
class UIManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(UIState* currentState READ CurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool loadingShown READ IsLoadingShown NOTIFY loadingShownChanged)
    Q_PROPERTY(QString loadingMessage READ LoadingMessage NOTIFY loadingShownChanged)
    Q_PROPERTY(bool ownEdition READ IsOwnEdition CONSTANT)
public:
    /// The edition and its version, from the moment the first manager has started.
    static inline QString AppID = "default";
    static inline QString Version = "3.0.2";
    /// The manager that started last; `CurrentManager` tells when that changes.
    static inline QPointer<UIManager> ManagerInstance;

    /// `sceneEdition` names the edition of a scene that can also run inside another edition's app.
    explicit UIManager(const char* sceneEdition = nullptr)
        : m_sceneEdition(sceneEdition)
    {
    }

    // The scene's set-up, read when the manager starts.
    QString DisplayVersion = "5.0";
    /// The name of the home screen's template.
    QString DefaultState;
    /// The name of the template shown while `RequireInternet` is set and there is no network.
    QString NoInternetScreen;
    bool RequireInternet = false;
    /// The view of a bar along the bottom: it has `required property UIManager manager` and an `implicitHeight`.
    QUrl Chrome;

    /// Null, with an error line, when there is no template for the class.
    template <class T>
    T* Push()
    {
        const ScreenTemplate* source = ScreenRegistry::Instance().Find<T>();
        return static_cast<T*>(source ? Push(source) : ReportMissing(ScreenRegistry::NameOf(T::staticMetaObject)));
    }
    UIState* Push(const QString& name);
    UIState* Push(const ScreenTemplate* source);
    /// Pushes the object itself: one that was popped and kept, or one that was made elsewhere.
    UIState* PushExisting(UIState* screen);
    static bool HasScreen(const QString& name) { return ScreenRegistry::Instance().Find(name); }

    /// Returns the removed screen, or the top one when it is the last and stays. A screen's handlers may push and pop.
    virtual UIState* Pop();
    virtual void PopToDefault();
    /// Takes the screen off the stack wherever it lies, unless it is the last one.
    void Remove(UIState* screen);
    /// Destroys every screen, without suppressing it and without a transition.
    void ClearStack();
    /// Puts a new screen of the template at the bottom in place of the home screen, which is destroyed. The screens
    /// above stay as they were, and the new home is revealed only when nothing covers it.
    UIState* ReplaceDefault(const QString& name);
    /// The back key: it goes back one screen, and leaves the app from the home screen.
    Q_INVOKABLE void BackPressed();

    UIState* CurrentState() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    bool IsOnStack(const UIState* screen) const { return m_stack.contains(screen); }
    /// From the bottom up.
    const QList<UIState*>& Stack() const { return m_stack; }
    /// The screens to draw, from the bottom up: the stack, and those that are still leaving it.
    const QList<UIState*>& LiveScreens() const { return m_live; }
    /// The topmost screen of this class on the stack.
    template <class T>
    T* FindOnStack() const
    {
        for (auto screen = m_stack.rbegin(); screen != m_stack.rend(); ++screen) {
            if (T* found = qobject_cast<T*>(*screen))
                return found;
        }
        return nullptr;
    }

    UIState* DefaultInstance() const { return m_defaultInstance; }
    void SetDefaultInstance(UIState* screen) { m_defaultInstance = screen; }
    bool NoNetworkAvailable() const { return m_noNetworkAvailable; }

    /// Shows the loading overlay while there is a screen.
    bool IsLoading() const { return m_loading; }
    void SetIsLoading(bool loading);
    /// Shows the loading overlay whatever the screens say.
    bool ForceLoadingScreen() const { return m_forceLoadingScreen; }
    void SetForceLoadingScreen(bool force);
    bool IsLoadingShown() const { return m_loadingShown; }
    /// What the overlay says the top screen is busy with, as that screen put it when its loading began.
    QString LoadingMessage() const { return m_loadingMessage; }

    /// Restarts the app at the start scene.
    static void Reboot();

    // The common dialogs; "ui/dialogs/Dialogs.h" has their classes. A choice is the button's position from 1, or -1
    // for a cancel; the back key closes a dialog without one.
    using Choice = Callback<void(int)>;

    Popup* ShowMessage(const QString& message, const QString& okText = "OK", const QString& titleText = {},
                       Choice callback = {});
    /// The caller goes on with one of the dialog's `Setup` operations.
    Popup* PushPopup(const QString& message, const QString& title = {});
    /// "No" is 1 and "Yes" is 2.
    Popup* ShowYesNoDialog(const QString& message, Choice callback, const QString& title = {},
                           bool allowCancel = false);
    /// A yes/no dialog where only "Yes" matters.
    Popup* Confirm(const QString& message, const QString& title, Callback<void()> onYes);
    /// The same, where "Yes" deletes or discards something.
    Popup* ConfirmLoss(const QString& message, const QString& title, Callback<void()> onYes);
    Popup* ShowTwoChoiceDialog(const QString& message, Choice callback, const QString& button1, const QString& button2,
                               const QString& title = {}, bool allowCancel = false);
    Popup* ShowThreeChoiceDialog(const QString& message, Choice callback, const QString& button1,
                                 const QString& button2, const QString& button3, const QString& title = {},
                                 bool allowCancel = false);
    StringPopup* PushStringPopup(const QString& message, const QString& title, Callback<void(QString)> onClosed = {},
                                 const QString& startingString = {});
    /// A text dialog with masked input.
    StringPopup* PushPasswordPopup(const QString& message, const QString& title, Callback<void(QString)> onClosed = {});
    NumberPopupText* PushNumericPopup();
    NumberPopupText* PushNumericPopup(const QString& message, Callback<void(float)> callback);
    NumberPopupText* PushNumericPopup(const QString& message, bool integer, Callback<void(int)> callback = {});
    ListSelectionPopup* PushListSelectionPopup(const QString& message);
    /// A list of these labels, with the one at `selected` highlighted; the callback gets the chosen one's index.
    ListSelectionPopup* PushListSelectionPopup(const QString& message, const QStringList& labels, int selected,
                                               Callback<void(int)> onChosen);
    DateTimePicker* PushDateTimePicker(DateTime startDate, bool showDate, bool showTime,
                                       Callback<void(DateTime)> callback);
    /// Pushes nothing: the store has its own prompt.
    void PushRatingsPopup();
    /// The contact popup, as anonymous feedback when `anon`; null when the scene has none.
    UIState* PushContactUs(bool anon);
    /// The contact form under the person's own address, as every edition's menu opens it.
    Q_INVOKABLE void PushContactForm() { PushContactUs(false); }
    /// Where the scene goes once the contact popup or form has sent its message, before the thanks; by default it
    /// stays.
    virtual void SupportMessageSent() {}
    /// Whether a support mail written offline begins with the app and its version; support knows some scenes' mails by
    /// their subject alone.
    virtual bool SupportMailNamesVersion() const { return true; }

    /// Whether this scene is the running app's own edition. The fasting and exercise scenes also run inside another
    /// edition's app; every other scene belongs to the app that shows it.
    bool IsOwnEdition() const;
    /// Whether the scene's screens lead to the other editions: a fasting or exercise scene only inside another
    /// edition's app, since in its own it stands alone.
    bool LeadsToOtherEditions() const;

    /// Whether the screen is shaped like a phone (width / height below 0.61) rather than a tablet.
    static bool IsPhoneShaped();
    /// Leaves this scene for another edition's: the top screen shows the message while the phone or tablet scene,
    /// as the screen is shaped, loads.
    void SwitchScene(const QString& phone, const QString& tablet, const QString& message);
    /// The fasting edition's scenes, as another edition's switch opens them; a manager with something to let go of
    /// first overrides it.
    virtual void SwitchToIldrun();
    /// The exercise edition's scenes, the same way.
    virtual void SwitchToVormacks();
    /// The diet edition of the running app, from another edition's scenes.
    virtual void SwitchToDiets();

signals:
    /// The top screen is another one.
    void currentStateChanged();
    void liveScreensChanged();
    void loadingShownChanged();

protected:
    /// An override chooses `DefaultState`, then calls this.
    void Start() override;

private:
    const char* const m_sceneEdition;
    static UIState* ReportMissing(const QString& name);
    void Enrol(UIState* screen);
    UIState* Place(UIState* screen);
    void Forget(UIState* screen);
    void RevealTop();
    void UpdateLoadingShown();
    void CheckNetwork();

    QList<UIState*> m_stack;
    QList<UIState*> m_live;
    QPointer<UIState> m_defaultInstance;
    QPointer<UIState> m_noNetworkScreen;
    const UIState* m_announcedTop = nullptr;
    bool m_noNetworkAvailable = false;
    bool m_loading = false;
    bool m_forceLoadingScreen = false;
    bool m_loadingShown = false;
    QString m_loadingMessage;
    FrameTask m_networkCheck{this, [this] { CheckNetwork(); }};
};
