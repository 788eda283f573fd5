#pragma once
// The parts of the JWW reader: the header, and the object stream that follows it.
#include "engine/jwwunit/jwwunit.h"

namespace jwwread {

// Reads magic, version and the header items into head; false when the magic or the
// version is refused (head then holds what was read up to it).
bool ReadHead(platform::TByteFile& f, JWWHead& head);

// Which layers and groups hold lines and texts.
struct THasFlags {
    std::array<uint8_t, 256> LayLine{};
    std::array<uint8_t, 256> LayText{};
    std::array<uint8_t, 16> GrpLine{};
    std::array<uint8_t, 16> GrpText{};
    // Marks the head's layer and group; a layer or group of 16 or more marks nothing.
    void Mark(const CDataHead& head, bool text);
};

// Reads the object stream into the entity arrays, blocks and flags; false when it
// holds an object of an unknown class or a class index that names no class.
bool ReadObjects(platform::TByteFile& f, uint32_t version, TJWWBlockList& blocks, THasFlags& flags);

} // namespace jwwread
