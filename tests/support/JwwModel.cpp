/*
 * Resets the global JWW model (header, entity arrays, flags and block list) before each test and
 * frees the block list after it. Read encodes a drawing to bytes with JwwBytes, and ReadBytes
 * writes the bytes to drawing.jww in the test's folder and reads them through ReadJwwFile.
 */
#include "tests/support/JwwModel.h"

namespace testsupport {

void ResetJwwModel()
{
    JwwHeader = JWWHead{};
    ClearEntityArrays();
    ClearHasFlags();
    delete JwwBlockList;
    // The old list is deleted before a new one takes its place, so each test starts with an empty
    // block list.
    JwwBlockList = new TJWWBlockList;
}

void JwwModelTest::SetUp() { ResetJwwModel(); }

void JwwModelTest::TearDown()
{
    delete JwwBlockList;
    // Nulling the pointer after delete means a later ResetJwwModel deletes nothing instead of a
    // freed list.
    JwwBlockList = nullptr;
}

bool JwwModelTest::Read(const JwwDrawing& drawing, const JwwWriteOptions& options)
{
    return ReadBytes(JwwBytes(drawing, options));
}

bool JwwModelTest::ReadBytes(const std::string& bytes)
{
    return ReadJwwFile(dir_.Write("drawing.jww", bytes));
}

} // namespace testsupport
