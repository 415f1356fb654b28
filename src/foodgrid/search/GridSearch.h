#pragma once

#include "engine/FrameLoop.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

class BaseFood;
class GridTiles;
class UIState;

/// The grid's search of the food search service: suggestions under the field while the user types, and on submit the
/// hits as foods to check and log.
///
/// A search shows the screen's loading state until its answer comes, and no longer than `MostSecondsWaiting`; no
/// suggestion is asked for meanwhile. Whatever goes wrong ends as a search without hits.
class GridSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList suggestions READ Suggestions NOTIFY changed)
    Q_PROPERTY(QStringList shownSuggestions READ ShownSuggestions NOTIFY changed)
    Q_PROPERTY(bool suggestionsShown READ SuggestionsShown NOTIFY changed)
    Q_PROPERTY(QString highlightText READ HighlightText NOTIFY changed)

public:
    /// Longer than the client's own time-out of a request that makes no progress, so that the client speaks first.
    static constexpr double MostSecondsWaiting = 45;
    /// The longest term that the "No Results" message shows whole.
    static constexpr int LongestShownTerm = 20;

    /// How a generation of the grid searches.
    struct Style {
        /// A submitted term comes back into the field when the grid is uncovered.
        bool remembersTerm = true;
        /// One line under the field names the likeliest suggestion, in place of the list of them.
        bool highlightsSuggestion = false;
    };
    /// The longest term that the highlight shows as typed when the first suggestion does not hold it.
    static constexpr int LongestTypedHighlight = 14;

    GridSearch(UIState* screen, GridTiles* tiles, Style style);

    /// The field's Enter.
    Q_INVOKABLE void OnSearchSubmit(const QString& info);
    /// Searches the service for the field's text, trimmed and in lower case; an empty one does nothing.
    Q_INVOKABLE void ActivateWebSearch();
    /// Puts the suggestion into the field and searches for it.
    Q_INVOKABLE void SuggestionTapped(const QString& suggestion);
    /// The field has the keyboard, or lost it.
    Q_INVOKABLE void SetEditing(bool editing);

    /// Asks for suggestions for the field's text; runs after every local search.
    void ShowWebSuggestions();
    /// Puts the submitted term back into the field, once.
    void RestoreSavedSearch();
    /// The term comes back with the next `RestoreSavedSearch`.
    void KeepSearch(const QString& term) { m_savedSearchString = term.trimmed(); }

    bool IsSearching() const { return m_pending != 0; }
    QStringList Suggestions() const { return m_suggestions; }
    /// The rows under the field: the suggestions while they show, else none.
    QStringList ShownSuggestions() const { return SuggestionsShown() ? m_suggestions : QStringList(); }
    /// Adds so many rows without a suggestion to the list, which the next suggestions or search replace.
    void AddBlankSuggestions(int count);
    /// The suggestion that the one line names; empty when there is none to name.
    QString HighlightText() const { return m_highlightText; }
    void ClearHighlight();
    /// While the field is being edited, has text and there are suggestions for it, on a grid that lists them.
    bool SuggestionsShown() const;
    /// The term of the last search, until the field gets it back.
    QString SavedSearchString() const { return m_savedSearchString; }

    /// The text in the "No Results" message for a term.
    static QString NoResultsMessage(const QString& term);
    /// What the one line names for the suggestions of a term: the first of them, or the term as typed when it is
    /// short and the first does not hold it; nothing while the field is not being edited or without suggestions.
    static QString HighlightFor(const QString& term, const QStringList& suggestions, bool editing);

signals:
    void changed();
    /// A search found these foods, new and unsaved.
    void foodsFound(const std::vector<std::shared_ptr<BaseFood>>& foods);

private:
    void ElasticSuggestionsCallback(QStringList suggestions);
    void ElasticSearchCallback(int request, const QString& term, const std::vector<std::shared_ptr<BaseFood>>& foods);
    void SetSuggestions(const QStringList& suggestions);

    UIState* m_screen;
    GridTiles* m_tiles;
    Style m_style;
    QStringList m_suggestions;
    QString m_highlightText;
    QString m_savedSearchString;
    bool m_editing = false;
    /// The number of the search under way, or 0; an answer to another one is late and dropped.
    int m_pending = 0;
    int m_requests = 0;
    DelayedCall m_giveUp;
};
