#include "friends/PullHold.h"

#include <gtest/gtest.h>

TEST(PullHold, ArmsAtARowAndFiresOnlyWhenLetGoAfterTheHold)
{
    PullHold pull(0.75);
    EXPECT_FALSE(pull.Pull(0.4, 0));
    EXPECT_FALSE(pull.Armed());
    EXPECT_DOUBLE_EQ(pull.Progress(), 0.4);
    EXPECT_FALSE(pull.Pull(0.005, 0));
    EXPECT_DOUBLE_EQ(pull.Progress(), 0);

    // Armed, held for part of the time, let go: nothing, and the hold starts over.
    EXPECT_FALSE(pull.Pull(1.2, 10));
    EXPECT_TRUE(pull.Armed());
    EXPECT_FALSE(pull.Pull(1.1, 10.3));
    EXPECT_NEAR(pull.Progress(), 0.4, 1e-9);
    EXPECT_FALSE(pull.Pull(0.2, 10.4));
    EXPECT_FALSE(pull.Armed());

    // Eased back a little, the pull stays armed and its time stops; let go after the hold, it fires once and rests.
    EXPECT_FALSE(pull.Pull(1.0, 20));
    EXPECT_FALSE(pull.Pull(0.7, 20.5));
    EXPECT_TRUE(pull.Armed());
    EXPECT_FALSE(pull.Pull(1.3, 21.5));
    EXPECT_NEAR(pull.Progress(), 0.5 / 0.75, 1e-9);
    EXPECT_FALSE(pull.Pull(1.3, 21.8));
    EXPECT_DOUBLE_EQ(pull.Progress(), 1);
    EXPECT_TRUE(pull.Pull(0.6, 21.9));
    EXPECT_FALSE(pull.Armed());
    EXPECT_DOUBLE_EQ(pull.Progress(), 0);
    EXPECT_FALSE(pull.Pull(0.6, 22));
}

TEST(PullHold, ACancelledPullDoesNotFire)
{
    PullHold pull(0.75);
    pull.Pull(1.5, 0);
    pull.Pull(1.5, 1);
    pull.Cancel();
    EXPECT_FALSE(pull.Armed());
    EXPECT_FALSE(pull.Pull(0.2, 1.1));
}
