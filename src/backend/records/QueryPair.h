#pragma once

#include "backend/records/FieldValue.h"

/// One condition of a query.
struct QueryPair {
    enum class QueryType { Equals = 0, Greater, Less, GreaterOrEqual, LessOrEqual, Contains, NotEqual };
    /// A plain value, a record, or a backend object such as the signed-in user.
    using Operand = std::variant<FieldValue, RecordPtr, std::shared_ptr<ParseObject>>;

    /// "Owner" is the signed-in user. With nobody signed in, the query fails.
    static QueryPair OwnedByCurrentUser();

    QString Field;
    Operand Value;
    QueryType EvalType = QueryType::Equals;
};

using QueryPairs = std::vector<QueryPair>;
