/*
 * Converts between the bytes of a registry export and a RegHive. Decoder strips any byte-order
 * mark, turning UTF-16LE into UTF-8. It splits the lines, picks the dialect from the first
 * non-blank line, and decodes every later line to UTF-16 (CP932 for a REGEDIT4 file without a
 * mark, UTF-8 otherwise), keeping 1-based line numbers. Parser walks those lines with a current
 * key, joins continued value lines and fills the hive, and each error names the file and line.
 * Writing produces Version 5 text: deletion marks, then keys with quoted strings, dwords or hex
 * lists.
 */
#include "platform/registry/RegFile.h"

#include "platform/Cp932.h"
#include "platform/registry/RegistryError.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kVersion5Header = "Windows Registry Editor Version 5.00";
constexpr std::string_view kVersion4Header = "REGEDIT4";
constexpr std::string_view kWineHeader = "WINE REGISTRY Version 2";
constexpr std::array<std::string_view, 5> kRoots = {
    "HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_USERS", "HKEY_CURRENT_CONFIG"};
// An item is two digits plus a comma, and a wrapped line must still leave room for the trailing
// backslash.
constexpr size_t kHexLineWidth = 80; // the registry editor's width, the "\" included

enum class Dialect { Version5, Version4, Wine };

// Number is the 1-based line in the file, used in error messages.
struct Line {
    std::u16string text;
    int number;
};

struct Text {
    Dialect dialect;
    std::vector<Line> lines; // after the header
};

bool IsValidUtf8(std::string_view s)
{
    // Pure ASCII text is valid without a round trip through Qt.
    if (std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return true;
    // Qt replaces what is not UTF-8, so only a valid text comes back unchanged.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).toStdString() == s;
}

template <typename Char>
std::basic_string_view<Char> Trim(std::basic_string_view<Char> s)
{
    // '\r' is trimmed too, so stray carriage returns inside a line's ends do no harm.
    auto space = [](Char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char16_t c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The number of up to maxDigits hexadecimal digits at pos; none when there is no digit.
std::optional<uint32_t> ReadHex(std::u16string_view s, size_t& pos, size_t maxDigits)
{
    uint32_t value = 0;
    size_t start = pos;
    // Stops at maxDigits or at the first non-digit. "1fz" with maxDigits 8 gives 0x1f and leaves
    // pos at 2. Eight digits cannot overflow uint32_t.
    while (pos < s.size() && pos - start < maxDigits && HexDigit(s[pos]) >= 0)
        value = value * 16 + static_cast<uint32_t>(HexDigit(s[pos++]));
    if (pos == start)
        return std::nullopt;
    return value;
}

[[noreturn]] void Fail(const std::string& file, int line, const std::string& reason)
{
    throw ERegistryException("レジストリファイル '" + file + "' の " + std::to_string(line) + " 行目が不正です: " +
                             reason);
}

// The file's form and its lines, decoded; none for a blank file.
class Decoder {
public:
    // Only a reference to file is kept, so the caller's string must outlive the Decoder.
    Decoder(std::string_view bytes, const std::string& file) : bytes_(bytes), file_(file) {}

    std::optional<Text> Run()
    {
        // With a mark present, even a REGEDIT4 header is read as UTF-8 rather than CP932.
        bool unicode = StripByteOrderMark();
        std::vector<std::string_view> raw = SplitLines();
        size_t first = 0;
        while (first < raw.size() && Trim(raw[first]).empty())
            ++first;
        if (first == raw.size())
            return std::nullopt;
        Text text{HeaderDialect(Trim(raw[first]), static_cast<int>(first + 1)), {}};
        bool cp932 = text.dialect == Dialect::Version4 && !unicode;
        text.lines.reserve(raw.size() - first);
        for (size_t i = first + 1; i < raw.size(); ++i)
            text.lines.push_back({Decode(raw[i], cp932, static_cast<int>(i + 1)), static_cast<int>(i + 1)});
        return text;
    }

private:
    bool StripByteOrderMark()
    {
        if (bytes_.starts_with("\xFF\xFE")) {
            // After the 2-byte mark, the rest must be whole 16-bit units.
            if (bytes_.size() % 2 != 0)
                Fail(file_, 1, "UTF-16 のファイルが途中で切れています");
            utf8_ = Utf16ToUtf8(DataUnits(bytes_.substr(2)));
            // bytes_ now views utf8_, so the lines split afterwards depend on this Decoder staying
            // alive.
            bytes_ = utf8_;
            return true;
        }
        if (bytes_.starts_with("\xFE\xFF"))
            Fail(file_, 1, "UTF-16 (ビッグエンディアン) のファイルには対応していません");
        if (bytes_.starts_with("\xEF\xBB\xBF")) {
            bytes_.remove_prefix(3);
            return true;
        }
        return false;
    }

    std::vector<std::string_view> SplitLines() const
    {
        std::vector<std::string_view> lines;
        std::string_view rest = bytes_;
        while (!rest.empty()) {
            // A final line without a newline is still kept, and a trailing "\n" adds no empty
            // line: "a\r\nb\n" gives "a" and "b".
            size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            lines.push_back(line);
            rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        }
        return lines;
    }

    Dialect HeaderDialect(std::string_view header, int number) const
    {
        if (header == kVersion5Header)
            return Dialect::Version5;
        if (header == kVersion4Header)
            return Dialect::Version4;
        if (header == kWineHeader)
            return Dialect::Wine;
        Fail(file_, number, "レジストリファイルの見出し (\"" + std::string(kVersion5Header) + "\" など) がありません");
    }

    std::u16string Decode(std::string_view raw, bool cp932, int number) const
    {
        if (cp932) {
            std::u16string text = Utf8ToUtf16(Cp932ToUtf8(raw));
            // Any U+FFFD in the converted text is treated as an undecodable byte.
            if (text.find(u'\uFFFD') != std::u16string::npos)
                Fail(file_, number, "CP932 の文字として読めないバイトがあります");
            return text;
        }
        if (!IsValidUtf8(raw))
            Fail(file_, number, "UTF-8 の文字として読めないバイトがあります");
        return Utf8ToUtf16(raw);
    }

    std::string_view bytes_;
    const std::string& file_;
    std::string utf8_; // the text of a UTF-16 file
};

class Parser {
public:
    Parser(const std::string& file, Dialect dialect) : file_(file), dialect_(dialect) {}

    RegHive Run(const std::vector<Line>& lines)
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            line_ = lines[i].number;
            std::u16string text(Trim(std::u16string_view(lines[i].text)));
            // Blank lines and ';' comments are skipped everywhere, and '#' comments only in Wine
            // files.
            if (text.empty() || text[0] == u';' || (dialect_ == Dialect::Wine && text[0] == u'#'))
                continue;
            if (text[0] == u'[') {
                KeyLine(text);
                continue;
            }
            if (text[0] != u'"' && text[0] != u'@')
                Fail("行の形式が不正です");
            // A "\" at the end of a value's line: its bytes go on in the next line.
            while (text.back() == u'\\') {
                if (++i == lines.size())
                    Fail("続きの行がないままファイルが終わっています");
                text.pop_back();
                text += Trim(std::u16string_view(lines[i].text));
            }
            ValueLine(text);
        }
        return std::move(hive_);
    }

private:
    [[noreturn]] void Fail(const std::string& reason) const { platform::Fail(file_, line_, reason); }

    void KeyLine(std::u16string_view text)
    {
        // Wine key lines are "[name]" with escapes, optionally followed by digits. The key is
        // placed under HKEY_CURRENT_USER.
        if (dialect_ == Dialect::Wine) {
            size_t pos = 1;
            std::u16string name = Quoted(text, pos, u']', "キー名の ] がありません");
            std::u16string_view stamp = Trim(text.substr(pos));
            if (!std::all_of(stamp.begin(), stamp.end(), [](char16_t c) { return c >= '0' && c <= '9'; }))
                Fail("キー名の後に余分な文字があります");
            key_ = &hive_.AddKey(KeyPath(std::string(kCurrentUserRoot) + '\\' + Utf16ToUtf8(name)));
            return;
        }
        // The last ']' is used, so a key name that contains ']' stays whole.
        size_t close = text.rfind(u']');
        if (close == std::u16string_view::npos)
            Fail("キー名の ] がありません");
        if (!Trim(text.substr(close + 1)).empty())
            Fail("キー名の後に余分な文字があります");
        std::u16string_view inner = text.substr(1, close - 1);
        // "[-path]" removes the subtree and records a deletion. key_ becomes null, so value lines
        // fail until the next key line.
        if (!inner.starts_with(u'-')) {
            key_ = &hive_.AddKey(KeyPath(Utf16ToUtf8(inner)));
            return;
        }
        std::string path = KeyPath(Utf16ToUtf8(inner.substr(1)));
        hive_.RemoveTree(path);
        hive_.AddDeletion(path);
        key_ = nullptr;
    }

    // The path with its root in the registry's spelling and without empty names.
    std::string KeyPath(std::string_view text) const
    {
        std::string path = NormalizeKeyPath(text);
        if (path.empty())
            Fail("キー名がありません");
        // The root is the text before the first backslash. It is compared through FoldName and
        // rewritten in the spelling held in kRoots.
        std::string root = path.substr(0, path.find('\\'));
        auto known = std::find_if(kRoots.begin(), kRoots.end(),
                                  [&](std::string_view r) { return FoldName(r) == FoldName(root); });
        if (known == kRoots.end())
            Fail("ルートキー '" + root + "' はありません");
        return path.replace(0, root.size(), *known);
    }

    void ValueLine(std::u16string_view text)
    {
        size_t pos = 1;
        std::u16string name;
        // '@' names the default value, whose name is empty. Either way, pos starts just past the
        // first character.
        if (text[0] == u'"')
            name = Quoted(text, pos, u'"', "値の名前の \" が閉じていません");
        SkipSpaces(text, pos);
        if (pos == text.size() || text[pos] != u'=')
            Fail("値の名前の後に = がありません");
        ++pos;
        SkipSpaces(text, pos);
        // Reached by a value before any key line, or after a deletion line.
        if (!key_)
            Fail("キーの行より前に値があります");
        std::u16string_view data = text.substr(pos);
        RegValue value{Utf16ToUtf8(name), REG_NONE, {}};
        // "-" as the data removes the value in the editor's dialects. Wine has no such form.
        if (dialect_ != Dialect::Wine && Trim(data) == u"-") {
            key_->Remove(value.name);
            return;
        }
        Data(data, value);
        key_->Set(std::move(value));
    }

    void Data(std::u16string_view data, RegValue& value) const
    {
        if (data.starts_with(u'"')) {
            value.type = REG_SZ;
            value.data = QuotedData(data.substr(1));
        } else if (data.starts_with(u"dword:")) {
            value.type = REG_DWORD;
            value.data = Dword(data.substr(6));
        } else if (data.starts_with(u"hex:")) {
            value.type = REG_BINARY;
            value.data = HexList(data.substr(4));
        } else if (data.starts_with(u"hex(")) {
            size_t pos = 4;
            value.type = TypeNumber(data, pos);
            value.data = HexList(data.substr(pos));
            // REGEDIT4 stores string types as CP932 bytes, so their data is converted to the form
            // StringData gives.
            if (dialect_ == Dialect::Version4 && IsStringType(value.type))
                value.data = AnsiStringData(value.data);
        } else if (dialect_ == Dialect::Wine && data.starts_with(u"str(")) {
            size_t pos = 4;
            value.type = TypeNumber(data, pos);
            if (pos == data.size() || data[pos] != u'"')
                Fail("値の形式が不正です");
            value.data = QuotedData(data.substr(pos + 1));
        } else {
            Fail("値の形式が不正です");
        }
    }

    static bool IsStringType(uint32_t type)
    {
        return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
    }

    // The older export keeps the bytes of strings in the system's code page.
    static std::string AnsiStringData(std::string bytes)
    {
        // A trailing NUL is dropped before conversion.
        if (bytes.ends_with('\0'))
            bytes.pop_back();
        return StringData(Utf8ToUtf16(Cp932ToUtf8(bytes)));
    }

    // The data of a quoted string whose opening quote is behind text's start.
    std::string QuotedData(std::u16string_view text) const
    {
        size_t pos = 0;
        std::u16string s = Quoted(text, pos, u'"', "文字列の \" が閉じていません");
        if (!Trim(text.substr(pos)).empty())
            Fail("文字列の後に余分な文字があります");
        return StringData(s);
    }

    // The text from pos up to an unescaped close, which pos is left behind.
    std::u16string Quoted(std::u16string_view text, size_t& pos, char16_t close, const char* unclosed) const
    {
        std::u16string out;
        for (;;) {
            if (pos >= text.size())
                Fail(unclosed);
            char16_t c = text[pos++];
            if (c == close)
                return out;
            if (c != u'\\') {
                out += c;
            } else if (pos == text.size()) {
                Fail(unclosed);
            } else if (dialect_ == Dialect::Wine) {
                out += WineEscape(text, pos);
            } else if (text[pos] == u'\\' || text[pos] == u'"') {
                out += text[pos++];
            } else {
                out += c; // the editor's exports escape nothing else
            }
        }
    }

    // Wine writes C's escapes, \x with up to four hexadecimal and \ with up to three octal digits.
    static char16_t WineEscape(std::u16string_view text, size_t& pos)
    {
        char16_t e = text[pos++];
        switch (e) {
        case u'a': return 0x07;
        case u'b': return 0x08;
        case u'e': return 0x1B;
        case u'f': return 0x0C;
        case u'n': return 0x0A;
        case u'r': return 0x0D;
        case u't': return 0x09;
        case u'v': return 0x0B;
        // "\x41" gives 0x41. A \x with no digits gives a plain 'x'.
        case u'x': return static_cast<char16_t>(ReadHex(text, pos, 4).value_or(u'x'));
        default: break;
        }
        if (e < u'0' || e > u'7')
            return e;
        char16_t value = e - u'0';
        // At most three octal digits are read: "\101" gives 65.
        for (int n = 1; n < 3 && pos < text.size() && text[pos] >= u'0' && text[pos] <= u'7'; ++n)
            value = static_cast<char16_t>(value * 8 + (text[pos++] - u'0'));
        return value;
    }

    // The type number of "hex(n):" or "str(n):"; pos is left behind the colon.
    uint32_t TypeNumber(std::u16string_view data, size_t& pos) const
    {
        std::optional<uint32_t> type = ReadHex(data, pos, 8);
        // "hex(2):" gives type 2, with pos left past "):".
        if (!type || data.substr(pos, 2) != u"):")
            Fail("値の型が不正です");
        pos += 2;
        return *type;
    }

    std::string Dword(std::u16string_view text) const
    {
        text = Trim(text);
        size_t pos = 0;
        std::optional<uint32_t> v = ReadHex(text, pos, 8);
        // All of the trimmed text must be hex digits, at most eight of them: "0000000a" gives 10.
        if (!v || pos != text.size())
            Fail("dword の値が不正です");
        return DwordData(*v);
    }

    std::string HexList(std::u16string_view text) const
    {
        std::string out;
        text = Trim(text);
        while (!text.empty()) {
            // Items are separated by commas, each of one or two hex digits. A trailing comma ends
            // the list, but an empty item between commas fails.
            size_t comma = std::min(text.find(u','), text.size());
            std::u16string_view item = Trim(text.substr(0, comma));
            size_t pos = 0;
            std::optional<uint32_t> byte = ReadHex(item, pos, 2);
            if (!byte || pos != item.size())
                Fail("16 進数のバイト列が不正です");
            out += static_cast<char>(*byte);
            text = comma == text.size() ? std::u16string_view() : Trim(text.substr(comma + 1));
        }
        return out;
    }

    static void SkipSpaces(std::u16string_view text, size_t& pos)
    {
        while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
            ++pos;
    }

    const std::string& file_;
    Dialect dialect_;
    int line_ = 0;
    RegHive hive_;
    RegKey* key_ = nullptr; // where value lines go
};

// ---- writing ----

void CheckWritable(std::string_view name)
{
    // Control characters, newlines included, would break the line structure of the file.
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        throw ERegistryException("名前 '" + std::string(name) + "' は制御文字を含むため保存できません");
}

std::string Quote(std::string_view s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// The text of a REG_SZ value that a quoted string holds exactly; none for another value.
std::optional<std::string> PlainText(const RegValue& v)
{
    // A value is written as a quoted string only if its data is whole UTF-16 units ending in one
    // NUL, with no other control or NUL units.
    if (v.type != REG_SZ || v.data.size() < 2 || v.data.size() % 2 != 0)
        return std::nullopt;
    std::u16string units = DataUnits(v.data);
    if (units.back() != 0)
        return std::nullopt;
    units.pop_back();
    if (std::any_of(units.begin(), units.end(), [](char16_t c) { return c < 0x20; }))
        return std::nullopt;
    std::string text = Utf16ToUtf8(units);
    // Text that does not convert back to the same units cannot be quoted, so such a value is
    // written in hex.
    if (Utf8ToUtf16(text) != units) // a lone surrogate
        return std::nullopt;
    return text;
}

std::string HexLines(std::string line, std::string_view data)
{
    std::string out;
    for (size_t i = 0; i < data.size(); ++i) {
        // Wrapping happens before the line would reach 80 columns. Continuation lines start with
        // two spaces.
        if (line.size() + 3 >= kHexLineWidth) {
            out += line + "\\\n";
            line = "  ";
        }
        char item[4];
        std::snprintf(item, sizeof item, "%02x", static_cast<unsigned char>(data[i]));
        line += item;
        if (i + 1 < data.size())
            line += ',';
    }
    return out + line;
}

std::string FormatValue(const RegValue& v)
{
    CheckWritable(v.name);
    // An empty name is written as @.
    std::string head = (v.name.empty() ? std::string("@") : Quote(v.name)) + '=';
    if (std::optional<std::string> text = PlainText(v))
        return head + Quote(*text);
    // A REG_DWORD whose data is not 4 bytes falls through to hex(4).
    if (v.type == REG_DWORD && v.data.size() == 4) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "dword:%08x", DwordOf(v.data));
        return head + buf;
    }
    if (v.type == REG_BINARY)
        return HexLines(head + "hex:", v.data);
    char type[24];
    // REG_EXPAND_SZ, type 2, is written as "hex(2):".
    std::snprintf(type, sizeof type, "hex(%x):", v.type);
    return HexLines(head + type, v.data);
}

} // namespace

RegHive ParseRegFile(std::string_view bytes, const std::string& fileName)
{
    std::optional<Text> text = Decoder(bytes, fileName).Run();
    // A blank file yields an empty hive instead of a missing-header error.
    if (!text)
        return {};
    return Parser(fileName, text->dialect).Run(text->lines);
}

std::string FormatRegFile(const RegHive& hive)
{
    std::string out(kVersion5Header);
    out += "\n\n";
    // Deletions come before keys, so re-reading the file removes subtrees before the keys that
    // follow refill them.
    for (const auto& [folded, path] : hive.Deletions()) {
        CheckWritable(path);
        out += "[-" + path + "]\n\n";
    }
    for (const auto& [folded, key] : hive.Keys()) {
        CheckWritable(key.path);
        out += "[" + key.path + "]\n";
        for (const RegValue& v : key.Values())
            out += FormatValue(v) + '\n';
        out += '\n';
    }
    return out;
}

} // namespace platform
