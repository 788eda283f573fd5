#pragma once
// Writing a file so that a failure leaves the old one intact: the bytes go to a
// temporary file beside the target, which replaces the target only on Commit.
#include <cstdint>
#include <string>

namespace platform {

class TSafeFileWriter {
public:
    // Creates the temporary file beside target (UTF-8 path); raises EInOutError, the
    // access-denied one when target or its folder has no write bit.
    explicit TSafeFileWriter(const std::string& target);
    // Without a Commit the temporary file is removed and the target left as it was.
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    void BlockWrite(const void* buf, size_t n);
    void WriteU8(uint8_t v) { BlockWrite(&v, 1); }
    void WriteU16(uint16_t v) { BlockWrite(&v, 2); }
    void WriteU32(uint32_t v) { BlockWrite(&v, 4); }
    void WriteI32(int32_t v) { BlockWrite(&v, 4); }
    void WriteF64(double v) { BlockWrite(&v, 8); }

    // Flushes the bytes to the disk and renames the temporary file over the target.
    void Commit();

private:
    void Flush();
    void WriteAll(const char* p, size_t n);

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    std::string buffer_;
};

} // namespace platform
