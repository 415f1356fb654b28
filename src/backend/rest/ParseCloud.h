#pragma once

#include "backend/rest/ResponseHelper.h"

/// Calls the backend's cloud functions.
struct ParseCloud {
    /// The reply is {"result": value}. A parameter that is not a text travels as its JSON text.
    static ResponsePromise CallFunctionAsync(const QString& name, const ParseMap& parameters = {});
};
