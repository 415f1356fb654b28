/*
 * Runs the grid's food search against the search service, along two paths. A local search asks for
 * suggestions, whose answer fills either a list or a single highlighted line, as the style says. A
 * submit empties the field, puts the screen into its loading state and starts a numbered search.
 * The client's answer and the time-out both end in ElasticSearchCallback, where the first to come
 * finishes the search and the other no longer matches its number.
 */
#include "foodgrid/search/GridSearch.h"

#include "backend/services/ServiceRecords.h"
#include "base/Log.h"
#include "catalogue/ElasticDatabase.h"
#include "catalogue/ElasticFood.h"
#include "foodgrid/FoodGrid.h"
#include "foodgrid/tiles/GridTiles.h"
#include "model/food/CustomFood.h"
#include "ui/stack/UIManager.h"

GridSearch::GridSearch(UIState* screen, GridTiles* tiles, Style style)
    : QObject(screen)
    , m_screen(screen)
    , m_tiles(tiles)
    , m_style(style)
{
    connect(tiles, &GridTiles::searched, this, &GridSearch::ShowWebSuggestions);
}

void GridSearch::OnSearchSubmit(const QString& /*info*/)
{
    ActivateWebSearch();
}

void GridSearch::SuggestionTapped(const QString& suggestion)
{
    // The field's text has to be replaced first, since ActivateWebSearch reads its term from the
    // tiles.
    m_tiles->UpdateSearch(suggestion);
    ActivateWebSearch();
}

void GridSearch::SetEditing(bool editing)
{
    if (std::exchange(m_editing, editing) != editing)
        emit changed();
}

bool GridSearch::SuggestionsShown() const
{
    return !m_style.highlightsSuggestion && m_editing && !IsSearching() && !m_tiles->SearchText().trimmed().isEmpty()
           && !m_suggestions.isEmpty();
}

void GridSearch::SetSuggestions(const QStringList& suggestions)
{
    m_suggestions = suggestions;
    emit changed();
}

void GridSearch::AddBlankSuggestions(int count)
{
    for (int added = 0; added < count; ++added)
        m_suggestions.append(QString());
    emit changed();
}

void GridSearch::ClearHighlight()
{
    if (std::exchange(m_highlightText, {}).isEmpty())
        return;
    emit changed();
}

void GridSearch::ShowWebSuggestions()
{
    const QString term = m_tiles->SearchText().trimmed().toLower();
    if (term.isEmpty()) {
        m_highlightText.clear();
        return SetSuggestions({});
    }
    // The typed term stands in the line at once, until the answer puts the likeliest suggestion
    // there.
    if (m_style.highlightsSuggestion)
        m_highlightText = term;
    // A suggestion would take the search's place in the client; the field is empty until its answer anyway.
    if (IsSearching() || !ElasticDatabase::Instance) {
        emit changed();
        return;
    }
    ElasticDatabase::Instance->CallSuggestions(term, {this, &GridSearch::ElasticSuggestionsCallback});
    emit changed();
}

void GridSearch::ElasticSuggestionsCallback(QStringList suggestions)
{
    if (!m_style.highlightsSuggestion)
        return SetSuggestions(suggestions);
    // The answer is matched with the text now in the field, which may have changed since the
    // request went out.
    m_highlightText = HighlightFor(m_tiles->SearchText().trimmed().toLower(), suggestions, m_editing);
    emit changed();
}

QString GridSearch::HighlightFor(const QString& term, const QStringList& suggestions, bool editing)
{
    if (!editing || suggestions.isEmpty() || term.isEmpty())
        return {};
    const QString& first = suggestions.front();
    // For "app" and a first suggestion "apple" the result is "apple"; for "xyz" and "apple" it is
    // "xyz". A term of 15 letters or more gives way to the first suggestion in either case.
    return term.size() <= LongestTypedHighlight && !first.contains(term) ? term : first;
}

void GridSearch::ActivateWebSearch()
{
    const QString term = m_tiles->SearchText().trimmed().toLower();
    if (term.isEmpty() || IsSearching())
        return;
    // Counting up before use keeps 0 free to mean that no search runs. If search 1 times out and
    // search 2 is started, a late answer to 1 finds m_pending at 2 and is dropped.
    const int request = m_pending = ++m_requests;
    m_screen->LoadingMessage = "Searching...";
    m_screen->SetIsLoading(true);
    if (m_style.remembersTerm)
        m_savedSearchString = term;
    m_suggestions.clear();
    // The term was copied above and travels with the callbacks, so the search no longer needs the
    // field.
    m_tiles->ClearSearchField();
    emit changed();

    // The client answers every request, but a later request by another screen takes this one's answer away.
    m_giveUp = FrameLoop::Instance().After(MostSecondsWaiting, this, [this, request, term] {
        Log::Warning(Log::Network, "The food search did not answer in time.");
        ElasticSearchCallback(request, term, {});
    });
    const auto answer = [this, request, term](const std::vector<ElasticResult>& results) {
        std::vector<FoodPtr> foods;
        foods.reserve(results.size());
        for (const ElasticResult& hit : results)
            foods.push_back(FoodGrid::SetAsBrandedFood(ElasticFood(hit)));
        ElasticSearchCallback(request, term, foods);
    };
    // Without a client the empty answer still goes through the frame loop, so the search ends by
    // the same callback as any other.
    if (ElasticDatabase::Instance)
        ElasticDatabase::Instance->CallSearch(term, {this, answer}, 20, 1);
    else
        FrameLoop::Instance().Soon(this, [answer] { answer({}); });
}

void GridSearch::ElasticSearchCallback(int request, const QString& term, const std::vector<FoodPtr>& foods)
{
    if (request != m_pending)
        return;
    // The search is marked as over before any signal goes out, so that receivers see IsSearching
    // as false and may start another.
    m_pending = 0;
    m_giveUp.Cancel();
    m_screen->SetIsLoading(false);
    m_screen->LoadingMessage.clear();
    emit changed();
    if (!foods.empty()) {
        emit foodsFound(foods);
        return;
    }
    // This search's own term: a later request of another screen may have sent one since.
    std::make_shared<SearchRecord>(term)->Register();
    Log::Debug(Log::Network, "No Search results for " + term);
    if (UIManager* manager = m_screen->Manager())
        manager->ShowMessage(NoResultsMessage(term), "OK", "No Results");
}

QString GridSearch::NoResultsMessage(const QString& term)
{
    // A term of 20 characters shows whole; one of 21 is cut to its first 19 and three dots.
    const QString shown = term.size() > LongestShownTerm ? term.left(LongestShownTerm - 1) + "..." : term;
    return "No search results found in our database for:\n\n\"" + shown + '"';
}

void GridSearch::RestoreSavedSearch()
{
    if (m_savedSearchString.isEmpty())
        return;
    // The exchange empties the saved term before the search runs, so a second call finds nothing
    // to restore.
    m_tiles->UpdateSearch(std::exchange(m_savedSearchString, {}));
    emit changed();
}
