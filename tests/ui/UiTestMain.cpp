// The window tests need one application object for the whole run; it is the
// program's own, so exceptions leaving event handlers meet its error box.
#include "ScriptedDialogs.h"
#include "TApplication.h"

#include <gtest/gtest.h>

#include <memory>

TScriptedDialogs& ApplicationErrorBoxes()
{
    static TScriptedDialogs Boxes;
    return Boxes;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no window system.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv, &ApplicationErrorBoxes());
    Application.setApplicationName("Voronoi Diagram");
    return RUN_ALL_TESTS();
}
