#pragma once

#include "backend/rest/ParseObject.h"

class QRegularExpression;

/// One find request against a backend class; its reply is decoded with `ResponseHelper::ListResults`.
///
/// A field takes one condition: a second one is logged and makes the query fail without a request.
class ParseQuery {
public:
    QString QueryClass;

    explicit ParseQuery(QString className = {});
    static ParseQuery Or(const QString& className, const std::vector<ParseQuery>& queries);

    ParseQuery& WhereEqualTo(const QString& key, const ParseValue& value);
    ParseQuery& WhereNotEqualTo(const QString& key, const ParseValue& value) { return Where(key, "$ne", value); }
    ParseQuery& WhereGreaterThan(const QString& key, const ParseValue& value) { return Where(key, "$gt", value); }
    ParseQuery& WhereGreaterThanOrEqualTo(const QString& key, const ParseValue& value)
    {
        return Where(key, "$gte", value);
    }
    ParseQuery& WhereLessThan(const QString& key, const ParseValue& value) { return Where(key, "$lt", value); }
    ParseQuery& WhereLessThanOrEqualTo(const QString& key, const ParseValue& value)
    {
        return Where(key, "$lte", value);
    }
    /// The field equals the text, or is an array that holds it.
    ParseQuery& WhereContains(const QString& key, const QString& text) { return Where(key, "$in", ParseList{text}); }
    ParseQuery& WhereContainedIn(const QString& key, const ParseList& values) { return Where(key, "$in", values); }
    ParseQuery& WhereNotContainedIn(const QString& key, const ParseList& values) { return Where(key, "$nin", values); }
    ParseQuery& WhereContainsAll(const QString& key, const ParseList& values) { return Where(key, "$all", values); }
    ParseQuery& WhereExists(const QString& key) { return Where(key, "$exists", true); }
    ParseQuery& WhereDoesNotExist(const QString& key) { return Where(key, "$exists", false); }
    ParseQuery& WhereMatches(const QString& key, const QString& pattern) { return Where(key, "$regex", pattern); }
    ParseQuery& WhereMatches(const QString& key, const QRegularExpression& pattern);
    ParseQuery& WhereMatchesQuery(const QString& key, const ParseQuery& query);
    ParseQuery& WhereDoesNotMatchesKeyInQuery(const QString& key, const QString& keyInQuery, const ParseQuery& query);

    ParseQuery& OrderBy(const QString& key) { return SetParameter("order", key); }
    ParseQuery& OrderByDescending(const QString& key) { return SetParameter("order", QString(u'-' + key)); }
    ParseQuery& Include(const QString& key) { return SetParameter("include", key); }
    ParseQuery& Select(const QString& key) { return SetParameter("keys", key); }
    ParseQuery& Skip(int count) { return SetParameter("skip", count); }
    ParseQuery& Limit(int count) { return SetParameter("limit", count); }

    /// A reply without a "results" array is a failure, never an empty answer.
    ResponsePromise FindAsync() const;
    /// Leaves the query without a limit.
    ResponsePromise FirstAsync();
    ResponsePromise CountAsync() const;

private:
    ParseQuery& Where(const QString& key, const QString& comparison, const ParseValue& value);
    ParseQuery& WhereQuery(const QString& key, const QString& comparison, const ParseQuery& query);
    ParseQuery& SetParameter(const QString& name, const ParseValue& value);

    ParseMap m_whereQuery;
    ParseMap m_params;
    bool m_invalid = false;
};
