#pragma once
// A fresh drawing model for each test: zero header, empty arrays, cleared has-flags
// and a new block list, as the program's start and File New leave them.
#include "engine/jwwunit/jwwunit.h"
#include "tests/support/JwwWriter.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace testsupport {

// Empties every part of the drawing model; the block list is created anew.
void ResetJwwModel();

class JwwModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the drawing into the test's folder and reads it with ReadJwwFile.
    bool Read(const JwwDrawing& drawing, const JwwWriteOptions& options = {});
    // Reads a file holding exactly these bytes.
    bool ReadBytes(const std::string& bytes);

    TempDir dir_;
};

} // namespace testsupport
