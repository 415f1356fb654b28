#pragma once

#include "common/menu/EditionMenu.h"
#include "model/diary/FastLog.h"

/// The fasting edition's menu, which its bar opens: settings, help, support, the before/after pictures, the way back to
/// the other editions, the family's other apps, and the deletion of every fast.
class IldrunMainMenu : public EditionMenu {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    Q_INVOKABLE void TappedSettings();
    Q_INVOKABLE void TappedCustomerSupport();
    Q_INVOKABLE void TappedContactForm();
    Q_INVOKABLE void TappedBeforeAfter();
    Q_INVOKABLE void TappedDeleteAllFasts();

    /// Leaving the menu would leave the deletion without anybody to report to.
    bool HandleBackKey() override { return IsLoading(); }

protected:
    void Awake() override;

private:
    void DeleteAllFasts();
    void AllFastsDeleted(bool success);

    std::shared_ptr<FastLog> m_runningFast;
};
