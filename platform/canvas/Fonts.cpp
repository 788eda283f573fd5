/*
 * Turns a logical font description into a face at a computed em size, with two caches: base faces
 * by family, weight and italic, and created fonts by their whole description. CreateFontIndirect
 * cuts the face name and asks the font cache; on a miss MakeFont maps the name to an installed
 * family, loads the base face once, and resizes it to the em that gives the asked cell height. The
 * font cache keeps the most recently used fonts and drops the least recently used. The first use
 * of the cache registers a post routine that empties both caches while the application's font
 * database still exists.
 */
#include "platform/canvas/Fonts.h"

#include "platform/Cp932.h"

#include <QFont>
#include <QCoreApplication>
#include <QFontDatabase>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>

namespace platform {
namespace {

const QString kGothic = QStringLiteral("IPAGothic");
const QString kPGothic = QStringLiteral("IPAPGothic");
const QString kMincho = QStringLiteral("IPAMincho");
const QString kPMincho = QStringLiteral("IPAPMincho");

// The size at which faces are first loaded: small enough that the face engine
// still applies synthetic bold and italic, which it keeps when resized.
constexpr int kBasePixelSize = 20;
// The em is clamped to this range, so a huge height or a degenerate cell ratio still yields a
// finite size.
constexpr qreal kMinEm = 1;
constexpr qreal kMaxEm = 20000;
// Used when lfHeight is zero, and by DefaultFont.
constexpr int kDefaultCell = 16;

bool IsJapaneseFamily(const QString& family)
{
    return family == kGothic || family == kPGothic || family == kMincho || family == kPMincho;
}

struct FaceKey {
    QString Family;
    int Weight;
    bool Italic;
    friend bool operator<(const FaceKey& a, const FaceKey& b)
    {
        return std::tie(a.Family, a.Weight, a.Italic) < std::tie(b.Family, b.Weight, b.Italic);
    }
};

// A face at the base size, and the ratio of its cell (ascent + descent) to its em.
struct BaseFace {
    QRawFont Raw;
    qreal CellPerEm = 1;
};

// Defined further down, beside Cache, so that ReleaseFonts can clear both.
std::map<FaceKey, BaseFace>& Faces();

// Returns the cached face, or builds one with IPAGothic listed after the asked family. CellPerEm
// is measured on a copy resized to 1000 pixels, and stays 1 when that copy is invalid or has no
// height. The returned reference stays valid across inserts, because map nodes do not move, but
// not across ReleaseFonts.
const BaseFace& LoadFace(const FaceKey& key)
{
    auto& faces = Faces();
    auto it = faces.find(key);
    if (it != faces.end())
        return it->second;
    QFont font;
    font.setFamilies({key.Family, kGothic});
    font.setPixelSize(kBasePixelSize);
    font.setWeight(QFont::Weight(key.Weight));
    font.setItalic(key.Italic);
    font.setStyleStrategy(QFont::NoAntialias);
    BaseFace face;
    face.Raw = QRawFont::fromFont(font);
    QRawFont large = face.Raw;
    large.setPixelSize(1000);
    if (large.isValid() && large.ascent() + large.descent() > 0)
        face.CellPerEm = (large.ascent() + large.descent()) / 1000;
    return faces.emplace(key, face).first->second;
}

QRawFont FaceAt(const FaceKey& key, qreal em)
{
    QRawFont raw = LoadFace(key).Raw;
    raw.setPixelSize(em);
    return raw;
}

std::shared_ptr<const TFontHandle::Impl> MakeFont(const TLogFont& lf)
{
    const QString family = FamilyForFace(QString::fromStdString(Cp932ToUtf8(lf.lfFaceName)));
    // A weight of zero or less means normal; other weights are clamped to 1..1000.
    const int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::clamp(lf.lfWeight, 1, 1000);
    const FaceKey key{family, weight, lf.lfItalic};
    const qreal cellPerEm = LoadFace(key).CellPerEm;
    // A positive height is the cell, so em = cell / CellPerEm: a cell of 16 and a ratio of 1.25
    // give an em of 12.8. A negative height is the em itself: -12 gives 12.
    const int cell = lf.lfHeight == 0 ? kDefaultCell : lf.lfHeight;
    // Negated as a real: the int's lowest value has no negative.
    const qreal em = std::clamp(cell > 0 ? cell / cellPerEm : -qreal(cell), kMinEm, kMaxEm);

    auto f = std::make_shared<TFontHandle::Impl>();
    f->LogFont = lf;
    f->Face = FaceAt(key, em);
    // Only non-Japanese families get a fallback: families named with Mincho use IPAMincho, all
    // others IPAGothic.
    if (!IsJapaneseFamily(family)) {
        const bool mincho = family.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive);
        f->Fallback = FaceAt({mincho ? kMincho : kGothic, weight, lf.lfItalic}, em);
    }
    f->Ascent = std::round(f->Face.ascent());
    // For a positive cell, the descent is the rest of the cell, so ascent plus descent equals the
    // asked height exactly: a cell of 16 with an ascent of 11 gives a descent of 5.
    f->Descent = cell > 0 ? cell - f->Ascent : std::round(f->Face.descent());
    // The average width of the original faces is half the em: a half-width character.
    if (lf.lfWidth > 0)
        f->ScaleX = lf.lfWidth / (em / 2);
    return f;
}

struct LogFontHash {
    size_t operator()(const TLogFont& lf) const
    {
        // Mixes in the face name and every listed field; the three flags are packed into one int
        // as bits 0 to 2.
        size_t h = std::hash<std::string>()(lf.lfFaceName);
        for (int v : {lf.lfHeight, lf.lfWidth, lf.lfEscapement, lf.lfOrientation, lf.lfWeight,
                      int(lf.lfItalic) | int(lf.lfUnderline) << 1 | int(lf.lfStrikeOut) << 2, lf.lfCharSet})
            h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

// The most recently created fonts, kept alive so that their face engines stay loaded.
class FontCache {
public:
    // On a hit, splice moves the entry to the front without invalidating the iterator held in
    // index_. On a miss, the new font goes to the front and the back entry is dropped once more
    // than kFontCacheSize are held. Callers that still hold a dropped font keep it alive through
    // their shared_ptr.
    std::shared_ptr<const TFontHandle::Impl> Get(const TLogFont& lf)
    {
        auto it = index_.find(lf);
        if (it != index_.end()) {
            order_.splice(order_.begin(), order_, it->second);
            return it->second->second;
        }
        order_.emplace_front(lf, MakeFont(lf));
        index_.emplace(lf, order_.begin());
        if (order_.size() > kFontCacheSize) {
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        return order_.front().second;
    }

    void Clear()
    {
        index_.clear();
        order_.clear();
    }

private:
    using Entry = std::pair<TLogFont, std::shared_ptr<const TFontHandle::Impl>>;
    std::list<Entry> order_;
    std::unordered_map<TLogFont, std::list<Entry>::iterator, LogFontHash> index_;
};

void ReleaseFonts();

FontCache& Cache()
{
    static FontCache cache;
    // The comma expression runs once, when the static is initialized, so ReleaseFonts is
    // registered only once.
    static const bool hooked = (qAddPostRoutine(ReleaseFonts), true);
    (void)hooked;
    return cache;
}

std::map<FaceKey, BaseFace>& Faces()
{
    static std::map<FaceKey, BaseFace> faces;
    return faces;
}

// The faces go with the application's font database, not after it.
void ReleaseFonts()
{
    Cache().Clear();
    Faces().clear();
}

// Full-width letters and half-width kana folded, spaces dropped, lower case.
QString FaceKeyOf(const QString& face)
{
    QString key = face.normalized(QString::NormalizationForm_KC).toLower();
    key.remove(QLatin1Char(' '));
    return key;
}

bool Installed(const QString& family)
{
    // Remembers each answer, so the font database is asked only once per family name.
    static std::unordered_map<std::u16string, bool> known;
    const std::u16string key = family.toStdU16String();
    auto it = known.find(key);
    if (it == known.end())
        it = known.emplace(key, QFontDatabase::hasFamily(family)).first;
    return it->second;
}

} // namespace

// An empty name skips the lookup. Otherwise the folded key is searched for the markers: any mincho
// marker chooses a mincho face, the proportional markers choose the P variant, and anything else
// falls to the gothic pair. For example, full-width "Ｐ明朝" folds to "p明朝" and gives IPAPMincho.
QString FamilyForFace(const QString& face)
{
    if (!face.isEmpty() && Installed(face))
        return face;
    const QString key = FaceKeyOf(face);
    auto has = [&](const char* s) { return key.contains(QString::fromUtf8(s)); };
    const bool proportional = has("pゴシック") || has("pgothic") || has("uigothic") || has("p明朝") || has("pmincho");
    if (has("明朝") || has("mincho"))
        return proportional ? kPMincho : kMincho;
    return proportional ? kPGothic : kGothic;
}

// A lead byte counts two. The walk stops before any character that would end past byte 31: thirty
// single bytes followed by a lead byte keep 30. A lead byte at the very end pushes i past the
// size, and the min keeps substr within the string.
std::string CutFaceName(const std::string& cp932)
{
    size_t i = 0;
    while (i < cp932.size()) {
        const size_t len = IsCp932LeadByte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
        if (i + len > 31)
            break;
        i += len;
    }
    return cp932.substr(0, std::min(i, cp932.size()));
}

TFontHandle DefaultFont()
{
    TLogFont lf;
    lf.lfHeight = kDefaultCell;
    return CreateFontIndirect(lf);
}

} // namespace platform

// A handle with no implementation reports a default-constructed TLogFont.
const TLogFont& TFontHandle::LogFont() const
{
    static const TLogFont none;
    return impl_ ? impl_->LogFont : none;
}

// The name is cut before the lookup, so names that differ only beyond 31 bytes share a cache
// entry, and LogFont reports the cut name.
TFontHandle CreateFontIndirect(const TLogFont& lf)
{
    TLogFont cut = lf;
    cut.lfFaceName = platform::CutFaceName(lf.lfFaceName);
    return TFontHandle(platform::Cache().Get(cut));
}
