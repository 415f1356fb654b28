#include "support/Headless.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    UseHeadlessPlatform();
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
