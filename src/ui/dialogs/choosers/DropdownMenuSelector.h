#pragma once

#include "engine/Component.h"

#include <QRectF>
#include <QtQml/qqml.h>

/// One entry of a drop-down menu.
struct DropdownData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER ButtonName)
    Q_PROPERTY(QString glyph MEMBER ButtonImage)
    Q_PROPERTY(bool destructive READ IsDestructive)
public:
    /// The caption, which is also the value reported.
    QString ButtonName;
    /// The name of a glyph; may be empty.
    QString ButtonImage;

    /// The bin marks a choice that deletes, which is drawn in red.
    bool IsDestructive() const { return ButtonImage == u"trash-2"; }
};

/// A menu that drops down from a button. A screen makes one, and its view ends in `DropdownMenu { menu: ... }`.
class DropdownMenuSelector : public Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList entries READ Entries NOTIFY entriesChanged)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
    Q_PROPERTY(QObject* anchor READ Anchor NOTIFY changed)
    Q_PROPERTY(float unrolled READ Unrolled NOTIFY unrolledChanged)
public:
    explicit DropdownMenuSelector(QList<DropdownData> menuData = {})
        : MenuData(std::move(menuData))
    {
    }

    float AnimateTime = 0.5f;
    /// The margin that the menu keeps to the edges of the screen.
    float AutoRiseRange = 8;
    QList<DropdownData> MenuData;

    /// Shows a changed `MenuData`.
    void SpawnDropdownButtons() { emit entriesChanged(); }
    QVariantList Entries() const;

    bool IsOpen() const { return m_isOpen; }
    /// The item that the menu is open at.
    QObject* Anchor() const { return m_currentAttach; }
    /// From 0 to 1 as the menu opens.
    float Unrolled() const { return m_unrolled; }

    /// Closes the menu instead when it is open at this item.
    Q_INVOKABLE void OpenDownMenu(QObject* positionReference);
    Q_INVOKABLE void CloseDropdown();
    /// A tap on the entry.
    Q_INVOKABLE void Choose(int index);
    /// The menu's top left corner: under the anchor's right end, or over it where the screen has no room below.
    Q_INVOKABLE QPointF Placement(const QRectF& anchor, const QSizeF& menu, const QSizeF& screen) const;

signals:
    /// The menu closes right after.
    void dropdownSelected(const QString& buttonName);
    void dropdownClosed();
    void changed();
    void entriesChanged();
    void unrolledChanged();

private:
    Routine Unroll();

    QPointer<QObject> m_currentAttach;
    bool m_isOpen = false;
    float m_unrolled = 0;
};
