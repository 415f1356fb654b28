/*
 * Shows found foods as a row of cards with a blank one at the end, and opens the nutrition editor
 * on whichever is tapped. Both LoadResults overloads build cards and hand them to ShowCards, which
 * swaps the row and scrolls back to its start. ViewScrolled then keeps the current card and its "1
 * of 3" text in step with the scroll position. A tap goes from the card to AcceptCard, which gives
 * the editor a new custom food, so the blank card starts one from nothing.
 */
#include "catalogue/nutrition/VerifyNutritionWindow.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "catalogue/nutrition/NutritionEditorWindow.h"
#include "engine/Waits.h"
#include "model/food/CustomFood.h"
#include "ui/stack/UIManager.h"

#include <map>
#include <set>

NutritionCardButton::NutritionCardButton(VerifyNutritionWindow* chooser)
    : QObject(chooser)
    , m_chooser(chooser)
{
    // Filling the label can end the card's blank state, so views of that state are told whenever
    // the label changes.
    connect(m_label, &NutritionLabel::changed, this, &NutritionCardButton::blankChanged);
}

void NutritionCardButton::Tapped()
{
    if (m_chooser)
        m_chooser->AcceptCard(this);
}

int NutritionCards::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is itself a card and has no children.
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant NutritionCards::data(const QModelIndex& index, int role) const
{
    NutritionCardButton* card = At(index.row());
    if (!card || role != Qt::UserRole)
        return {};
    return QVariant::fromValue(card);
}

QHash<int, QByteArray> NutritionCards::roleNames() const
{
    return {{Qt::UserRole, "card"}};
}

// Swaps the pointers without deleting the old cards; ShowCards disposes of those.
void NutritionCards::Reset(std::vector<NutritionCardButton*> cards)
{
    beginResetModel();
    m_cards = std::move(cards);
    endResetModel();
}

NutritionCardButton* NutritionCards::At(int index) const
{
    return index >= 0 && index < int(m_cards.size()) ? m_cards[size_t(index)] : nullptr;
}

VerifyNutritionWindow::VerifyNutritionWindow()
{
    // The row holds a blank card from the start, so a food can be entered before any results load.
    m_cards->Reset({new NutritionCardButton(this)});
}

NutritionCardButton* VerifyNutritionWindow::MakeCard(const FoodPtr& food)
{
    auto* card = new NutritionCardButton(this);
    card->Label()->SetManager(Manager());
    card->Label()->SetFood(food, true);
    return card;
}

void VerifyNutritionWindow::ShowCards(std::vector<NutritionCardButton*> cards)
{
    // The blank card that the row began with goes to its end; the cards of an earlier load give way.
    NutritionCardButton* blank = nullptr;
    for (NutritionCardButton* old : m_cards->All()) {
        if (old->IsBlank() && !blank)
            blank = old;
        else
            old->deleteLater();
    }
    cards.push_back(blank ? blank : new NutritionCardButton(this));
    m_cards->Reset(std::move(cards));
    m_currentlyViewing = m_cards->At(0) ? m_cards->At(0)->Label() : nullptr;
    // Ends a scroll still waiting from an earlier load before the new one starts.
    StopAllRoutines();
    m_scroller = ScrollToStart();
    ViewScrolled(0);
}

void VerifyNutritionWindow::LoadResults(const std::vector<FoodPtr>& foods)
{
    std::vector<NutritionCardButton*> cards;
    for (const FoodPtr& food : foods) {
        if (food)
            cards.push_back(MakeCard(food));
    }
    ShowCards(std::move(cards));
}

void VerifyNutritionWindow::LoadResults(const std::vector<BrandedFoodPtr>& brandedFoods, const QString& upc)
{
    m_upc = upc;
    std::set<QString> fingerprints;
    std::map<int, BrandedFoodPtr> byConfirmations;
    // Of foods with the same fingerprint only the first gets a card. Counts of 2, 2 and 3 then
    // become 2, 3 and 4, as each later food steps past the keys already taken.
    for (const BrandedFoodPtr& food : brandedFoods) {
        if (!food || !fingerprints.insert(food->Fingerprint()).second)
            continue;
        // Equal counts would hide one another: the later food moves up, and keeps the raised count.
        while (byConfirmations.contains(food->Verified()))
            food->SetVerified(food->Verified() + 1);
        byConfirmations.emplace(food->Verified(), food);
    }
    std::vector<NutritionCardButton*> cards;
    for (const auto& [confirmations, food] : byConfirmations)
        cards.push_back(MakeCard(food));
    ShowCards(std::move(cards));
}

Routine VerifyNutritionWindow::ScrollToStart()
{
    // Again a frame later, once the row has laid out its new cards.
    Set(m_scrollToStart, m_scrollToStart + 1);
    co_await NextFrame();
    Set(m_scrollToStart, m_scrollToStart + 1);
}

void VerifyNutritionWindow::ViewScrolled(double x, double /*y*/)
{
    const int n = m_cards->rowCount();
    // A position that is not finite could not be turned into an index.
    if (n == 0 || !std::isfinite(x)) {
        Log::Warning(Log::Ui, "Exception found at VerifyNutritionWindow when ViewScrolled.");
        return;
    }
    // With three foods and the blank card n is 4: 0.5 gives index 2, "3 of 3". At 0.8 the result
    // is 3, the blank card, but below 0.9 it steps back to 2. At 0.95 it rounds to 4, past the
    // end, and becomes 3.
    int i = RoundToInt(x * n);
    if (x < 0.9 && i == n - 1)
        --i;
    else if (i >= n)
        --i;
    // Catches positions before the start, and a row of the blank card alone, where the step back
    // above gives -1.
    i = std::clamp(i, 0, n - 1);
    NutritionCardButton* card = m_cards->At(i);
    m_currentlyViewing = card->Label();
    // The total leaves out the blank card, which shows no number itself.
    Set(m_viewingNumber,
        !card->IsBlank() ? QString::number(i + 1) + " of " + QString::number(std::max(n - 1, 1)) : QString());
}

void VerifyNutritionWindow::AcceptCard(NutritionCardButton* card)
{
    // A window off the stack or suppressed ignores the tap, so it neither raises a count nor
    // pushes an editor.
    if (!card || !IsOnStack() || Supressed())
        return;
    m_currentlyViewing = card->Label();
    const FoodPtr chosen = card->Label()->MyFood();
    std::shared_ptr<CustomFood> food;
    if (chosen) {
        // Choosing a branded food counts as one more confirmation. It goes on the catalogue record
        // itself, marked dirty, before the custom food is made from it.
        if (const auto branded = std::dynamic_pointer_cast<BrandedFood>(chosen)) {
            branded->SetVerified(branded->Verified() + 1);
            branded->SetDirty(true);
        }
        food = std::make_shared<CustomFood>(chosen);
    } else {
        food = std::make_shared<CustomFood>();
    }
    // The new id keeps the custom food apart from its source; after a scan the barcode replaces it
    // as the id.
    food->SetID(NewGuid());
    food->SetUPC(m_upc);
    if (!m_upc.isEmpty()) {
        food->SetID(m_upc);
        Log::Debug(Log::Model, "UPC set to " + m_upc);
    }
    auto* editor = Manager()->Push<NutritionEditorWindow>();
    if (!editor)
        return;
    // The flags are in place before the food is handed over, which comes last.
    editor->OpenInFoodGrid = OpenedViaFoodGrid;
    editor->OpenedViaNutritionCard = true;
    editor->ScannedFromFoodGrid = ScannedFromFoodGrid;
    editor->SetEditedFood(food);
}
