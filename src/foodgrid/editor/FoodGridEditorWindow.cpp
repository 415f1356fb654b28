/*
 * Connects the editor's rows to the user's stored list of hidden foods: loads it at the start, and
 * writes it back after each toggle and on leaving.
 */
#include "foodgrid/editor/FoodGridEditorWindow.h"

#include "foodgrid/FoodGrid.h"
#include "model/user/LocalUser.h"

void FoodGridEditorWindow::Start()
{
    m_rows->Load(LocalUser::Instance->HiddenFoods());
    // On a phone, the app may be closed from here without ever leaving the screen.
    connect(m_rows, &GridEditorRows::toggled, this, [this] { Save(false); });
}

void FoodGridEditorWindow::UpdateSearch(const QString& text)
{
    // The field keeps the text as typed; the rows compare it with lower-case names.
    Set(m_searchText, text);
    m_rows->SetFilter(text.toLower());
}

void FoodGridEditorWindow::Save(bool popFromStack)
{
    if (LocalUser* user = LocalUser::Instance) {
        const QStringList stored = user->HiddenFoods();
        // Merges into the list as stored now, and skips the write and the grid's refilter when
        // nothing differs.
        if (const QStringList hidden = m_rows->ApplyChoices(stored); hidden != stored) {
            user->SetHiddenFoods(hidden);
            if (FoodGrid* grid = FoodGrid::Instance) {
                grid->ReFilter();
                grid->UpdatedHiddenFoods = true;
            }
        }
    }
    if (popFromStack)
        PopFromStack();
}
