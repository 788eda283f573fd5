#pragma once
// The run time's untyped file with a record size of one byte. A regular file is read
// through one small window that is refilled as the position passes its end, so that
// parsing costs no system call per field and no buffer as large as the file; reading
// past the end raises the run time's end-of-file error.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class TByteFile {
public:
    TByteFile() = default;
    ~TByteFile() { Close(); }
    TByteFile(const TByteFile&) = delete;
    TByteFile& operator=(const TByteFile&) = delete;

    // Opens path (UTF-8) for reading only; raises EInOutError when it cannot be read.
    void Reset(const std::string& path);
    void Close();
    bool IsOpen() const { return open_; }

    // Copies the next n bytes into buf; raises the end-of-file error when fewer are left
    // (the position then stands at the end of the file).
    void BlockRead(void* buf, size_t n);
    // Skips n bytes, with the same error as BlockRead.
    void Skip(size_t n);

    bool Eof() const { return pos_ >= size_; }
    size_t FilePos() const { return pos_; }
    size_t FileSize() const { return size_; }
    size_t Remaining() const { return size_ - pos_; }

    template <typename T> T ReadValue()
    {
        T v;
        BlockRead(&v, sizeof v);
        return v;
    }

private:
    void ReadWhole();
    void Refill();
    [[noreturn]] void RaiseEndOfFile();

    std::string path_;
    int fd_ = -1;
    std::vector<unsigned char> window_; // windowLen_ bytes of the file from windowPos_ on
    size_t windowPos_ = 0;
    size_t windowLen_ = 0;
    size_t pos_ = 0;
    size_t size_ = 0;
    bool open_ = false;
};

// Little-endian readers over a TByteFile (the host is little-endian, as the files are).
inline uint8_t ReadU8(TByteFile& f) { return f.ReadValue<uint8_t>(); }
inline uint16_t ReadU16(TByteFile& f) { return f.ReadValue<uint16_t>(); }
inline uint32_t ReadU32(TByteFile& f) { return f.ReadValue<uint32_t>(); }
inline int32_t ReadI32(TByteFile& f) { return f.ReadValue<int32_t>(); }
inline double ReadF64(TByteFile& f) { return f.ReadValue<double>(); }

} // namespace platform
