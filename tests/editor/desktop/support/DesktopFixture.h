#pragma once
// Each test on a desktop of its own, under openbox or under each window manager of the table,
// with an empty hive of the program's own settings. Without Xvfb or the window manager a test
// is skipped, except under CI, where it fails.
#include "tests/editor/desktop/support/Desktop.h"

#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

namespace desktop {

class DesktopFixture : public testing::Test {
protected:
    void SetUp() override
    {
        const QStringList missing = MissingTools(Manager());
        if (!missing.isEmpty()) {
            const std::string what = "missing " + missing.join(QStringLiteral(", ")).toStdString() + " (scripts/setup installs them)";
            if (qEnvironmentVariable("CI") == QStringLiteral("true"))
                FAIL() << what;
            GTEST_SKIP() << what;
        }
        desktop_ = std::make_unique<TDesktop>(Manager());
        ASSERT_TRUE(desktop_->Error().isEmpty()) << desktop_->Error().toStdString();
        ASSERT_TRUE(Hive.isValid());
    }

    // The desktop's window manager.
    virtual const TWindowManager& Manager() const { return Openbox(); }
    TDesktop& Desktop() { return *desktop_; }
    QTemporaryDir Hive;

private:
    std::unique_ptr<TDesktop> desktop_;
};

// The same under each window manager of the table.
class ManagedDesktopFixture : public DesktopFixture, public testing::WithParamInterface<TWindowManager> {
protected:
    const TWindowManager& Manager() const override { return GetParam(); }
};

} // namespace desktop
