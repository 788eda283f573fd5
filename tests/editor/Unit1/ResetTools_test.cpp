// Resetting the tool bars and the tool buttons.
#include "editor/controls/Buttons.h"
#include "editor/controls/ControlBar.h"
#include "editor/Unit1/Unit1.h"
#include "engine/UnitGvar.h"
#include "engine/Zovunit.h"
#include "tests/support/TempRegistry.h"

#include <gtest/gtest.h>

TEST(ResetTools, ShowsTheFourBarsReleasesTheToolsAndLeavesTheMode)
{
    // The private registry is in place before the form is built.
    testsupport::TempRegistry registry;
    TForm1 form;
    form.ToolBar1->hide();
    form.ToolBar4->hide();
    form.ToolBar5->show();
    for (TTextToolButton* b : {form.tbsShikaku1, form.tbsCircle1, form.tbsLine1, form.tbsDelLine1,
                               form.tbsChangeMove, form.tbsTransform})
        b->SetDown(true);
    TransformShown = Printing = PrintPreview = true;
    LayMode = 230;

    form.ResetTools();

    for (TToolBar* bar : {form.ToolBar1, form.ToolBar2, form.ToolBar3, form.ToolBar4})
        EXPECT_FALSE(bar->isHidden()) << bar->objectName().toStdString();
    EXPECT_TRUE(form.ToolBar5->isHidden());
    for (TTextToolButton* b : {form.tbsShikaku1, form.tbsLine1, form.tbsDelLine1, form.tbsChangeMove,
                               form.tbsTransform})
        EXPECT_FALSE(b->Down()) << b->objectName().toStdString();
    // Of the buttons pressed above, only tbsCircle1 keeps its state.
    EXPECT_TRUE(form.tbsCircle1->Down());
    EXPECT_FALSE(TransformShown);
    EXPECT_FALSE(Printing);
    EXPECT_FALSE(PrintPreview);
    // The layout mode set before the reset is left as it was.
    EXPECT_EQ(LayMode, 230);
    // LayMode is a global; restoring it here keeps it out of later tests.
    LayMode = 0;
}
