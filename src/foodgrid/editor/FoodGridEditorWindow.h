#pragma once

#include "foodgrid/editor/GridEditorRows.h"
#include "ui/stack/UIState.h"

/// Lets the user choose which of the catalogue's foods the grid shows; leaving it in any way stores the choices.
class FoodGridEditorWindow : public UIState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(GridEditorRows* rows READ Rows CONSTANT)
    Q_PROPERTY(QString searchText MEMBER m_searchText NOTIFY changed)

public:
    GridEditorRows* Rows() const { return m_rows; }
    Q_INVOKABLE void UpdateSearch(const QString& text);
    Q_INVOKABLE void Save(bool popFromStack);

protected:
    void Start() override;
    void OnSupression() override { Save(false); }

private:
    GridEditorRows* m_rows = new GridEditorRows(this);
    QString m_searchText;
};
