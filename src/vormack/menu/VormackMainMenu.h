#pragma once

#include "common/menu/EditionMenu.h"

/// The exercise edition's menu: settings, help, support, the edition's other screens, the way to the other editions,
/// the family's other apps, and the deletion of every session or every plan.
class VormackMainMenu : public EditionMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    Q_INVOKABLE void TappedSettings();
    Q_INVOKABLE void TappedCustomerSupport();
    Q_INVOKABLE void TappedContact();
    Q_INVOKABLE void TappedProgress();
    Q_INVOKABLE void TappedRoutines();
    Q_INVOKABLE void TappedCustomExercises();
    Q_INVOKABLE void TappedDeleteAllLogs();
    Q_INVOKABLE void TappedDeleteAllVormacksAndBlueprints();

    /// Every session, with its performed exercises, here and on the server; plans stay.
    void DeleteAllLogs();
    /// Every plan, with its entries, here and on the server; sessions stay.
    void DeleteAllVormacksAndBlueprints();

protected:
    void Awake() override;

private:
    void BeginDeleting(const QString& message);
    void EndDeleting();
    /// Takes the running session off the screens and the reminders before its record goes.
    void StopRunningSession();
};
