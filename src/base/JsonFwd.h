#pragma once

#include <nlohmann/json_fwd.hpp>

/// A JSON value whose objects keep their key order and whose integers stay apart from its reals.
///
/// Headers include this file; Json.h adds seconds to the build of each source file that sees it.
using Json = nlohmann::ordered_json;
