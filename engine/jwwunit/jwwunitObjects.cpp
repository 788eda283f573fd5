#include "engine/jwwunit/jwwunitEntity.h"
#include "engine/jwwunit/jwwunitRead.h"
#include "engine/jwwunit/jwwunitStream.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace jwwread {
namespace {

using namespace jwwstream;

enum class TClass { None, List, Sen, Enko, Ten, Moji, Solid, Block, Sunpou };

// Exact names, letter case included, tested in this order.
TClass ClassNamed(const std::string& name)
{
    static constexpr std::pair<std::string_view, TClass> kClasses[] = {
        {"CDataList", TClass::List}, {"CDataSen", TClass::Sen}, {"CDataEnko", TClass::Enko},
        {"CDataTen", TClass::Ten}, {"CDataMoji", TClass::Moji}, {"CDataSolid", TClass::Solid},
        {"CDataBlock", TClass::Block}, {"CDataSunpou", TClass::Sunpou}};
    for (const auto& [className, cls] : kClasses) {
        if (name == className)
            return cls;
    }
    return TClass::None;
}

constexpr uint16_t kEndTag = 0x0000;
constexpr uint16_t kNewClassTag = 0xFFFF;
constexpr uint16_t kLongIndexTag = 0x7FFF;
constexpr uint16_t kLongIndexTagAlt = 0xFF7F;
constexpr uint16_t kClassIndexBit = 0x8000;
constexpr uint32_t kLongIndexMask = 0x7FFFFFFF;

// Reads the main list (its count word, then that many objects) and the list of block
// definitions that follows it (its count word, then its objects, each definition with
// its members). What comes after the definitions is not read.
class TObjectReader {
public:
    TObjectReader(TByteFile& f, uint32_t version, TJWWBlockList& blocks, THasFlags& flags)
        : f_(f), entities_(f, version), blocks_(blocks), flags_(flags)
    {
    }

    bool Read()
    {
        const uint32_t count = ReadCount(f_);
        ReserveArrays(count);
        TStep step = ReadElements(count);
        if (step == TStep::Next && !f_.Eof())
            step = ReadElements(ReadCount(f_));
        return step != TStep::Refused;
    }

private:
    enum class TStep { Next, End, Refused };

    // Room for the main list's count in each array, as far as the rest of the file
    // can fill it: the arrays are laid out once, and a huge count costs nothing.
    void ReserveArrays(uint64_t count)
    {
        Reserve(SenArr, count);
        Reserve(EnkoArr, count);
        Reserve(TenArr, count);
        Reserve(MojiArr, count);
        Reserve(SolidArr, count);
        Reserve(BlockArr, count);
        Reserve(SunpouArr, count);
    }

    template <typename Rec> void Reserve(std::vector<Rec>& arr, uint64_t count)
    {
        arr.reserve(std::min(count, f_.Remaining() / entities_.MinObjectSize<Rec>()));
    }

    // Elements of a list; a definition that cut the last one short is read as well.
    TStep ReadElements(uint64_t count)
    {
        for (uint64_t i = 0; i < count || pendingDefinition_; ++i) {
            TStep step = ReadElement();
            if (step != TStep::Next)
                return step;
        }
        return TStep::Next;
    }

    TStep ReadElement()
    {
        TClass cls;
        TStep step = NextObject(cls);
        if (step != TStep::Next)
            return step;
        if (cls == TClass::List)
            return ReadDefinition();
        ReadEntity(cls, false);
        return TStep::Next;
    }

    // A definition and its members. One that ends early (a new definition, the end
    // tag, the end of the file) keeps the members it has, so that the offsets of
    // the later definitions stay right.
    TStep ReadDefinition()
    {
        CDataList def = entities_.ReadList();
        uint32_t stored = 0;
        TStep step = TStep::Next;
        for (uint64_t i = 0; i < def.Count; ++i) {
            TClass cls;
            step = NextObject(cls);
            if (step != TStep::Next)
                break;
            if (cls == TClass::List) {
                pendingDefinition_ = true;
                break;
            }
            if (ReadEntity(cls, true))
                ++stored;
        }
        def.Count = stored;
        blocks_.AddBlockDef(def);
        return step;
    }

    // Reads a tag and what it announces up to the object; cls is None for a reference
    // to an earlier object, after which nothing follows.
    TStep NextObject(TClass& cls)
    {
        if (pendingDefinition_) {
            pendingDefinition_ = false;
            cls = TClass::List;
            return TStep::Next;
        }
        if (f_.Eof())
            return TStep::End;
        uint16_t tag = platform::ReadU16(f_);
        int32_t index;
        if (tag == kEndTag) {
            return TStep::End;
        } else if (tag == kNewClassTag) {
            platform::ReadU16(f_); // schema number
            uint16_t length = platform::ReadU16(f_);
            index = objIndex_++;
            registry_.Add(index, ReadBytes(f_, length));
        } else if (tag == kLongIndexTag || tag == kLongIndexTagAlt) {
            index = static_cast<int32_t>(platform::ReadU32(f_) & kLongIndexMask);
        } else if (tag & kClassIndexBit) {
            index = tag & ~kClassIndexBit;
        } else {
            cls = TClass::None;
            return TStep::Next;
        }
        TJWWList::TEntry entry;
        registry_.Find(index, entry);
        cls = ClassNamed(entry.Name);
        if (cls == TClass::None)
            return TStep::Refused; // its length is unknown: nothing after it can be read
        ++objIndex_;
        return TStep::Next;
    }

    // Reads an entity into its array, or into the block list as a member; false for
    // a reference, which holds nothing.
    bool ReadEntity(TClass cls, bool member)
    {
        switch (cls) {
        case TClass::Sen: Store(entities_.ReadSen(), false, member, SenArr, &TJWWBlockList::AddSen); break;
        case TClass::Enko: Store(entities_.ReadEnko(), false, member, EnkoArr, &TJWWBlockList::AddEnko); break;
        case TClass::Ten: Store(entities_.ReadTen(), false, member, TenArr, &TJWWBlockList::AddTen); break;
        case TClass::Moji: Store(entities_.ReadMoji(), true, member, MojiArr, &TJWWBlockList::AddMoji); break;
        case TClass::Solid: Store(entities_.ReadSolid(), false, member, SolidArr, &TJWWBlockList::AddSolid); break;
        case TClass::Block: Store(entities_.ReadBlock(), false, member, BlockArr, &TJWWBlockList::AddBlock); break;
        case TClass::Sunpou:
            Store(entities_.ReadSunpou(), false, member, SunpouArr, &TJWWBlockList::AddSunpou);
            break;
        default: return false;
        }
        return true;
    }

    template <typename Rec>
    void Store(Rec&& rec, bool text, bool member, std::vector<Rec>& arr, void (TJWWBlockList::*add)(const Rec&))
    {
        if constexpr (!std::is_same_v<Rec, CDataBlock>)
            flags_.Mark(rec.Head, text);
        if (member)
            (blocks_.*add)(rec);
        else
            arr.push_back(std::move(rec));
    }

    TByteFile& f_;
    TEntityReader entities_;
    TJWWBlockList& blocks_;
    THasFlags& flags_;
    TJWWList registry_;
    int32_t objIndex_ = 1; // class and object indices share one counter
    bool pendingDefinition_ = false; // its tag was read where a member was expected
};

} // namespace

bool ReadObjects(TByteFile& f, uint32_t version, TJWWBlockList& blocks, THasFlags& flags)
{
    return TObjectReader(f, version, blocks, flags).Read();
}

} // namespace jwwread
