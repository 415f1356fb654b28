#pragma once

#include "model/food/BrandedFood.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqml.h>

class RestaurantViewerWindow;

/// A button of the restaurant browser: one brand on the brand page, or the title card over an open brand's menu.
class RestaurantPickerButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString name READ ShownName CONSTANT)
    Q_PROPERTY(QString detail READ Detail NOTIFY changed)
    Q_PROPERTY(QUrl picture READ Picture CONSTANT)
    Q_PROPERTY(bool titleCard READ IsTitleCard CONSTANT)
    Q_PROPERTY(bool menuItem READ IsMenuItem CONSTANT)
    Q_PROPERTY(bool marked READ IsMarked CONSTANT)
    Q_PROPERTY(bool owned READ IsOwned NOTIFY changed)
public:
    /// Longer names are cut to so many characters, and "..." is appended.
    static constexpr int MaxNameLength = 50;

    using QObject::QObject;

    /// A brand; `previouslySelected` marks the one that the user left last.
    void SetUpRestaurantPickerButton(const QString& name, RestaurantViewerWindow* viewer, bool previouslySelected);
    /// The card over a brand's menu, which leads back to the brands.
    void SetUpRestaurantTitleButton(const QString& name, RestaurantViewerWindow* viewer);

    /// What the filter looks at: the brand's name, or a menu item's whole name.
    virtual QString GetDisplayName() const { return m_restaurantName; }
    /// The name as the button shows it.
    QString ShownName() const { return m_shownName; }
    virtual QString Detail() const;
    virtual QUrl Picture() const { return {}; }
    bool IsTitleCard() const { return m_titleCardOnly; }
    virtual bool IsMenuItem() const { return false; }
    bool IsMarked() const { return m_marked; }
    virtual bool IsOwned() const { return false; }

    /// Opens the brand, or goes back from the title card.
    Q_INVOKABLE virtual void NutritionTapped();
    Q_INVOKABLE virtual void QuickAddTapped() {}

    static QString Shorten(const QString& name);

signals:
    void changed();

protected:
    QPointer<RestaurantViewerWindow> m_parentViewer;
    QString m_restaurantName;
    QString m_shownName;
    bool m_titleCardOnly = false;
    bool m_marked = false;
};

/// A menu item of an open brand: a tap opens it in the nutrition editor, and its quick-add button copies it into the
/// user's foods at once.
class RestaurantMenuItemButton : public RestaurantPickerButton {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using RestaurantPickerButton::RestaurantPickerButton;

    /// Shows the food's name without the brand's, and whether the user has it already.
    void SetUpMenuItemButton(const BrandedFoodPtr& food, RestaurantViewerWindow* viewer, const QString& brand);
    /// Drawn faintly when the user's foods hold one of the same name, in any letter case.
    void CheckDatabaseForItem();
    const BrandedFoodPtr& MenuItemFood() const { return m_menuItemFood; }

    QString GetDisplayName() const override;
    QString Detail() const override;
    QUrl Picture() const override;
    bool IsMenuItem() const override { return true; }
    bool IsOwned() const override { return m_owned; }

    void NutritionTapped() override;
    void QuickAddTapped() override;

private:
    BrandedFoodPtr m_menuItemFood;
    bool m_owned = false;
};

/// The buttons that pass the browser's filter, in creation order.
class RestaurantButtonList : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using QAbstractListModel::QAbstractListModel;

    void Show(std::vector<RestaurantPickerButton*> buttons);
    const std::vector<RestaurantPickerButton*>& Shown() const { return m_shown; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_shown.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "button"}}; }

private:
    std::vector<RestaurantPickerButton*> m_shown;
};
