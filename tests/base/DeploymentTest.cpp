#include "base/Deployment.h"

#include <gtest/gtest.h>

namespace {

TEST(DeploymentSearch, TheAddressFollowsTheServerUnlessSetAndTheOwnKeyWins)
{
    const std::tuple<QString, QString, QString> addresses[] = {
        {"http://127.0.0.1:1337/parse", "", "http://127.0.0.1:1337"},
        {"https://user:secret@example.org/api/parse?x=1", "", "https://example.org"},
        {"https://example.org/parse", "https://search.example.org/", "https://search.example.org"},
        {"not an address", "", ""},
    };
    for (const auto& [server, search, expected] : addresses) {
        Deployment deployment;
        deployment.ServerURL = server;
        deployment.SearchAddress = search;
        EXPECT_EQ(deployment.SearchServiceAddress(), expected) << server.toStdString();
    }

    Deployment deployment;
    EXPECT_EQ(deployment.SearchKeyOr("search-published"), "search-published");
    deployment.SearchKey = "search-own";
    EXPECT_EQ(deployment.SearchKeyOr("search-published"), "search-own");
}

} // namespace
