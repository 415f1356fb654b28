#pragma once

#include "backend/rest/ParseConnection.h"
#include "backend/rest/ParseUser.h"
#include "base/Deployment.h"
#include "base/Text.h"
#include "support/FaultyProxy.h"
#include "support/Sandbox.h"

/// A sandbox whose backend is the real server behind a `FaultyProxy`.
class ProxiedBackend : public Sandbox {
protected:
    /// The ways in which a request fails without the server having seen it.
    static constexpr FaultyProxy::Fault Faults[] = {FaultyProxy::Refuse, FaultyProxy::CutRequest,
                                                    FaultyProxy::ServerError, FaultyProxy::HtmlPage};

    ProxiedBackend() { Deployment::Current().ServerURL = proxy.Url(); }

    static QString NewAddress() { return NewGuid() + "@example.org"; }

    /// Waits for the request to end.
    static bool Succeeds(const ResponsePromise& request)
    {
        EXPECT_TRUE(RunUntil([&] { return request.IsCompleted(); }));
        return request.IsCompleted() && !request.IsFaulted();
    }

    FaultyProxy proxy;
};
